#include "platform/Input.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <chrono>
#include <cstdint>

namespace dy {
namespace {

class LiveKeys : public KeyStateProvider {
public:
    bool shift() const override { return mods() & Qt::ShiftModifier; }
    bool control() const override { return mods() & Qt::ControlModifier; }
    bool option() const override { return mods() & Qt::AltModifier; }

private:
    static Qt::KeyboardModifiers mods() {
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
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(ns / 1000) * 60 / 1000000));
    }
    void delay(int ms) override {
        if (ms <= 0) return;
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

int& userInputExclusions() {
    static int n = 0;
    return n;
}

std::shared_ptr<KeyStateProvider>& keysSlot() {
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
    keysSlot() = p ? std::move(p) : std::make_shared<LiveKeys>();
    return old;
}

std::shared_ptr<TickClock> setTickClock(std::shared_ptr<TickClock> c) {
    auto old = clockSlot();
    clockSlot() = c ? std::move(c) : std::make_shared<LiveClock>();
    return old;
}

} // namespace dy
