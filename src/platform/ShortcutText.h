#pragma once
// Shortcuts written as the menu table writes them ("Cmd+N", "Cmd+Option+Z") mapped onto
// this platform's keys: Command is Ctrl, Option is Alt, except that a Ctrl+Alt combination
// that Linux desktops commonly take for themselves (Ctrl+Alt+L locks the screen, ...)
// becomes Ctrl+Shift.
#include <QString>

namespace dy {

// The key sequence in Qt's portable text ("Ctrl+Alt+Z"); empty for an empty shortcut.
QString platformKeys(const QString& shortcutText);

// True when Ctrl+Alt+key is commonly taken by the desktop.
bool ctrlAltTakenByDesktop(const QString& key);

} // namespace dy
