#include "platform/ui/WhenFree.h"

#include "platform/EventGuard.h"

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

} // namespace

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

WhenFree* tellWhenFree(const char* where, std::function<void()> tell, QObject* context) {
    auto self = std::make_shared<WhenFree*>(nullptr);
    auto* wait = new WhenFree(
        WhenFree::Waits::ForCoach,
        [self, where, tell = std::move(tell)] {
            guarded(where, tell);
            (*self)->deleteLater();
        },
        context ? context : qApp);
    *self = wait;
    wait->request();
    return wait;
}

} // namespace dy
