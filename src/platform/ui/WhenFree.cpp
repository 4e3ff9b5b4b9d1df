#include "platform/ui/WhenFree.h"

#include "platform/EventGuard.h"
#include "platform/UiServices.h"

#include <QApplication>
#include <QWidget>
#include <memory>

namespace dy {
namespace {

CoachHooks& hooks() {
    static CoachHooks installed;
    return installed;
}

bool coachIsHere() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// The window a word stands in front of: the one it concerns while shown, else the main one.
QWidget* windowFor(const LaterWord& word) {
    if (QWidget* about = word.about ? word.about->window() : nullptr;
        about && about->isVisible() && !about->isMinimized())
        return about;
    return hooks().mainWindow ? hooks().mainWindow() : nullptr;
}

} // namespace

// What alone shows a word that comes later (UiServices keeps it to itself).
class LaterWords {
public:
    static void show(const char* where, const LaterWord& word) {
        if (word.beep) ui().beep();
        std::function<void()> closed;
        if (word.closed) closed = [where, then = word.closed] { guarded(where, then); };
        ui().showLaterWord(LaterWordPass(), word.text, windowFor(word), std::move(closed));
    }
};

void installCoachHooks(CoachHooks hooks) {
    dy::hooks() = std::move(hooks);
}

bool programFree() {
    return !hooks().programFree || hooks().programFree();
}

WhenFree::WhenFree(Waits waits, std::function<void()> action, QObject* parent)
    : QObject(parent), waits_(waits), action_(std::move(action)) {
    timer_.setSingleShot(true);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] { tryNow(); });
}

void WhenFree::request() {
    if (!timer_.isActive()) timer_.start();
}

void WhenFree::tryNow() {
    if (waits_ == Waits::ForCoach) {
        if (!coachIsHere()) {
            // Once per spell away: the window manager marks the window until it is active.
            if (!alerted_ && hooks().mainWindow)
                if (QWidget* main = hooks().mainWindow()) QApplication::alert(main);
            alerted_ = true;
            timer_.start();
            return;
        }
        alerted_ = false;
    }
    if (!programFree()) {
        timer_.start();
        return;
    }
    action_();
}

WhenFree* tellLater(const char* where, LaterWord word, QObject* context) {
    auto self = std::make_shared<WhenFree*>(nullptr);
    auto* wait = new WhenFree(
        WhenFree::Waits::ForCoach,
        [self, where, word = std::move(word)] {
            guarded(where, [&] { LaterWords::show(where, word); });
            (*self)->deleteLater();
        },
        context ? context : qApp);
    *self = wait;
    wait->request();
    return wait;
}

} // namespace dy
