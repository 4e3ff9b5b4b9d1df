#pragma once
// A timer member of a window: Mode 0 off, 1 single, 2 repeating, with a period in
// milliseconds and an Enabled switch. Each firing raises "Action" (guarded).
#include "controls/ControlEvents.h"

#include <QObject>

class QTimer;

namespace dy {

class WindowTimer : public QObject, public EventSource {
    Q_OBJECT
public:
    explicit WindowTimer(QObject* parent = nullptr);

    int mode() const { return mode_; }
    void setMode(int mode);
    int period() const { return period_; }
    void setPeriod(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isRunning() const;

    // Fires now, as the event loop would.
    void fire();

    // Timers have no Open of their own.
    void openControl() override {}

protected:
    // What a firing does; the default raises "Action".
    virtual void action();

private:
    void restart();

    QTimer* timer_;
    int mode_ = 2;
    int period_ = 1000;
    bool enabled_ = true;
};

} // namespace dy
