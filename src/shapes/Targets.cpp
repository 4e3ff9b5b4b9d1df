// Centre targets, their hit test and the rotation prompt.
#include "shapes/Targets.h"

#include "canvas/drawCanvasClass.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/PreferencesModule.h"
#include "shapes/shapeClass.h"

namespace dy {

namespace {

const TargetMeasures& measuresOf(const shapeClass& o) {
    return (o.width > 30 && o.height > 30) ? kBigTarget : kSmallTarget;
}

double centreX(const shapeClass& o) {
    return double(o.left) + double(o.width) / 2.0;
}
double centreY(const shapeClass& o) {
    return double(o.top) + double(o.height) / 2.0;
}

double squaredDistance(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) {
    const double dx = double(ax - bx), dy = double(ay - by);
    return dx * dx + dy * dy;
}

// The ring, four ticks and the cross around (mx, my); every coordinate is the centre plus
// its offset, converted to whole pixels only then.
void paintTarget(Graphics& g, double mx, double my, const TargetMeasures& m) {
    const int R = m.ring, D = m.diameter, E = m.tickEnd, C = kTargetCross;
    const std::int32_t cx = toInt32(mx), cy = toInt32(my);
    g.drawOval(toInt32(mx - R), toInt32(my - R), D, D);
    g.drawLine(toInt32(mx - E), cy, toInt32(mx - R), cy);
    g.drawLine(toInt32(mx + R), cy, toInt32(mx + E), cy);
    g.drawLine(cx, toInt32(my - R), cx, toInt32(my - E));
    g.drawLine(cx, toInt32(my + R), cx, toInt32(my + E));
    g.drawLine(toInt32(mx - C), cy, toInt32(mx + C), cy);
    g.drawLine(cx, toInt32(my - C), cx, toInt32(my + C));
}

} // namespace

bool shapeClass::withinTarget(std::int32_t x, std::int32_t y) {
    const double limit = measuresOf(*this).hitLimit;
    if (parametric) return squaredDistance(cotx, coty, x, y) < limit;
    if (isWholeBoxKind(kindCode()))
        return x >= left && std::int64_t(x) <= std::int64_t(left) + width && y >= top &&
               std::int64_t(y) <= std::int64_t(top) + height;
    return squaredDistance(toInt32(centreX(*this)), toInt32(centreY(*this)), x, y) < limit;
}

void shapeClass::drawtarget(Graphics& g) {
    g.setForeColor(kTargetColor);
    g.setPenWidth(1);
    g.setPenHeight(1);
    // The target shown is that of the canvas object at targi; none when the index is
    // outside the list.
    const drawCanvasClass* canvas = currentCanvas();
    if (!canvas || !canvas->objectList.validIndex(canvas->targi)) return;
    const shapeClass* q = canvas->objectList[canvas->targi].get();
    if (!q || !PreferencesModule().prefShowTargets) return;
    if (q->parametric)
        paintTarget(g, q->cotx, q->coty, measuresOf(*q));
    else if (!q->pictureobject)
        paintTarget(g, centreX(*q), centreY(*q), measuresOf(*q));
}

void shapeClass::drawrotatecenter(Graphics& g) {
    g.setForeColor(kRotatePromptColor);
    const drawCanvasClass* canvas = currentCanvas();
    const shapeClass* o = canvas ? canvas->currentObject.get() : nullptr;
    if (!o) return; // nothing being rotated: no prompt
    g.setTextFont(canvas->host().textFont());
    g.setTextSize(11);
    const int w = g.stringWidth(kRotatePrompt);
    const std::int32_t x = toInt32(centreX(*o) - w / 2.0);
    const int h = g.stringHeight(kRotatePrompt, w);
    const std::int32_t y = toInt32(centreY(*o) + h / 5.0);
    g.drawString(kRotatePrompt, x, y, 0);
}

} // namespace dy
