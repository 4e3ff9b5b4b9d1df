/*
 * Implements the shared operations of the base drawing object: the paint sequence around the
 * kind's hook, hit testing of the box, selection toggling, the pen size and the handles of line
 * and path objects. The two event hooks do nothing here.
 */
#include "shapes/shapeClass.h"

#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/Handles.h"

namespace dy {

void shapeClass::draw(Graphics& g) {
    // The pen is set before Event_paint, so a kind's own drawing starts at the object's line size.
    g.setPenHeight(lineSize);
    g.setPenWidth(lineSize);
    Event_paint(g);
    drawSelection(g);
    if (targeted) drawtarget(g);
}

bool shapeClass::withinMe(std::int32_t x, std::int32_t y) {
    // The sums are done in 64 bits so that left + width cannot overflow near the int32 limit. Both
    // edges count as inside.
    return x >= left && std::int64_t(x) <= std::int64_t(left) + width && y >= top &&
           std::int64_t(y) <= std::int64_t(top) + height;
}

void shapeClass::toggleSelection() {
    selected = !selected;
}

void shapeClass::doubleClicked() {
    Event_doubleClick();
}

void shapeClass::setLineSize(std::int32_t n) {
    // Out-of-range sizes such as 0 or 25 leave the current size unchanged.
    if (n >= 1 && n <= 24) lineSize = n;
}

std::int32_t shapeClass::getLineSize() const {
    return lineSize;
}

void shapeClass::init() {
    lineSize = 1;
}

void shapeClass::drawarrowhandles1(Graphics& g) {
    g.setForeColor(locked ? kHandleLockedColor : kHandleColor);
    // The end points and the points at one and two thirds of the way between them.
    for (int k = 0; k <= 3; ++k) {
        // Example: x1 0 and x2 9 give handles at x 0, 3, 6 and 9.
        const std::int32_t x = toInt32(x1 + (double(x2) - x1) * k / 3.0);
        const std::int32_t y = toInt32(y1 + (double(y2) - y1) * k / 3.0);
        g.fillRect(toInt32(x - 2.0), toInt32(y - 2.0), kHandleSize, kHandleSize);
    }
    // The fore colour is reset afterwards, so later drawing does not pick up the handle colour.
    g.setForeColor(Color());
}

void shapeClass::drawarrowhandles2(Graphics& g) {
    g.setForeColor(locked ? kHandleLockedColor : kHandleColor);
    // The pen is set to 1 so the connecting lines stay thin whatever the object's line size.
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.fillOval(toInt32(c0x - 2.0), toInt32(c0y - 2.0), kControlDiscSize, kControlDiscSize);
    g.fillOval(toInt32(c1x - 2.0), toInt32(c1y - 2.0), kControlDiscSize, kControlDiscSize);
    // Each control point is joined to the end point x2,y2.
    g.drawLine(x2, y2, c1x, c1y);
    g.drawLine(x2, y2, c0x, c0y);
    g.setForeColor(Color());
}

void shapeClass::Event_paint(Graphics&) {}
void shapeClass::Event_doubleClick() {}

} // namespace dy
