// Menu commands of the main window that are not built yet: each does nothing and leaves
// the command unhandled. The real commands live in their own files; a command built there
// leaves this file.
#include "mainwindow/Window1.h"

namespace dy {

// Undo and redo.
bool Window1::_EditUndo_Action() {
    return false;
}
bool Window1::_EditRedo_Action() {
    return false;
}
// End of undo and redo.

// Preferences window.
bool Window1::_EditPreferences_Action() {
    return false;
}
// End of preferences window.

} // namespace dy
