// Object commands that copy and remove: Duplicate, Cut, Delete and Clear Drillyard.
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/MarkerCanvasClass.h"
#include "mainwindow/Window1.h"

#include "app/DocumentHooks.h"
#include "canvas/drawCanvasClass.h"

namespace dy {

namespace {

// Cut and Delete: end rotation mode, remove the selection, show the new count.
void removeSelection(Window1& w) {
    w.InRotation = false;
    w.setCursor(Qt::ArrowCursor);
    drawCanvasClass& canvas = w.Canvas1()->model();
    canvas.removeselection();
    w.update();
    w.Canvas1()->requestRepaint();
    w.EditField9()->setText(QString::number(canvas.objectCount()));
    w.EditField9()->update();
}

} // namespace

bool Window1::_ObjectDuplicate_Action() {
    Canvas1()->model().duplicateselection();
    return false;
}

bool Window1::_EditCut_Action() {
    removeSelection(*this);
    return false;
}

bool Window1::_ObjectDelete_Action() {
    removeSelection(*this);
    return false;
}

bool Window1::_EditClearDrillyard_Action() {
    // Nothing discards a drawing holding objects without the save offer.
    if (!offerToSaveChanges()) return false;
    drawCanvasClass& canvas = Canvas1()->model();
    InRotation = false;
    setCursor(Qt::ArrowCursor);
    setWindowTitle(QStringLiteral("Untitled"));
    canvas.cleardrawing();
    resetUndoHistory(); // from the empty drawing
    Canvas34()->candraw();
    return false;
}

} // namespace dy
