#pragma once
// The program's small windows (dialogs, tool windows, the help and feedback windows) come
// up in front of the window they were opened from, stay in front of it while they are
// open, and take the keyboard, whoever made them and however they are shown.
#include <Qt>

class QWidget;

namespace dy {

// From now on every window that shows, other than `mainWindow`, popups and frameless
// windows: is made transient for the active program window (else the open modal one,
// else `mainWindow`) unless it already has a shown one, so the window manager keeps it
// in front of that window; is raised and activated, so the keys reach its focus widget
// (when it set none: the first text field of its tab order, else what Qt picks, the first
// widget of the order). A window with
// Qt::WA_ShowWithoutActivating keeps the keyboard where it is. A later call replaces the
// main window.
void keepSmallWindowsInFront(QWidget* mainWindow);

// A window with minimise and maximise buttons that stays in front of the main window (help,
// bug report): X window managers keep only dialog and tool windows in front of another.
inline constexpr Qt::WindowFlags kFrontWindowFlags =
    Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

} // namespace dy
