/*
 * Wraps a QTimer set to precise timing; mode and period live here, and each change that leaves the
 * timer running restarts it through start(), which makes it single-shot only in Single mode.
 * fire() turns a single-shot timer off before its action runs, so the action can start it again.
 */
#include "platform/Timer.h"

#include "platform/EventGuard.h"

#include <QTimer>

namespace dy {

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { fire(); });
}

Timer::~Timer() = default;

void Timer::setMode(Mode mode) {
    mode_ = mode;
    if (mode == Mode::Off)
        timer_->stop();
    else
        start();
}

void Timer::setPeriod(int milliseconds) {
    // A negative period becomes 0, so -5 gives an immediate timeout.
    period_ = milliseconds < 0 ? 0 : milliseconds;
    if (mode_ != Mode::Off) start();
}

void Timer::reset() {
    if (mode_ != Mode::Off) start();
}

bool Timer::isRunning() const {
    return timer_->isActive();
}

void Timer::start() {
    timer_->setSingleShot(mode_ == Mode::Single);
    timer_->start(period_);
}

void Timer::fire() {
    if (mode_ == Mode::Single) {
        mode_ = Mode::Off;
        timer_->stop();
    }
    if (!action_) return;
    // Copy: the action may replace itself or delete the window that owns this timer.
    auto action = action_;
    guarded(name_.constData(), action);
}

} // namespace dy
