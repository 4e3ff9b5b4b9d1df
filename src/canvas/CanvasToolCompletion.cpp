// The release that finishes a click-drawn line or polygon: the object is made from the
// recorded points, the palette is disarmed and the new object is the only selection.
#include "canvas/CanvasPipeline.h"
#include "canvas/CanvasTools.h"
#include "canvas/drawCanvasClass.h"
#include "shapes/Boxes.h"

#include "platform/Failures.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdlib>

namespace dy {

namespace {

struct Box {
    std::int32_t left = 0, top = 0, width = 0, height = 0;
};

// Gives the smallest box that holds every corner, or all zeros when there are none. For example,
// corners (10,20), (40,5) and (25,60) give left 10, top 5, width 30 and height 55. The differences
// are taken in double before toInt32, so they cannot overflow int.
Box boxOfVertices(const std::vector<Vertex>& corners) {
    if (corners.empty()) return {};
    auto [minX, maxX] = std::minmax_element(
        corners.begin(), corners.end(), [](const Vertex& a, const Vertex& b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(
        corners.begin(), corners.end(), [](const Vertex& a, const Vertex& b) { return a.y < b.y; });
    return {minX->x, minY->y, toInt32(double(maxX->x) - minX->x),
            toInt32(double(maxY->y) - minY->y)};
}

} // namespace

void drawCanvasClass::completeTool() {
    if (!armedClickTool(host())) return;
    // A zero coordinate means toolPress has not recorded that point yet. Until both points are
    // set, a release only repaints the polygon being entered.
    if (firstdownx == 0 || secdownx == 0) {
        // A polygon being entered shows its new corner.
        if (host().paletteButtonState(kPolygonButton) == kPolygonState) redraw();
        return;
    }

    Box box;
    // A polygon closed near its first corner is boxed from all its corners. A line tool is boxed
    // from its two clicks, whichever way apart they are.
    if (completedPendingPolygon) {
        box = boxOfVertices(parseVertices(checkNotNil(pendingPolygon)->text));
    } else {
        box = {std::min(firstdownx, secdownx), std::min(firstdowny, secdowny),
               toInt32(std::abs(double(firstdownx) - secdownx)),
               toInt32(std::abs(double(firstdowny) - secdowny))};
    }

    std::int32_t kind = -1;
    // The first armed button in kCompletionKinds order gives the kind. The polygon is not in that
    // table, so it is chosen only by its own completion flag.
    for (const ClickTool& t : kCompletionKinds) {
        if (host().paletteButtonState(t.button) == t.state) {
            kind = t.kind;
            break;
        }
    }
    if (kind < 0 && completedPendingPolygon) kind = ObjectKind::polygon;

    ShapePtr made;
    if (kind >= 0) {
        addObjectWithKeys(kind, box.left, box.top, box.width, box.height);
        made = objectList[objectCount()];
        shapeClass& o = *made;
        // Some tools copy the new object's opacity back into the panel. The polygon takes the
        // pending text and the wells' colours and opacities.
        switch (kind) {
        case ObjectKind::curvedArrow:
            host().setFillOpacityValue(toInt32(o.fillop));
            break;
        case ObjectKind::dotArrow:
        case ObjectKind::shot:
        case ObjectKind::dribble:
        case ObjectKind::pressureLine:
            host().setBorderOpacityValue(toInt32(o.borderop));
            break;
        case ObjectKind::polygon:
            o.text = checkNotNil(pendingPolygon)->text;
            o.borderclr = host().borderWellColor();
            o.borderop = host().borderOpacityValue();
            o.fillclr = host().fillWellColor();
            o.fillop = host().fillOpacityValue();
            pendingPolygon.reset();
            completedPendingPolygon = false;
            break;
        default:
            break;
        }
    }

    // Disarm, and leave nothing selected but the new object: no group record either.
    obji = objectCount();
    // Once the palette is cleared, armedClickTool finds nothing, so later presses stop feeding
    // this tool.
    host().clearPaletteButtons();
    host().clearButtonsAndFields();
    // All four points go back to zero, so the next press starts a new tool.
    firstdownx = firstdowny = secdownx = secdowny = 0;
    pendingPolygon.reset();
    completedPendingPolygon = false;
    for (std::int32_t i = 1; i <= objectCount(); ++i)
        checkNotNil(objectList[i])->selected = false;
    for (int g = 1; g <= grouplist.ubound(); ++g)
        checkNotNil(grouplist[g])->selected = false;
    // made stays null when no kind matched, and then nothing is left selected.
    if (made) made->selected = true;
    redraw();
}

} // namespace dy
