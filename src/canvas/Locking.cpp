// Locking and unlocking objects and group records.
#include "canvas/drawCanvasClass.h"

#include "platform/Failures.h"

namespace dy {

void drawCanvasClass::setlocks(bool lock, LockScope scope) {
    const bool all = scope == LockScope::All;
    for (int i = objectCount(); i >= 1; --i) {
        shapeClass& o = *checkNotNil(objectList[i]);
        if (all || o.selected) o.locked = lock;
    }
    for (int j = grouplist.ubound(); j >= 1; --j) {
        Groupclass& g = *checkNotNil(grouplist[j]);
        if (all || g.selected) g.locked = lock;
    }
    redraw();
    host().markDrawingChanged();
}

} // namespace dy
