// The straight arrow: a filled head at P2 and a thin line from P1 to P2 drawn over it.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/Arrows.h"
#include "shapes/arrows/ArrowHeads.h"
#include "shapes/arrows/PathPainters.h"

namespace dy {

void paintStraightArrow(shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
    GraphicsStateGuard keep(g);
    try {
        // The middle of the box is the hover target.
        o.cotx = toInt32(o.left + o.width / 2.0);
        o.coty = toInt32(o.top + o.height / 2.0);
        double angle = 0;
        drawArrowHead(g, HeadKind::straight, o, o.fillclr, 100, ctx, angle);
        g.setForeColor(o.fillclr);
        const std::int32_t pen = ctx.printCopy(o) ? toInt32(ctx.printmultx) : 1;
        g.setPenWidth(pen);
        g.setPenHeight(pen);
        g.drawLine(o.x1, o.y1, o.x2, o.y2);
    } catch (const Failure& f) {
        reportPathPaintFailure(QStringLiteral("Straight Arrow paint"), f.kind(), true);
    } catch (const std::exception&) {
        // Other failures end the paint without a message.
    }
}

void straightarrowClass::Event_paint(Graphics& g) {
    paintStraightArrow(*this, g, PathPaintContext::current());
}

} // namespace dy
