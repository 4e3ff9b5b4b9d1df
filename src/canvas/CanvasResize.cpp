// Dragging a handle: the corner handles resize circles, rectangles, straight lines and
// text boxes (Shift keeps the box square); the control points reshape a path.
#include "canvas/drawCanvasClass.h"

#include "platform/Input.h"
#include "shapes/Handles.h"

namespace dy {

namespace {

bool resizable(const shapeClass& o) {
    const std::int32_t k = o.kindCode();
    return k == ObjectKind::circle || k == ObjectKind::rect || k == ObjectKind::line ||
           k == ObjectKind::text;
}

// A straight line is painted from its start with the box's size; its end point follows
// the box so that the line is saved as shown and its end handle stays on a corner.
void lineEndFollowsBox(shapeClass& o) {
    if (o.kindCode() != ObjectKind::line) return;
    o.x2 = o.x2 < o.x1 ? o.x1 - o.width : o.x1 + o.width;
    o.y2 = o.y2 < o.y1 ? o.y1 - o.height : o.y1 + o.height;
}

} // namespace

void drawCanvasClass::resizeStep(std::int32_t x, std::int32_t y, std::int32_t noted) {
    shapeClass& o = *currentObject;
    if (resizable(o)) {
        if (o.grouplist.isEmpty()) {
            cornerStep(o, x, y);
            controli = noted;
            actuallydragged = true;
        }
        return;
    }
    if (o.parametric) controlPointStep(o, x, y);
}

void drawCanvasClass::cornerStep(shapeClass& o, std::int32_t x, std::int32_t y) {
    std::int32_t dx = x - xStart, dy = y - yStart;
    if (keyState().shift()) {
        if (origleft == 0 && origtop == 0 && origwidth == 0 && origheight == 0) {
            origleft = o.left;
            origtop = o.top;
            origwidth = o.width;
            origheight = o.height;
        }
        o.height = o.width;
        // The box is square now, so the vertical change equals the horizontal one.
        dy = dx;
        shiftkey = true;
    } else if (shiftrelease) {
        snaptomouse(draghandle, x, y);
        shiftrelease = false;
        draghandle = 4;
        origleft = origtop = origwidth = origheight = 0;
    }

    if ((o.theHandle == Handle::topRight || o.theHandle == Handle::bottomLeft) && shiftkey)
        dy = -dy;
    switch (o.theHandle) {
    case Handle::topLeft:
        draghandle = 0;
        adjustObject(dx, dy, -dx, -dy);
        break;
    case Handle::topRight:
        draghandle = 1;
        adjustObject(0, dy, dx, -dy);
        break;
    case Handle::bottomRight:
        draghandle = 2;
        adjustObject(0, 0, dx, dy);
        break;
    case Handle::bottomLeft:
        draghandle = 3;
        adjustObject(dx, 0, -dx, dy);
        break;
    default:
        break;
    }
    lineEndFollowsBox(o);

    if (shiftkey && !keyState().shift()) {
        shiftkey = false;
        shiftrelease = true;
    }
    xStart = x;
    yStart = y;
    if (x != firstx || y != firsty) redraw();
}

void drawCanvasClass::snaptomouse(std::int32_t, std::int32_t, std::int32_t) {
    shapeClass& o = *checkNotNil(currentObject);
    // No box saved: nothing to put back.
    if (origleft == 0 && origtop == 0 && origwidth == 0 && origheight == 0) return;
    switch (draghandle) {
    case 0:
        o.left = origleft;
        o.top = origtop;
        break;
    case 1:
        o.top = origtop;
        break;
    case 3:
        o.left = origleft;
        break;
    case 2:
        break;
    default:
        return;
    }
    o.width = origwidth;
    o.height = origheight;
    lineEndFollowsBox(o);
}

void drawCanvasClass::controlPointStep(shapeClass& o, std::int32_t x, std::int32_t y) {
    const std::int32_t dx = x - xStart, dy = y - yStart;
    if (o.theHandle == Handle::control0 || o.theHandle == Handle::control1) {
        if (o.theHandle == Handle::control0) {
            o.c0x += dx;
            o.c0y += dy;
        } else {
            o.c1x += dx;
            o.c1y += dy;
        }
        o.generatepoints(o.x1, o.y1, o.x2, o.y2, o.c0x, o.c0y, o.c1x, o.c1y, o.endgap, o.interval,
                         obji);
    }
    xStart = x;
    yStart = y;
    actuallydragged = true;
    redraw();
}

} // namespace dy
