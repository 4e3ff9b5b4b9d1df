#include "mainwindow/WindowTimer.h"

#include "controls/EventGuard.h"

#include <QTimer>

namespace dy {

WindowTimer::WindowTimer(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, [this] { fire(); });
}

void WindowTimer::setMode(int mode) {
    mode_ = mode;
    restart();
}

void WindowTimer::setPeriod(int ms) {
    period_ = ms;
    restart();
}

void WindowTimer::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

bool WindowTimer::isRunning() const {
    return timer_->isActive();
}

void WindowTimer::restart() {
    timer_->stop();
    if (!enabled_ || mode_ == 0) return;
    timer_->setSingleShot(mode_ == 1);
    timer_->start(qMax(1, period_));
}

void WindowTimer::fire() {
    if (mode_ == 1) mode_ = 0; // a single-shot timer is off again when it fires
    guardEvent("Timer.Action", [this] { action(); });
}

void WindowTimer::action() {
    raiseEvent(QStringLiteral("Action"));
}

} // namespace dy
