// The dotted arrow: a small dot on each path sample, no line between them, and a head.
#include "platform/Graphics.h"
#include "shapes/Arrows.h"
#include "shapes/arrows/ArrowHeads.h"
#include "shapes/arrows/PathPainters.h"

namespace dy {

std::vector<QPoint> dottedArrowDots(const shapeClass& o) {
    // Samples on the left or top edge carry no dot and are not counted; the first two
    // counted ones (P2 and the next) carry none either.
    std::vector<QPoint> dots;
    const int n = o.countx.ubound();
    int counted = 0;
    for (int j = 1; j <= n; ++j) {
        const std::int32_t x = o.countx[j], y = o.county[j];
        if (x == 0 || y == 0) continue;
        if (counted > 1) dots.emplace_back(x, y);
        ++counted;
    }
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
    std::vector<Graphics::PlacedObject> dots;
    for (const QPoint& p : dottedArrowDots(o))
        dots.push_back({&dot, double(p.x()), double(p.y())});
    g.drawObjects(dots);
    double angle = 0;
    drawArrowHead(g, HeadKind::dotted, o, o.fillclr, o.fillop, ctx, angle);
}

void DOTarrowclass::Event_paint(Graphics& g) {
    paintDottedArrow(*this, g, PathPaintContext::current());
}

} // namespace dy
