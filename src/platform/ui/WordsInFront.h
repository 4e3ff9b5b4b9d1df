#pragma once
// Where a word that comes later stands among the program's windows on X11, seen to by the
// program rather than left to each window manager's reading of a hint: above every window of
// the program, and below a modal dialog that is up (a word never comes while one is, so each
// came after it) until that is answered.

class QWidget;

namespace dy {

// From now on keeps `window` (shown; a word that comes later) in front of every window of the
// program: each time the window manager's stacking (_NET_CLIENT_LIST_STACKING, read back)
// shows another program window above a word, or a word above a modal dialog, while a window
// of the program is the active one (_NET_ACTIVE_WINDOW, read back), the program asks the window
// manager to raise the words and then the modal dialogs, in their order. Never activates the word.
// The word is transient for the program's window group (WM_TRANSIENT_FOR the root window), or,
// while a modal dialog is up, for the window that dialog was opened from. Nothing elsewhere.
void keepInFrontOfProgram(QWidget* window);

} // namespace dy
