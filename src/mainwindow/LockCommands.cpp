// Object > Lock Selected, Unlock Selected, Lock All and Unlock All.
#include "mainwindow/Window1.h"

#include "canvas/drawCanvasClass.h"

namespace dy {

bool Window1::_ObjectLock_Action() {
    Canvas1()->model().setlocks(true, LockScope::Selected);
    return false;
}

bool Window1::_ObjectUnlock_Action() {
    Canvas1()->model().setlocks(false, LockScope::Selected);
    return false;
}

bool Window1::_ObjectLockAll_Action() {
    Canvas1()->model().setlocks(true, LockScope::All);
    return false;
}

bool Window1::_ObjectUnlockAll_Action() {
    Canvas1()->model().setlocks(false, LockScope::All);
    return false;
}

} // namespace dy
