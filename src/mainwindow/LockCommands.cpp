// Object > Lock Selected, Unlock Selected, Lock All and Unlock All.
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"

#include "canvas/drawCanvasClass.h"

namespace dy {

namespace {
// The lock strips' operation, then the redraw that shows the handles' new colour.
void setLocks(Window1& w, bool lock, bool selectedOnly) {
    drawCanvasClass& canvas = w.Canvas1()->model();
    canvas.setLocks(lock, selectedOnly);
    canvas.redraw();
}
} // namespace

bool Window1::_ObjectLock_Action() {
    setLocks(*this, true, true);
    return false;
}

bool Window1::_ObjectUnlock_Action() {
    setLocks(*this, false, true);
    return false;
}

bool Window1::_ObjectLockAll_Action() {
    setLocks(*this, true, false);
    return false;
}

bool Window1::_ObjectUnlockAll_Action() {
    setLocks(*this, false, false);
    return false;
}

} // namespace dy
