#pragma once
// Asking the window manager to give a program window the keyboard, as a taskbar asks it.
class QWidget;

namespace dy {

// Sends the window manager the desktop's request to activate `window` (_NET_ACTIVE_WINDOW)
// on X11; elsewhere, or without an X connection, Qt's own activation. Qt sets the X focus
// itself instead, with the time of the last event it read, when the window is one that
// another program window with the keyboard stays in front of; the X server ignores that
// once the window manager has moved the focus since (it does so with a later time).
void activateThroughWindowManager(QWidget* window);

} // namespace dy
