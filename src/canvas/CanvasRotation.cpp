// Rotation mode: a drag turns the current object around its box centre, the cursor shows
// where the pointer stands around the box, and a press inside the object's target ends it.
#include "canvas/AxisShift.h"
#include "canvas/RotationCursors.h"
#include "canvas/drawCanvasClass.h"

#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/PreferencesModule.h"

#include <cmath>

namespace dy {

namespace {

// The program's own quarter turns.
constexpr double kQuarter = 1.57, kHalf = 3.14, kThreeQuarters = 4.71;

// Only an unlocked circle, rectangle or, in the checkers theme, attacker turns.
bool turnable(const shapeClass& o) {
    if (o.locked) return false;
    const std::int32_t k = o.kindCode();
    return k == ObjectKind::rect || k == ObjectKind::circle ||
           (k == ObjectKind::attacker && PreferencesModule().prefPlayerTheme == 2);
}

// The box centre a turn goes around, worked out in floating point and cut to whole pixels.
std::int32_t turnCentreX(const shapeClass& o) {
    return toInt32(o.left + o.width / 2.0);
}
std::int32_t turnCentreY(const shapeClass& o) {
    return toInt32(o.top + o.height / 2.0);
}

} // namespace

// Clockwise from straight up, screen y growing downwards.
double pointerAngle(std::int32_t px, std::int32_t py, std::int32_t cx, std::int32_t cy) {
    const double dx = double(px) - cx, dy = double(py) - cy;
    if (dx > 0 && dy < 0) return kQuarter - std::atan(-dy / dx);
    if (dx > 0 && dy == 0) return kQuarter;
    if (dx > 0 && dy > 0) return kQuarter + std::atan(dy / dx);
    if (dx == 0 && dy > 0) return kHalf;
    if (dx < 0 && dy > 0) return kThreeQuarters - std::atan(dy / -dx);
    if (dx < 0 && dy == 0) return kThreeQuarters;
    if (dx < 0 && dy < 0) return kThreeQuarters + std::atan(-dy / -dx);
    return 0;
}

const RotateRegion* rotateRegionAt(const shapeClass& o, std::int32_t x, std::int32_t y) {
    const std::int64_t L = o.left, T = o.top, R = L + o.width, B = T + o.height;
    auto side = [](std::int64_t v, std::int64_t lo, std::int64_t hi) {
        return v < lo ? -1 : v > hi ? 1 : (v > lo && v < hi) ? 0 : 2;
    };
    const int sx = side(x, L, R), sy = side(y, T, B);
    for (const RotateRegion& r : kRotateRegions)
        if (r.sideX == sx && r.sideY == sy) return &r;
    return nullptr;
}

bool drawCanvasClass::rotationPress(std::int32_t x, std::int32_t y) {
    if (!host().inRotation()) return false;
    shapeClass* o = currentInList();
    if (!o) {
        // Nothing left to turn: rotation mode ends and this is an ordinary press.
        host().setInRotation(false);
        return false;
    }
    if (!o->selected || o->locked) return false;
    if (o->withinTarget(x, y)) {
        host().setInRotation(false);
        redraw();
    }
    return true;
}

void drawCanvasClass::rotationStep(std::int32_t x, std::int32_t y) {
    shapeClass& o = *currentObject;
    if (!turnable(o)) return;
    const double r0 = o.rotatradians;
    if (x == firstx && y == firsty) return;
    setrotatecursor(x, y);
    // The stored centre stays within what the document reader takes, as moves keep it; the
    // box still turns about its own centre.
    o.rotatex = keptPosition(turnCentreX(o));
    o.rotatey = keptPosition(turnCentreY(o));
    const double a1 = angfirstmouse(x, y);
    const double a2 = angsecondmouse(x, y);
    o.rotatradians = r0 + (a2 - a1);
    redraw();
    if (Graphics* g = host().canvasSurface()) o.drawrotatecenter(*g);
    firstx = x;
    firsty = y;
    actuallydragged = true;
}

void drawCanvasClass::setrotatecursor(std::int32_t x, std::int32_t y) {
    if (const RotateRegion* r = rotateRegionAt(*checkNotNil(currentObject), x, y))
        host().setMouseCursor(r->cursor());
}

double drawCanvasClass::angfirstmouse(std::int32_t, std::int32_t) const {
    const shapeClass& o = *checkNotNil(currentObject);
    return pointerAngle(firstx, firsty, turnCentreX(o), turnCentreY(o));
}

double drawCanvasClass::angsecondmouse(std::int32_t x, std::int32_t y) const {
    const shapeClass& o = *checkNotNil(currentObject);
    return pointerAngle(x, y, turnCentreX(o), turnCentreY(o));
}

} // namespace dy
