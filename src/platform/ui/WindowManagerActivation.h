#pragma once
// Asking the window manager to give a program window the keyboard, as a taskbar asks it.
#include <QtGlobal>

class QWidget;

namespace dy {

// Sends the window manager the desktop's request to activate `window` (_NET_ACTIVE_WINDOW)
// on X11, as asked by the coach's input at X server time `time` (a press's own timestamp: a
// window manager that guards against focus stealing refuses a request without one);
// elsewhere, or without an X connection, Qt's own activation. Qt sets the X focus
// itself instead, past the window manager, when the window it counts active stays in front
// of `window`: a request the window manager has not carried out yet then comes after it and
// wins. This one is carried out in the order asked.
void activateThroughWindowManager(QWidget* window, quint32 time);

} // namespace dy
