/*
 * Maps the integer Mode and the Enabled switch onto the platform Timer's mode, reapplied after
 * each change, and turns each firing into a raised Action event.
 */
#include "mainwindow/WindowTimer.h"

namespace dy {

WindowTimer::WindowTimer(QObject* parent) : QObject(parent) {
    timer_.setAction([this] {
        // Reset before action(), so a handler reads Mode 0, and a setMode(1) from it arms the
        // timer again through apply().
        if (mode_ == 1) mode_ = 0; // a single-shot timer is off again when it fires
        action();
    });
    apply();
}

void WindowTimer::setMode(int mode) {
    mode_ = mode;
    apply();
}

void WindowTimer::setEnabled(bool on) {
    enabled_ = on;
    apply();
}

void WindowTimer::apply() {
    const Timer::Mode m = !enabled_ || mode_ == 0 ? Timer::Mode::Off
                          : mode_ == 1            ? Timer::Mode::Single
                                                  : Timer::Mode::Multiple;
    // An unnamed timer is named "Timer"; a named one is named "<name>.Action".
    timer_.setName(objectName().isEmpty() ? QStringLiteral("Timer") : objectName() + ".Action");
    timer_.setMode(m);
}

void WindowTimer::action() {
    raiseEvent(QStringLiteral("Action"));
}

} // namespace dy
