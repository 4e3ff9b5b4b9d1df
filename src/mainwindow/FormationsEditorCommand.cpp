// Edit > Formations: shows the one formations editor, not modal.
#include "mainwindow/Window1.h"
#include "windows/EditFormationsWindow.h"

namespace dy {

bool Window1::_EditFormations_Action() {
    EditFormationsWindow::showWindow();
    return false;
}

} // namespace dy
