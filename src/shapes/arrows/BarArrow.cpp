// The bar arrow: filled bars along the path on every second sample, and a head.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/Arrows.h"
#include "shapes/arrows/ArrowHeads.h"
#include "shapes/arrows/PathHeading.h"
#include "shapes/arrows/PathMarks.h"
#include "shapes/arrows/PathPainters.h"

#include <algorithm>
#include <cmath>

namespace dy {

std::vector<PathBar> barArrowBars(const shapeClass& o, double& angle) {
    std::vector<PathBar> bars;
    for (int i = 3; i <= o.countx.ubound(); i += 2) {
        const std::int64_t dx = std::int64_t(o.countx[i]) - o.countx[i - 1];
        const std::int64_t dy = std::int64_t(o.county[i]) - o.county[i - 1];
        barStepDegrees(dx, dy, angle);
        angle = (270 - angle) / 57.2958;
        bars.push_back({QPoint(o.countx[i], o.county[i]), angle});
    }
    return bars;
}

void paintBarArrow(shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
    GraphicsStateGuard keep(g);
    if (o.countx.ubound() == 0) {
        o.interval = toInt32(9 * ctx.printmultx);
        o.generatepoints(o.x1, o.y1, o.x2, o.y2, o.c0x, o.c0y, o.c1x, o.c1y, o.endgap, o.interval,
                         currentPaintIndex());
    }
    // One angle serves the bars and the head: it ends holding the last bar's rotation. Only
    // the bars that can show are drawn: within half their diagonal and a pixel of smoothing.
    const double w = o.interval * 1.75, h = 12 * ctx.printmultx;
    const QRect reach = markReach(g, ctx, toInt32(std::min(0.5 * std::hypot(w, h), 1e6)) + 2);
    const auto& kept =
        keptMarks<std::vector<PathBar>>(o, reach, h, [&](auto& visible, double& angle) {
            for (const PathBar& bar : barArrowBars(o, angle))
                if (inReach(reach, bar.centre)) visible.push_back(bar);
        });
    double angle = kept.angle;
    std::vector<RectShape> bars(kept.marks.size(), RectShape(w, h));
    std::vector<Graphics::PlacedObject> draw;
    for (std::size_t i = 0; i < kept.marks.size(); ++i) {
        const PathBar& bar = kept.marks[i];
        bars[i].fill = o.fillop;
        bars[i].fillColor = o.fillclr;
        bars[i].rotation = bar.rotation;
        draw.push_back({&bars[i], double(bar.centre.x()), double(bar.centre.y())});
    }
    g.drawObjects(draw);
    drawArrowHead(g, HeadKind::bar, o, o.fillclr, o.fillop, ctx, angle);
}

void rectarrowclass::Event_paint(Graphics& g) {
    paintBarArrow(*this, g, PathPaintContext::current());
}

} // namespace dy
