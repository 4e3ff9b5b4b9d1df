// Selecting, deselecting and testing the selection of the whole drawing.
#include "canvas/drawCanvasClass.h"

#include "platform/Failures.h"

namespace dy {

// Marks every object and every group record selected, from slot 1 up, then asks the host for a
// repaint instead of redrawing here.
void drawCanvasClass::editSelectAll() {
    for (int i = 1; i <= objectCount(); ++i)
        checkNotNil(objectList[i])->selected = true;
    for (int i = 1; i <= grouplist.ubound(); ++i)
        checkNotNil(grouplist[i])->selected = true;
    host().requestRepaint();
}

void drawCanvasClass::DeselectAll() {
    // A failure inside the loops leaves the objects already visited deselected and shows a message
    // instead of letting the exception out.
    try {
        for (int i = objectCount(); i >= 1; --i) {
            shapeClass& o = *checkNotNil(objectList[i]);
            o.selected = false;
            o.targeted = false;
        }
        for (int i = grouplist.ubound(); i >= 1; --i)
            checkNotNil(grouplist[i])->selected = false;
    } catch (const std::exception&) {
        host().showMessage(QStringLiteral("deselectall"));
    }
}

void drawCanvasClass::selectAllOfKind(std::int32_t kind) {
    // Deselecting first also unselects every group record and every object of another kind; locked
    // objects of the kind are selected too.
    DeselectAll();
    for (int i = objectCount(); i >= 1; --i) {
        shapeClass& o = *checkNotNil(objectList[i]);
        if (o.kindCode() == kind) o.selected = true;
    }
    redraw();
}

// Scans from the top, while thereisaselection scans from slot 1; both give the same answer because
// objectCount() is objectList.ubound().
bool drawCanvasClass::SelectionEx() const {
    for (int i = objectList.ubound(); i >= 1; --i)
        if (checkNotNil(objectList[i])->selected) return true;
    return false;
}

bool drawCanvasClass::thereisaselection() const {
    for (int i = 1; i <= objectCount(); ++i)
        if (checkNotNil(objectList[i])->selected) return true;
    return false;
}

void drawCanvasClass::eraseAllObjects() {
    // When the host's eraseExistingDrawing answers true, nothing is emptied or repainted here.
    if (host().eraseExistingDrawing()) return;
    // The group records go with their members.
    emptyLists(kObjectListBit | kGroupListBit);
    host().requestRepaint();
}

} // namespace dy
