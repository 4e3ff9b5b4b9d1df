// Locking and unlocking objects and group records.
#include "canvas/drawCanvasClass.h"

namespace dy {

// Objects are walked first, then group records. A flag counts as changed only when it actually
// flips, so relocking locked items neither marks the drawing changed nor returns true.
bool drawCanvasClass::setLocks(bool lock, bool selectedOnly) {
    bool changed = false;
    auto apply = [&](bool selected, bool& locked) {
        if ((selectedOnly && !selected) || locked == lock) return;
        locked = lock;
        changed = true;
    };
    for (std::int32_t i = objectList.ubound(); i >= 1; --i) {
        shapeClass& o = *objectList[i];
        apply(o.selected, o.locked);
    }
    for (std::int32_t j = grouplist.ubound(); j >= 1; --j) {
        Groupclass& g = *grouplist[j];
        apply(g.selected, g.locked);
    }
    if (changed) host().markDrawingChanged();
    return changed;
}

} // namespace dy
