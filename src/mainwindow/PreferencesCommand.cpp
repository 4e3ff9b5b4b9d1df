// Edit > Preferences: shows the one Preferences window, not modal.
#include "mainwindow/Window1.h"
#include "windows/Preferences.h"

#include <QApplication>

namespace dy {

bool Window1::_EditPreferences_Action() {
    Preferences& prefs = Preferences::instance();
    prefs.show();
    prefs.raise();
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    return false;
}

} // namespace dy
