// View > Targets: switches the centre targets under the mouse on and off.
#include "app/App.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/MenuModel.h"
#include "shapes/PreferencesModule.h"

namespace dy {

bool Window1::_ViewTargets_Action() {
    PreferenceValues& prefs = PreferencesModule();
    prefs.prefShowTargets = !prefs.prefShowTargets;
    ViewTargets().setChecked(prefs.prefShowTargets);
    Canvas1()->model().redraw();
    return false;
}

} // namespace dy
