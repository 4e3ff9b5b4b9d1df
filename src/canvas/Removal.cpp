// Removing objects: the selection (Cut, Delete) and the whole drawing (Clear).
#include "canvas/GroupBoxes.h"
#include "canvas/drawCanvasClass.h"

#include "platform/Failures.h"

namespace dy {

void drawCanvasClass::removeselection() {
    bool anySelected = false;
    for (const ShapePtr& o : objectList)
        if (checkNotNil(o)->selected) anySelected = true;
    if (anySelected) {
        // One pass: the objects that stay keep their order.
        SlotList<ShapePtr> kept;
        for (ShapePtr& o : objectList)
            if (!o->selected) kept.append(std::move(o));
        objectList.swap(kept);
        dropUncarriedGroups();
        fitGroupBoxes(*this); // a group that lost members shrinks to the rest
    }
    currentObject.reset();
}

void drawCanvasClass::cleardrawing() {
    emptyLists(kObjectListBit | kGroupListBit);
    theDocument.clear();
    endFormationEdit();
    redraw();
    for (const MarkerListPtr& list : markerlist)
        checkNotNil(list)->count = 0;
}

} // namespace dy
