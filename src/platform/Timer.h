#pragma once
// A timer on the event loop: off, single-shot or repeating, with a period in
// milliseconds and an action. The action runs guarded: no exception leaves it.
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace dy {

class Timer {
public:
    enum class Mode { Off = 0, Single = 1, Multiple = 2 };

    Timer();
    virtual ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Mode mode() const { return mode_; }
    // Single and Multiple start the countdown afresh; Off stops it.
    void setMode(Mode mode);

    int period() const { return period_; }
    // A running timer starts its countdown afresh with the new period.
    void setPeriod(int milliseconds);

    // Starts the countdown afresh when the timer runs.
    void reset();

    bool isRunning() const;

    // What runs when the timer fires. A single-shot timer is off again when its action runs.
    void setAction(std::function<void()> action) { action_ = std::move(action); }

    // Fires now, as the event loop would (tests).
    void fire();

    // Where the action runs, for the uncaught-exception report.
    void setName(const QString& name) { name_ = name.toUtf8(); }

private:
    void start();

    std::unique_ptr<QTimer> timer_;
    Mode mode_ = Mode::Off;
    int period_ = 1000;
    std::function<void()> action_;
    QByteArray name_ = "Timer";
};

} // namespace dy
