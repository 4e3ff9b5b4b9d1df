// Edit > Undo and Edit > Redo: one step through the recorded snapshots, older or newer,
// by one rule.
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/MarkerCanvasClass.h"
#include "mainwindow/UndoMembers.h"
#include "mainwindow/Window1.h"
#include "platform/UiServices.h"

namespace dy {

bool Window1::changePending() const {
    return Canvas1()->model().objectCount() != lastcount || havedragged ||
           pendingGesture.kind != UndoGesture::None;
}

void Window1::markGestureChange(UndoGesture gesture) {
    // Two gestures between two looks make a step of their own.
    if (pendingGesture.kind != UndoGesture::None && pendingGesture != gesture) havedragged = true;
    pendingGesture = gesture;
}

void Window1::recordChange() {
    const std::int32_t count = Canvas1()->model().objectCount();
    const bool gestureOnly =
        pendingGesture.kind != UndoGesture::None && !havedragged && count == lastcount;
    // The same gesture with nothing else between: its newest snapshot is brought up to date.
    const bool continues =
        gestureOnly && pendingGesture == recordedGesture && undocurrentposition == 1;
    const bool recorded = Undo1()->Run(continues);
    recordedGesture = recorded && gestureOnly ? pendingGesture : UndoGesture{};
    pendingGesture = {};
    lastcount = count;
    havedragged = false;
}

void Window1::stepHistory(int direction) {
    drawCanvasClass& canvas = Canvas1()->model();
    // A change the timer has not seen yet is recorded first, so the step never loses it.
    if (changePending()) recordChange();

    // Recording pauses while a snapshot is restored; on every ending the timer is left
    // seeing the drawing as it now is, so the restored state is not recorded again.
    struct Restoring {
        Window1& w;
        const drawCanvasClass& canvas;
        ~Restoring() {
            w.lastcount = canvas.objectCount();
            w.havedragged = false;
            w.pendingGesture = w.recordedGesture = {};
            w.dontrun = false;
        }
    } restoring{*this, canvas};
    dontrun = true;

    const std::int32_t p = undocurrentposition;
    const std::int32_t target = p + direction;
    const bool canStep = direction > 0 ? p < undos.ubound() : p > 1;
    if (canStep && target >= 1 && target <= undos.ubound() && canvas.loadUndo(undos[target])) {
        undocurrentposition = target;
        Canvas34()->candraw(); // the marker lists may have changed with the drawing
        // The sliders show the restored selection (its top object), not the undone values.
        for (std::int32_t i = canvas.objectCount(); i >= 1; --i) {
            if (!canvas.objectList[i]->selected) continue;
            showPaintedOpacities(*Canvas1(), *canvas.objectList[i]);
            break;
        }
    } else {
        ui().beep(); // nothing to step to, or a snapshot that does not read
    }
}

bool Window1::_EditUndo_Action() {
    stepHistory(+1);
    return false;
}

bool Window1::_EditRedo_Action() {
    stepHistory(-1);
    return false;
}

} // namespace dy
