// The drag on the canvas: every event is dispatched afresh from the state (rotation, an
// armed tool, a handle, the rubber band, or a move of the selection).
#include "canvas/AxisShift.h"
#include "canvas/GroupBoxes.h"
#include "canvas/MouseGuard.h"
#include "canvas/drawCanvasClass.h"

#include "platform/Input.h"
#include "shapes/PathShift.h"

#include <cstdlib>

namespace dy {

void drawCanvasClass::Event_MouseDrag(std::int32_t x, std::int32_t y) {
    runMouseEvent(host(), kDragMessages, [&] {
        const std::int32_t noted = controli;
        fieldcoords(x, y);
        if (host().inRotation()) {
            // Nothing left to turn: rotation mode ends and the drag is an ordinary one.
            if (currentInList()) {
                rotationStep(x, y);
                return;
            }
            host().setInRotation(false);
        }
        if (host().tryingToDraw()) return;
        if (objectCount() >= 1) {
            currentObject = objectList.validIndex(controli) ? objectList[controli] : nullptr;
            if (shapeClass* o = currentObject.get()) {
                if (o->selected && !o->locked && o->draggingHandle)
                    resizeStep(x, y, noted);
                else if (x != xStart || y != yStart) {
                    if (draggingtoselect)
                        bandStep(x, y);
                    else
                        moveSelection(x, y);
                }
            }
        }
        xStart = x;
        yStart = y;
    });
}

namespace {

void shiftObject(shapeClass& o, std::int32_t dx, std::int32_t dy) {
    o.left += dx;
    o.top += dy;
    o.x1 += dx;
    o.x2 += dx;
    o.y1 += dy;
    o.y2 += dy;
    o.rotatex += dx;
    o.rotatey += dy;
    if (!o.parametric) return;
    o.c0x += dx;
    o.c1x += dx;
    o.c0y += dy;
    o.c1y += dy;
    shiftPathSamples(o, dx, dy);
}

} // namespace

void drawCanvasClass::moveSelection(std::int32_t x, std::int32_t y) {
    std::int32_t dx = x - xStart, dy = y - yStart;
    if (keyState().shift()) {
        if (dragvert == 0 && draghorz == 0) {
            if (std::abs(dx) < std::abs(dy))
                dragvert = 1;
            else if (std::abs(dy) < std::abs(dx))
                draghorz = 1;
        }
        if (dragvert == 1)
            dx = 0;
        else if (draghorz == 1)
            dy = 0;
    }
    if (SelectionEx()) {
        // The selection moves together, as far as every part of it may go (AxisShift.h).
        dx = keptSelectionMove(*this, Axis::X, dx);
        dy = keptSelectionMove(*this, Axis::Y, dy);
        for (std::int32_t n = objectCount(); n >= 1; --n) {
            obji = n;
            shapeClass& o = *checkNotNil(objectList[n]);
            if (o.selected && !o.locked) shiftObject(o, dx, dy);
        }
        for (int n = grouplist.ubound(); n >= 1; --n) {
            Groupclass& g = *checkNotNil(grouplist[n]);
            if (g.selected && !g.locked) {
                g.groupleft += dx;
                g.grouptop += dy;
            }
        }
        fitGroupBoxes(*this); // locked members, and records selected without their members
        actuallydragged = true;
        redrawMoveStep();
    }
    xStart = x;
    yStart = y;
}

} // namespace dy
