// The dotted arrow: a small dot on each path sample, no line between them, and a head.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/Arrows.h"
#include "shapes/arrows/ArrowHeads.h"
#include "shapes/arrows/PathMarks.h"
#include "shapes/arrows/PathPainters.h"

#include <QRect>
#include <algorithm>

namespace dy {

namespace {

// Calls f with each sample that carries a dot. Samples on the left or top edge carry no
// dot and are not counted; the first two counted ones (P2 and the next) carry none either.
template <class F> void forEachDot(const shapeClass& o, F f) {
    const int n = o.countx.ubound();
    int counted = 0;
    for (int j = 1; j <= n; ++j) {
        const std::int32_t x = o.countx[j], y = o.county[j];
        if (x == 0 || y == 0) continue;
        if (counted > 1) f(QPoint(x, y));
        ++counted;
    }
}

} // namespace

std::vector<QPoint> dottedArrowDots(const shapeClass& o) {
    std::vector<QPoint> dots;
    forEachDot(o, [&](QPoint p) { dots.push_back(p); });
    return dots;
}

void paintDottedArrow(shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
    GraphicsStateGuard keep(g);
    const bool print = ctx.printCopy(o);
    OvalShape dot(print ? 4 * ctx.printmultx : 4, print ? 4 * ctx.printmulty : 4);
    dot.borderWidth = 0;
    dot.border = 0;
    dot.fillColor = o.fillclr;
    dot.fill = o.fillop;
    if (o.countx.ubound() == 0)
        o.generatepoints(o.x1, o.y1, o.x2, o.y2, o.c0x, o.c0y, o.c1x, o.c1y, o.endgap, o.interval,
                         currentPaintIndex());
    // Only the dots that can reach the surface are drawn.
    const int m =
        toInt32(4 * std::max(1.0, print ? std::max(ctx.printmultx, ctx.printmulty) : 1.0)) + 2;
    const QRect reach = markReach(g, ctx, m);
    const auto& kept = keptMarks<std::vector<QPoint>>(o, reach, 1, [&](auto& visible, double&) {
        forEachDot(o, [&](QPoint p) {
            if (inReach(reach, p)) visible.push_back(p);
        });
    });
    std::vector<Graphics::PlacedObject> dots;
    for (const QPoint& p : kept.marks)
        dots.push_back({&dot, double(p.x()), double(p.y())});
    g.drawObjects(dots);
    double angle = 0;
    drawArrowHead(g, HeadKind::dotted, o, o.fillclr, o.fillop, ctx, angle);
}

void DOTarrowclass::Event_paint(Graphics& g) {
    paintDottedArrow(*this, g, PathPaintContext::current());
}

} // namespace dy
