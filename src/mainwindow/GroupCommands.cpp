// Object > Group and Ungroup, and the four stacking-order commands, which hand their work
// to the canvas.
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"

#include "canvas/drawCanvasClass.h"

namespace dy {

bool Window1::_ObjectGroup_Action() {
    drawCanvasClass& canvas = Canvas1()->model();
    if (canvas.Addgroup(canvas.groupIdFromSeconds())) havedragged = true;
    return false;
}

bool Window1::_ObjectUngroup_Action() {
    Canvas1()->model().ungroupselection();
    return false;
}

bool Window1::_ObjectSendtoback_Action() {
    Canvas1()->model().sendtoback();
    return false;
}

bool Window1::_ObjectSendbackward_Action() {
    Canvas1()->model().sendbackward();
    return false;
}

bool Window1::_ObjectMoveforward_Action() {
    Canvas1()->model().sendforward();
    return false;
}

bool Window1::_ObjectMovetofront_Action() {
    Canvas1()->model().sendtofront();
    return false;
}

} // namespace dy
