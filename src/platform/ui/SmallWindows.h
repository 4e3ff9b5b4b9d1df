#pragma once
// The program's small windows (dialogs, tool windows, the help and feedback windows) come
// up in front with the keyboard, whoever made them and however they are shown; dialogs and
// tool windows stay in front of the window they were opened from while they are open.

class QWidget;

namespace dy {

// From now on every window that the program shows, by its kind (platform/ui/WindowKinds.h,
// whose table says what each kind gets): a dialog or tool window is made transient for the
// active program window (else the open modal one, else `mainWindow`) unless it already has a
// shown one, so the window manager keeps it in front of that window; a window of its own
// (Qt::Window) is left apart, minimised and stacked by itself; a word that comes later is kept
// in front of every program window. Each kind the program gives the keyboard when shown is
// raised and activated, so the keys reach its focus widget (when it set none: the first text
// field of its tab order, else what Qt picks, the first widget of the order; a window marked
// by letChooseOwnFocus picks its own). A window with Qt::WA_ShowWithoutActivating keeps the
// keyboard where it is, and so does every window that the window system shows again.
// The keyboard's hand-back is one state machine (at work, away, coming back, handed back):
// the program come back to by any way (un-minimised, another program's window closed, the
// desktop shown and hidden, another virtual desktop and back) gives the keyboard back to the
// dialog or tool window that had it when it was left where the window manager activates the
// main window instead, and to the window that had it where the window manager passes it to
// another by itself; any other window the coach picks (a click, a key, a taskbar entry, a
// title bar, the window switcher from another of the program's windows), or the program
// brings forward, keeps it; the window manager passing the keyboard to the main window as it
// hides the windows (the desktop shown) picks none. A key or press in a window of its own
// (help) while the program is away or its main window minimised picks none of the drawing's
// windows. A word that comes later gets the keyboard only by the coach's own act on it. A
// later call replaces the main window.
void keepSmallWindowsInFront(QWidget* mainWindow);

// Marks `window` as one that chooses its focus itself when shown, as do the windows it
// opens: Qt's own dialogs (page setup, print, file, colour, message box).
void letChooseOwnFocus(QWidget& window);

// Shows `window` as a menu item that opens it does: restored when minimised, in front, and
// active, so the keys reach it, also when it was already open.
void bringForward(QWidget& window);

// A word that comes later goes (LaterWordWindow): with the keyboard, it passes it on first to
// the window that had it before.
void laterWordCloses(QWidget& word);

} // namespace dy
