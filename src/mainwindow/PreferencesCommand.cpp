// Edit > Preferences: shows the one Preferences window, not modal, in front with the
// keyboard; its own focus is cleared, so it starts again from the first control.
#include "mainwindow/Window1.h"
#include "platform/ui/SmallWindows.h"
#include "windows/Preferences.h"

namespace dy {

bool Window1::_EditPreferences_Action() {
    Preferences& prefs = Preferences::instance();
    bringForward(prefs);
    if (QWidget* focused = prefs.focusWidget()) focused->clearFocus();
    return false;
}

} // namespace dy
