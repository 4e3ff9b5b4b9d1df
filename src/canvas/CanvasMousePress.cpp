// The press on the canvas: rotation mode, a click of an armed drawing tool, or the
// selection press (a handle grab, a click on an object, or the start of a rubber band).
#include "canvas/MouseGuard.h"
#include "canvas/drawCanvasClass.h"

#include "platform/Input.h"

namespace dy {

bool drawCanvasClass::Event_MouseDown(std::int32_t x, std::int32_t y) {
    bool taken = false;
    runMouseEvent(host(), kPressMessages, [&] {
        host().setCanvasDragOn(true);
        firstx = x;
        firsty = y;
        xStart = x;
        yStart = y;
        host().closeFontChoosers();
        // Every gesture starts without a saved Shift-resize box.
        shiftkey = false;
        shiftrelease = false;
        draghandle = 4;
        origleft = origtop = origwidth = origheight = 0;
        pressHit_.reset();
        dropDragLayers();
        if (rotationPress(x, y) || toolPress(x, y) || selectionPress(x, y)) taken = true;
    });
    return taken;
}

shapeClass* drawCanvasClass::currentInList() const {
    if (!currentObject) return nullptr;
    for (int i = 1; i <= objectCount(); ++i)
        if (objectList[i] == currentObject) return currentObject.get();
    return nullptr;
}

bool drawCanvasClass::selectionPress(std::int32_t x, std::int32_t y) {
    const std::int32_t n = objectCount();

    // A handle of a selected object, topmost first.
    for (std::int32_t i = n; i >= 1; --i) {
        obji = i;
        controli = i;
        shapeClass& o = *checkNotNil(objectList[i]);
        if (o.selected && o.withinHandle(x, y)) {
            currentObject = objectList[i];
            return true;
        }
    }
    if (n == 0) return true;

    // The topmost object whose target holds the point.
    std::int32_t hit = 0;
    for (std::int32_t i = n; i >= 1; --i) {
        obji = i;
        controli = i;
        if (checkNotNil(objectList[i])->withinTarget(x, y)) {
            hit = i;
            break;
        }
    }

    if (hit == 0) {
        // A rubber band from an empty selection.
        draggingtoselectx = x;
        draggingtoselecty = y;
        draggingtoselect = true;
        int shown = 0;
        for (std::int32_t i = n; i >= 1; --i) {
            shapeClass& o = *checkNotNil(objectList[i]);
            if (o.selected || o.targeted) ++shown;
            o.selected = false;
            o.draggingHandle = false;
            o.targeted = false;
        }
        for (int i = grouplist.ubound(); i >= 1; --i)
            checkNotNil(grouplist[i])->selected = false;
        if (shown > 0) {
            host().setCanvasDragOn(false);
            redraw();
        }
        host().takeFocus();
        return true;
    }

    currentObject = objectList[hit];
    shapeClass& o = *currentObject;
    // A handle grabbed in an earlier gesture must not turn this move into a resize.
    o.draggingHandle = false;
    pressHit_ = currentObject;

    if (keyState().shift()) {
        o.toggleSelection();
        togglegroup();
        redraw();
        return true;
    }
    if (o.selected) {
        if (!o.grouplist.isEmpty()) selectgroup();
        return true;
    }

    o.toggleSelection();
    o.targeted = true;
    for (std::int32_t i = objectCount(); i >= 1; --i)
        if (i != obji) checkNotNil(objectList[i])->selected = false;
    for (int i = grouplist.ubound(); i >= 1; --i)
        checkNotNil(grouplist[i])->selected = false;
    redraw();
    if (!o.grouplist.isEmpty()) selectgroup();

    host().pickUpStyle(o);
    if (o.kindCode() == ObjectKind::text) host().pickUpTextStyle(o);
    redraw();
    return true;
}

} // namespace dy
