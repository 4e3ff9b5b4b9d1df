/*
 * Supplies the default providers behind keyState() and tickClock(). Held editing keys come from an
 * application event filter that fills one process-wide set, modifiers from Qt's query, and ticks
 * from the steady clock. Each provider sits in a function-local shared_ptr slot that its setter
 * swaps, returning the old one. A counter kept by PauseWithoutUserInput decides whether delay()
 * lets user input through.
 */
#include "platform/Input.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <chrono>
#include <cstdint>
#include <set>

namespace dy {
namespace {

// The editing keys held down, as the application event filter saw them.
std::set<int>& heldKeys() {
    // Backspace and Delete map to one code, so releasing either one removes it even while the
    // other is still down.
    static std::set<int> keys;
    return keys;
}

int physicalCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return PhysicalKey::Delete;
    case Qt::Key_Left:
        return PhysicalKey::Left;
    case Qt::Key_Right:
        return PhysicalKey::Right;
    case Qt::Key_Down:
        return PhysicalKey::Down;
    case Qt::Key_Up:
        return PhysicalKey::Up;
    default:
        return 0;
    }
}

class HeldKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (const int code = physicalCode(static_cast<QKeyEvent*>(event)->key()))
                heldKeys().insert(code);
            break;
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            // Auto-repeat sends release and press pairs while a key stays down; skipping those
            // releases keeps the key held, and the repeated press only inserts it again.
            if (!k->isAutoRepeat())
                if (const int code = physicalCode(k->key())) heldKeys().erase(code);
            break;
        }
        // A release that happens while the application is inactive may never arrive here, so
        // losing activation clears every key rather than leaving one stuck down.
        case QEvent::ApplicationDeactivate:
        case QEvent::WindowDeactivate:
            heldKeys().clear();
            break;
        default:
            break;
        }
        // The filter only watches: the event always goes on to its target.
        return QObject::eventFilter(watched, event);
    }
};

class LiveKeys : public KeyStateProvider {
public:
    bool keyDown(int code) const override { return heldKeys().count(code) != 0; }
    bool shift() const override { return mods() & Qt::ShiftModifier; }
    bool control() const override { return mods() & Qt::ControlModifier; }
    bool option() const override { return mods() & Qt::AltModifier; }

private:
    static Qt::KeyboardModifiers mods() {
        // Without a QGuiApplication instance no modifiers are reported rather than querying.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
        return QGuiApplication::queryKeyboardModifiers();
    }
};

class LiveClock : public TickClock {
public:
    std::int32_t ticks() const override {
        // Modulo 2^32, so a count past the 32-bit range wraps instead of overflowing.
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
        // Nanoseconds to microseconds, then times 60 over a million: 2,000,000 µs gives
        // 120,000,000 / 1,000,000 = 120 ticks; multiplying before the last division keeps the
        // fraction of a tick until the end.
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(ns / 1000) * 60 / 1000000));
    }
    void delay(int ms) override {
        if (ms <= 0) return;
        // Polls with 1 ms sleeps until the deadline, so the pause lasts at least ms; without an
        // application instance it only sleeps.
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            if (QCoreApplication::instance())
                QCoreApplication::processEvents(PauseWithoutUserInput::active()
                                                    ? QEventLoop::ExcludeUserInputEvents
                                                    : QEventLoop::AllEvents);
            QThread::msleep(1);
        }
    }
    double microseconds() const override {
        return double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count()) /
               1000.0;
    }
};

// Counts living PauseWithoutUserInput objects, so nested ones add up and user input returns only
// when the last is destroyed.
int& userInputExclusions() {
    static int n = 0;
    return n;
}

std::shared_ptr<KeyStateProvider>& keysSlot() {
    // A reference from keyState() lasts past a swap only while someone holds the shared_ptr that
    // setKeyStateProvider returns.
    static std::shared_ptr<KeyStateProvider> p = std::make_shared<LiveKeys>();
    return p;
}
std::shared_ptr<TickClock>& clockSlot() {
    static std::shared_ptr<TickClock> c = std::make_shared<LiveClock>();
    return c;
}

} // namespace

PauseWithoutUserInput::PauseWithoutUserInput() {
    ++userInputExclusions();
}
PauseWithoutUserInput::~PauseWithoutUserInput() {
    --userInputExclusions();
}
bool PauseWithoutUserInput::active() {
    return userInputExclusions() > 0;
}

void installHeldKeyFilter() {
    // QPointer turns null when the filter dies with its application, so a later application gets a
    // new filter; while it lives, repeated calls return early.
    static QPointer<HeldKeyFilter> filter;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || filter) return;
    filter = new HeldKeyFilter(app);
    app->installEventFilter(filter);
}

double TickClock::dateSeconds() const {
    return double(QDateTime::currentSecsSinceEpoch());
}

KeyStateProvider& keyState() {
    return *keysSlot();
}
TickClock& tickClock() {
    return *clockSlot();
}

std::shared_ptr<KeyStateProvider> setKeyStateProvider(std::shared_ptr<KeyStateProvider> p) {
    auto old = keysSlot();
    // Null installs a fresh LiveKeys, not the object that was replaced.
    keysSlot() = p ? std::move(p) : std::make_shared<LiveKeys>();
    return old;
}

std::shared_ptr<TickClock> setTickClock(std::shared_ptr<TickClock> c) {
    auto old = clockSlot();
    clockSlot() = c ? std::move(c) : std::make_shared<LiveClock>();
    return old;
}

} // namespace dy
