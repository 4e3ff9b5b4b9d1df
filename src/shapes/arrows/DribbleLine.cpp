// The dribble line: a zig-zag whose corners lie alternately to either side of the path,
// with dots on the corners and a head.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/MovementLines.h"
#include "shapes/arrows/ArrowHeads.h"
#include "shapes/arrows/PathMarks.h"
#include "shapes/arrows/PathPainters.h"

#include <QLine>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace dy {

std::vector<QPoint> dribbleCorners(const shapeClass& o, double a) {
    // Offset points of each pair of neighbouring samples (the pair starting at sample i is
    // number i - 1): plus to the right of the step on the screen, minus to its left.
    std::vector<QPoint> plus, minus;
    const int n = o.countx.ubound();
    for (int i = 2; i <= n - 1; ++i) {
        const double sx = o.countx[i], sy = o.county[i];
        const double dx = o.countx[i + 1] - sx, dy = o.county[i + 1] - sy;
        const double d = std::hypot(dx, dy);
        const double ux = d > 0 ? -dy / d : 0, uy = d > 0 ? dx / d : 0;
        const double mx = sx + dx / 2, my = sy + dy / 2;
        plus.emplace_back(toInt32(mx + a * ux), toInt32(my + a * uy));
        minus.emplace_back(toInt32(mx - a * ux), toInt32(my - a * uy));
    }
    // V(1) is P2 in place of the first pair; then plus points on even, minus on odd pairs.
    std::vector<QPoint> corners;
    if (plus.empty()) return corners;
    corners.emplace_back(o.x2, o.y2);
    for (std::size_t k = 2; k <= plus.size(); ++k)
        corners.push_back(k % 2 == 0 ? plus[k - 1] : minus[k - 1]);
    return corners;
}

namespace {

// The strokes of the zig-zag and the dots on its corners that can show, in drawing order.
struct DribbleMarks {
    std::vector<QLine> strokes;
    std::vector<QPoint> dots;
};

} // namespace

void paintDribbleLine(shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
    GraphicsStateGuard keep(g);
    const double m = ctx.printmultx;
    o.interval = 8;
    if (o.countx.ubound() == 0) {
        o.interval = toInt32(8 * m);
        o.generatepoints(o.x1, o.y1, o.x2, o.y2, o.c0x, o.c0y, o.c1x, o.c1y, o.endgap, o.interval,
                         currentPaintIndex());
    }
    const double a = ctx.printCopy(o) ? 4 * m : 4;
    const std::int32_t pen = toInt32(2 * m);
    // Only the strokes and dots that can show are drawn: a stroke's pixels lie within twice
    // its width (the miter, and the half-pixel move) of the box of its ends, a dot's within
    // 2 x m of its corner.
    const int margin = std::max(2 * pen, toInt32(2 * m)) + 2;
    const QRect reach = markReach(g, ctx, margin);
    const auto& kept = keptMarks<DribbleMarks>(o, reach, a, [&](DribbleMarks& marks, double&) {
        const std::vector<QPoint> v = dribbleCorners(o, a);
        for (std::size_t j = 0; j + 1 < v.size(); ++j)
            if (segmentInReach(reach, v[j], v[j + 1])) marks.strokes.emplace_back(v[j], v[j + 1]);
        if (v.size() > 2)
            for (std::size_t k = 1; k < v.size(); ++k)
                if (inReach(reach, v[k])) marks.dots.push_back(v[k]);
    });
    g.setForeColor(o.fillclr);
    g.setPenWidth(pen);
    g.setPenHeight(pen);
    // The strokes, then a dot on every corner from V(2) on. Each dot is drawn after every
    // stroke that meets its corner, as when strokes and dots alternate.
    std::vector<CurveShape> strokes(kept.marks.strokes.size());
    std::vector<Graphics::PlacedObject> placed;
    for (std::size_t j = 0; j < strokes.size(); ++j) {
        const QLine& line = kept.marks.strokes[j];
        CurveShape& stroke = strokes[j];
        stroke.order = 0;
        stroke.x2 = double(std::int64_t(line.x2()) - line.x1());
        stroke.y2 = double(std::int64_t(line.y2()) - line.y1());
        stroke.fill = o.fillop;
        stroke.fillColor = o.fillclr;
        stroke.border = o.fillop;
        stroke.borderColor = o.fillclr;
        stroke.borderWidth = pen; // the strokes are as wide as the pen
        placed.push_back({&stroke, double(line.x1()), double(line.y1())});
    }
    g.drawObjects(placed);
    if (!kept.marks.dots.empty()) {
        // Fully opaque dots in the pen colour, 4 x m wide with their corner 2 x m above and
        // left of the point, as Graphics::fillOval draws them.
        const std::int32_t size = toInt32(4 * m);
        QPainterPath dots;
        dots.setFillRule(Qt::WindingFill);
        for (const QPoint& p : kept.marks.dots)
            dots.addEllipse(QRectF(toInt32(p.x() - 2 * m), toInt32(p.y() - 2 * m), size, size));
        g.fillPath(dots);
    }
    double angle = 0;
    drawArrowHead(g, HeadKind::dribble, o, o.fillclr, o.fillop, ctx, angle);
}

void dribbleClass::Event_paint(Graphics& g) {
    paintDribbleLine(*this, g, PathPaintContext::current());
}

} // namespace dy
