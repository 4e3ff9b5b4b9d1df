// The footprint trail: footprint pictures along the path, turned to follow it, and a grey
// head. The fill opacity picks the picture set and the grey, it is not a transparency.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/MovementLines.h"
#include "shapes/arrows/ArrowHeads.h"
#include "shapes/arrows/PathHeading.h"
#include "shapes/arrows/PathMarks.h"
#include "shapes/arrows/PathPainters.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace dy {

std::int32_t footprintDimness(double fillop) {
    if (!(fillop <= 100)) return 0; // above 100 (NaN too)
    for (std::int32_t step = 10; step < 100; step += 10)
        if (fillop <= step) return step;
    return 100;
}

std::int32_t footprintclass::dimness() const {
    return footprintDimness(fillop);
}

void footprintclass::setfeet() {
    const std::int32_t step = dimness();
    if (step == 0) return; // above 100: the pictures stay
    lfoot = pathPictures().footprint(step);
    rfoot = lfoot;
}

FootStep footprintStep(const shapeClass& o, int i, double& angle, bool left) {
    // The foot stands on the earlier sample of the step, turned along the step.
    const std::int64_t dx = std::int64_t(o.countx[i]) - o.countx[i - 1];
    const std::int64_t dy = std::int64_t(o.county[i]) - o.county[i - 1];
    footStepDegrees(dx, dy, angle);
    angle = (360 - angle) / 57.2958;
    return {QPoint(o.countx[i - 1], o.county[i - 1]), angle, left};
}

std::vector<FootStep> footprintSteps(const shapeClass& o, double& angle) {
    std::vector<FootStep> steps;
    for (int i = 4; i <= o.countx.ubound(); ++i)
        steps.push_back(footprintStep(o, i, angle, i % 2 == 0));
    return steps;
}

namespace {

// How far a foot, turned and scaled about its point, reaches from it: half the diagonal of
// the larger picture and a pixel of smoothing.
int footReach(const PicturePtr& lfoot, const PicturePtr& rfoot, double scale) {
    double r = 0;
    for (const PicturePtr& p : {lfoot, rfoot})
        if (p) r = std::max(r, 0.5 * std::hypot(p->width(), p->height()) * std::abs(scale));
    return toInt32(std::min(r, 1e6)) + 2;
}

// The feet that can show, up to a failure of the walk, and that failure.
struct FootMarks {
    std::vector<FootStep> steps;
    std::optional<Failure> failure;
};

} // namespace

void paintFootprintTrail(shapeClass& o, Graphics& g, const PathPaintContext& ctx,
                         const PicturePtr& lfoot, const PicturePtr& rfoot, std::int32_t dimness) {
    GraphicsStateGuard keep(g);
    try {
        if (o.countx.ubound() == 0)
            o.generatepoints(o.x1, o.y1, o.x2, o.y2, o.c0x, o.c0y, o.c1x, o.c1y, o.endgap,
                             o.interval, currentPaintIndex());
        const double scale = ctx.printCopy(o) ? 0.25 * ctx.printmultx : 0.25;
        // Every step turns the working angle; only the feet that can show are drawn.
        const QRect reach = markReach(g, ctx, footReach(lfoot, rfoot, scale));
        const auto& feet =
            keptMarks<FootMarks>(o, reach, scale, [&](FootMarks& marks, double& angle) {
                try {
                    for (int i = 4; i <= o.countx.ubound(); ++i) {
                        const FootStep step = footprintStep(o, i, angle, i % 2 == 0);
                        if (inReach(reach, step.at)) marks.steps.push_back(step);
                    }
                } catch (const Failure& f) {
                    marks.failure = f;
                }
            });
        double angle = feet.angle;
        for (const FootStep& step : feet.marks.steps) {
            PixmapShape foot(step.left ? lfoot : rfoot);
            foot.rotation = step.rotation;
            foot.scale = scale;
            g.drawObject(foot, step.at.x(), step.at.y());
        }
        if (feet.marks.failure) throw *feet.marks.failure; // the feet before it stay drawn
        const std::int32_t v = toInt32((100 - dimness) / 100.0 * 255);
        drawArrowHead(g, HeadKind::footprint, o, Color(v, v, v), 100, ctx, angle);
    } catch (const Failure& f) {
        reportPathPaintFailure(QStringLiteral("footprintpaint"), f.kind(), false);
    } catch (const std::exception&) {
        // Other failures end the paint without a message.
    }
}

void footprintclass::Event_paint(Graphics& g) {
    try {
        setfeet();
    } catch (const Failure& f) {
        reportPathPaintFailure(QStringLiteral("footprintpaint"), f.kind(), false);
        return;
    } catch (const std::exception&) {
        return;
    }
    paintFootprintTrail(*this, g, PathPaintContext::current(), lfoot, rfoot, dimness());
}

} // namespace dy
