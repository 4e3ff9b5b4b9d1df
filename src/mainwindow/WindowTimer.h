#pragma once
// A timer member of a window, on the platform's Timer: Mode 0 off, 1 single, 2 repeating,
// a period in milliseconds and an Enabled switch. Each firing raises "Action" (guarded).
#include "controls/ControlEvents.h"
#include "platform/Timer.h"

#include <QObject>

namespace dy {

class WindowTimer : public QObject, public EventSource {
    Q_OBJECT
public:
    explicit WindowTimer(QObject* parent = nullptr);

    int mode() const { return mode_; }
    void setMode(int mode);
    int period() const { return timer_.period(); }
    void setPeriod(int ms) { timer_.setPeriod(ms); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isRunning() const { return timer_.isRunning(); }

    // Fires now, as the event loop would.
    void fire() { timer_.fire(); }

    // Timers have no Open of their own.
    void openControl() override {}

protected:
    // What a firing does; the default raises "Action".
    virtual void action();

private:
    void apply();

    Timer timer_;
    int mode_ = 2;
    bool enabled_ = true;
};

} // namespace dy
