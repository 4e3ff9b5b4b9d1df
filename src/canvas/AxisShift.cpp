/*
 * Limits moves along one axis so that every position an object's move touches stays inside
 * doc::kCoordinateLimit. The per-object and per-group limits feed keptSelectionMove, and axisShift
 * applies the kept amount to one object.
 */
#include "canvas/AxisShift.h"

#include "canvas/DocumentLayout.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"
#include "platform/Numbers.h"
#include "shapes/PathShift.h"

#include <algorithm>
#include <initializer_list>

namespace dy {

namespace {

// Keeps d's sign but caps it so the outermost positions stop at the limit. Positions already
// outside can only move back. With positions 10..90 and a limit of -100..100, d=50 gives 10 and
// d=-200 gives -110. With a maximum of 120, any positive d gives 0.
std::int32_t keptMove(std::initializer_list<std::int32_t> positions, std::int32_t d) {
    const auto [lo, hi] = std::minmax(positions);
    const std::int64_t least = std::int64_t(doc::kCoordinateLimit.lo) - lo,
                       most = std::int64_t(doc::kCoordinateLimit.hi) - hi;
    if (d > 0) return std::int32_t(std::min<std::int64_t>(d, std::max<std::int64_t>(0, most)));
    if (d < 0) return std::int32_t(std::max<std::int64_t>(d, std::min<std::int64_t>(0, least)));
    return 0;
}

} // namespace

std::int32_t keptMove(const shapeClass& o, Axis axis, std::int32_t d) {
    if (axis == Axis::X)
        return o.parametric ? keptMove({o.left, o.x1, o.x2, o.rotatex, o.c0x, o.c1x, o.cotx}, d)
                            : keptMove({o.left, o.x1, o.x2, o.rotatex}, d);
    return o.parametric ? keptMove({o.top, o.y1, o.y2, o.rotatey, o.c0y, o.c1y, o.coty}, d)
                        : keptMove({o.top, o.y1, o.y2, o.rotatey}, d);
}

std::int32_t keptMove(const Groupclass& g, Axis axis, std::int32_t d) {
    return keptMove({axis == Axis::X ? g.groupleft : g.grouptop}, d);
}

// Each movable item can only shrink d toward zero without changing its sign, so the final d suits
// every item. Once d reaches 0, later items are skipped.
std::int32_t keptSelectionMove(const drawCanvasClass& canvas, Axis axis, std::int32_t d) {
    for (const ShapePtr& p : canvas.objectList)
        if (d != 0 && checkNotNil(p)->selected && !p->locked) d = keptMove(*p, axis, d);
    for (const GroupPtr& g : canvas.grouplist)
        if (d != 0 && checkNotNil(g)->selected && !g->locked) d = keptMove(*g, axis, d);
    return d;
}

// Clamping in 64 bits before narrowing keeps out-of-range sums from wrapping.
std::int32_t keptPosition(std::int64_t v) {
    return std::int32_t(
        std::clamp<std::int64_t>(v, doc::kCoordinateLimit.lo, doc::kCoordinateLimit.hi));
}

// Only the amount keptMove allows is added. A zero result leaves the object untouched and returns
// false.
bool axisShift(shapeClass& o, Axis axis, std::int32_t d) {
    d = keptMove(o, axis, d);
    if (d == 0) return false;
    if (axis == Axis::X) {
        for (std::int32_t* f : {&o.left, &o.x1, &o.x2, &o.c0x, &o.c1x, &o.rotatex})
            *f = wrappingAdd(*f, d);
        shiftPathSamples(o, d, 0);
    } else {
        for (std::int32_t* f : {&o.top, &o.y1, &o.y2, &o.c0y, &o.c1y, &o.rotatey})
            *f = wrappingAdd(*f, d);
        shiftPathSamples(o, 0, d);
    }
    return true;
}

} // namespace dy
