// Edit > Select All and the four commands that select every object of one kind.
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"

#include "canvas/drawCanvasClass.h"
#include "shapes/ObjectKind.h"

namespace dy {

bool Window1::_EditSelectAll_Action() {
    Canvas1()->model().editSelectAll();
    return false;
}

bool Window1::_EditSelectallDefenders_Action() {
    Canvas1()->model().selectAllOfKind(ObjectKind::defender);
    return false;
}

bool Window1::_EditSelectAllAttackers_Action() {
    Canvas1()->model().selectAllOfKind(ObjectKind::attacker);
    return false;
}

bool Window1::_EditSelectallCones_Action() {
    Canvas1()->model().selectAllOfKind(ObjectKind::cone);
    return false;
}

bool Window1::_EditSelectallFlags_Action() {
    Canvas1()->model().selectAllOfKind(ObjectKind::flag);
    return false;
}

} // namespace dy
