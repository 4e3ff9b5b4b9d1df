// Polygons from their vertex lists and straight lines.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/VectorShapes.h"
#include "shapes/Boxes.h"
#include "shapes/KeptImprint.h"
#include "shapes/boxes/PolygonVertices.h"
#include "shapes/figures/FigurePaint.h"

#include <algorithm>
#include <cstdint>

namespace dy {

namespace {

// A polygon of this many vertices or more keeps the imprint of what of it shows too, however
// small its span: its fill and outline cost far more to paint than to copy.
constexpr qsizetype kImprintVertices = 512;

// A polygon whose vertices span more than four times the surface keeps the imprint of what
// of it shows, copied while the polygon, its style and the surface stay as they are.
bool farReaching(const QList<QPoint>& points, const QSize& surface) {
    const QPoint& first = points.first();
    std::int64_t left = 0, right = 0, top = 0, bottom = 0;
    for (const QPoint& p : points) {
        const std::int64_t x = std::int64_t(p.x()) - first.x(), y = std::int64_t(p.y()) - first.y();
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    return reachesFarBeyond(right - left, bottom - top, surface);
}

} // namespace

void polygonClass::Event_paint(Graphics& g) {
    const PaintRoad road = paintRoadFor(*this);
    const QSize surface(g.width(), g.height());
    const QList<QPoint> points = polygonVertices(text);
    if (points.size() < 2) return;
    // A print copy's vertices keep their offsets from the first one, scaled to the page.
    const double sx = road.print ? road.multX : 1.0, sy = road.print ? road.multY : 1.0;
    const QPoint first = points.first();
    FigureShape shape;
    shape.borderColor = borderclr;
    shape.fillColor = fillclr;
    shape.border = borderop;
    shape.fill = fillop;
    shape.borderWidth = toInt32(shape.borderWidth * sx); // as wide on the page as on screen
    // Offsets in 64 bits: vertices at the ends of the 32-bit range would overflow an int.
    const auto offset = [&](const QPoint& p, double scale, bool isX) {
        const std::int64_t d =
            isX ? std::int64_t(p.x()) - first.x() : std::int64_t(p.y()) - first.y();
        return float(double(d) * scale);
    };
    for (int i = 0; i + 1 < points.size(); ++i) {
        const QPoint &a = points[i], &b = points[i + 1];
        shape.addLine(offset(a, sx, true), offset(a, sy, false), offset(b, sx, true),
                      offset(b, sy, false));
    }
    if (!road.print && !surface.isEmpty() &&
        (points.size() >= kImprintVertices || farReaching(points, surface))) {
        g.drawObject(shape, x1, y1, keptImprint(*this));
        return;
    }
    g.drawObject(shape, x1, y1);
}

void lineclass::Event_paint(Graphics& g) {
    const PaintRoad road = paintRoadFor(*this);
    const double sx = road.print ? road.multX : 1.0, sy = road.print ? road.multY : 1.0;
    CurveShape line;
    line.order = 0;
    line.x2 = (x2 >= x1 ? width : -width) * sx;
    line.y2 = (y2 >= y1 ? height : -height) * sy;
    borderclr = fillclr; // a line's border colour follows its colour
    line.borderColor = borderclr;
    const int penWidth = toInt32(borderwdth * sx), penHeight = toInt32(borderwdth * sy);
    g.setPenWidth(penWidth);
    g.setPenHeight(penHeight);
    line.borderWidth = penWidth;
    line.border = 100;
    g.drawObject(line, x1, y1);
}

} // namespace dy
