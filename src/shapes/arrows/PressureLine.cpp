// The pressure line: a two-pixel cubic stroke ending in a short bar across its end.
#include "platform/Graphics.h"
#include "shapes/Arrows.h"
#include "shapes/arrows/CurveStroke.h"
#include "shapes/arrows/PathPainters.h"

#include <cmath>

namespace dy {

BarEnds pressureBar(const shapeClass& o, std::int32_t r) {
    const std::int64_t x2 = o.x2, y2 = o.y2;
    const auto at = [](std::int64_t x, std::int64_t y) {
        return QPoint(toInt32(double(x)), toInt32(double(y)));
    };
    if (o.c1y == o.y2) return {at(x2, y2 - r), at(x2, y2 + r)}; // C1 level with P2: upright
    // Slope of the bar: at right angles to C1 -> P2 (0 when C1 is straight above or below).
    const double s = o.c1x == o.x2 ? 0.0 : double(x2 - o.c1x) / double(std::int64_t(o.c1y) - y2);
    if (std::abs(s) < 0.1) return {at(x2 - r, y2), at(x2 + r, y2)}; // nearly level
    // Both half-extents come from r, so the bar keeps its length at every slope.
    const double root = std::sqrt(s * s + 1);
    const std::int64_t v = toInt32(r * std::abs(s) / root);
    const std::int64_t w = toInt32(r / root);
    if (s < 0) return {at(x2 + w, y2 - v), at(x2 - w, y2 + v)};
    return {at(x2 - w, y2 - v), at(x2 + w, y2 + v)};
}

void paintPressureLine(shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
    GraphicsStateGuard keep(g);
    try {
        sampleCurveOnce(o);
        const double width = curveStrokeWidth(o, ctx, 2);
        drawCurveStroke(o, g, ctx, width);
        const BarEnds bar = pressureBar(o, toInt32(10 * ctx.printmultx));
        CurveShape line;
        line.order = 0;
        line.x2 = double(std::int64_t(bar.to.x()) - bar.from.x());
        line.y2 = double(std::int64_t(bar.to.y()) - bar.from.y());
        line.fill = 0;
        line.fillColor = o.fillclr;
        line.borderColor = o.fillclr;
        line.borderWidth = width;
        line.border = o.fillop;
        g.drawObject(line, bar.from.x(), bar.from.y());
    } catch (const Failure& f) {
        reportPathPaintFailure(QStringLiteral("paintcurvedline"), f.kind(), true);
    } catch (const std::exception&) {
        // Other failures end the paint without a message.
    }
}

void PressureLineClass::Event_paint(Graphics& g) {
    paintPressureLine(*this, g, PathPaintContext::current());
}

} // namespace dy
