#pragma once
// What the X server and the window manager say about how a program window became active, and
// asking the window manager to activate one, as a taskbar asks it.
#include <QtGlobal>

#include <functional>

class QObject;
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

// Whether a mouse button is held down with the pointer over `window` (its frame included), as
// the X server says now: a window manager that activates a clicked window before it hands the
// press on (xfwm4) tells the program of the activation while the coach's button is down, or
// once the press is on its way. False elsewhere, or without an X connection.
bool buttonHeldOver(const QWidget* window);

// From now on notes every request to the window manager to activate a window
// (_NET_ACTIVE_WINDOW: a taskbar's, the program's own), on an X connection of its own to the
// program's display that watches the root window, and the window switcher's keyboard grabs
// (Alt+Tab) on the program's connection. Nothing elsewhere.
void watchActivationRequests();

// How a program window came to be the active one, as read when it is.
enum class Activation {
    Asked,    // the window manager was asked for it (a taskbar, the program)
    Clicked,  // a mouse button is held down over it (a click activates first, xfwm4)
    Switched, // the window switcher moved the keyboard to it from another program window
    Passed,   // the window manager passed it the keyboard by itself: nobody asked
};
// Classifies `window`'s activation; called once for each activation, since what it reads is
// used up (the requests noted for other windows are dropped too).
Activation howActivated(const QWidget* window);

// Gives `window` the keyboard at once, past the window manager (XSetInputFocus), as a program
// may among its own windows while one of them has it: the window manager hears of it before
// whatever the program asks next. Elsewhere, Qt's activation.
void focusPastWindowManager(QWidget* window);

// Whether the X focus is in one of the program's windows now, as the X server says. False
// elsewhere.
bool programHasTheFocus();

// Whether the window manager stopped showing the desktop (_NET_SHOWING_DESKTOP) within the
// last moment (1.5 s), on the watching connection. False elsewhere.
bool desktopShownNoMoreLately();

// How many times the window manager has stopped showing the desktop so far, as the X server
// has told by now, on the watching connection. 0 elsewhere.
unsigned desktopShowingsEnded();

// Calls `then` (unless `context` is gone) once the program has handled every window-system
// event the X server sent it before now, a press the window manager hands on late included;
// elsewhere, after the events already queued.
void afterWindowSystemEvents(QObject* context, std::function<void()> then);

} // namespace dy
