#pragma once
// The paint handlers of the path objects, as functions of the painted object, the graphics
// and the print state, and the geometry they work out (exposed for tests). Each class's
// Event_paint calls its painter with PathPaintContext::current().
#include "platform/Picture.h"
#include "shapes/arrows/PathPaint.h"

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace dy {

class Graphics;
class shapeClass;

// Whether a dot at p lies in reach (as QRect::contains, but inline: a long walk tests every
// dot).
inline bool inReach(const QRect& reach, QPoint p) {
    return p.x() >= reach.left() && p.x() <= reach.right() && p.y() >= reach.top() &&
           p.y() <= reach.bottom();
}

// Whether the box of the segment a - b meets reach.
inline bool segmentInReach(const QRect& reach, QPoint a, QPoint b) {
    return std::max(a.x(), b.x()) >= reach.left() && std::min(a.x(), b.x()) <= reach.right() &&
           std::max(a.y(), b.y()) >= reach.top() && std::min(a.y(), b.y()) <= reach.bottom();
}

// Straight arrow: head, then a thin line from P1 to P2 over it. Catches its failures
// ("Straight Arrow paint ...").
void paintStraightArrow(shapeClass& o, Graphics& g, const PathPaintContext& ctx);

// Curved arrow (with its head) and curved line: one cubic stroke. Catch their failures
// ("paintcurvedline ...").
void paintCurvedArrow(shapeClass& o, Graphics& g, const PathPaintContext& ctx);
void paintCurvedLine(shapeClass& o, Graphics& g, const PathPaintContext& ctx);

// Pressure line: a two-pixel cubic stroke and a bar across its end.
void paintPressureLine(shapeClass& o, Graphics& g, const PathPaintContext& ctx);
struct BarEnds {
    QPoint from;
    QPoint to;
};
// The end bar of half-length r, at right angles to C1 -> P2, centred on P2.
BarEnds pressureBar(const shapeClass& o, std::int32_t r);

// Dotted arrow: a dot on each path sample but the first two, then the head.
void paintDottedArrow(shapeClass& o, Graphics& g, const PathPaintContext& ctx);
// The samples that carry a dot.
std::vector<QPoint> dottedArrowDots(const shapeClass& o);

// Circle-dotted arrow: a ring on P1, dots 5 pixels apart from P2 back towards P1 by its own
// walk along the curve, two white dots at the head end and the head.
void paintCircleArrow(shapeClass& o, Graphics& g, const PathPaintContext& ctx);
// The dots of the walk, in the order they are placed (the first normally on P2): each the
// first curve point 5 x scale from the one before, down to the first within 9 x scale of P1.
// Given the rectangle the dots can be seen in, a walk too long to take whole stops where
// the rest of the curve lies wholly outside it (cut is then set).
std::vector<QPoint> circleArrowDots(const shapeClass& o, double scale = 1,
                                    const QRect* reach = nullptr, bool* cut = nullptr);

// Bar arrow: bars on the odd samples from 3 on, then the head.
void paintBarArrow(shapeClass& o, Graphics& g, const PathPaintContext& ctx);
struct PathBar {
    QPoint centre;   // the sample it stands on
    double rotation; // radians
};
// The bars of the current samples; angle ends holding the last bar's rotation.
std::vector<PathBar> barArrowBars(const shapeClass& o, double& angle);

// Footprint trail: the feet on samples 3 .. n-1, then a grey head. Catches its failures
// ("footprintpaint ...").
void paintFootprintTrail(shapeClass& o, Graphics& g, const PathPaintContext& ctx,
                         const PicturePtr& lfoot, const PicturePtr& rfoot, std::int32_t dimness);
// The opacity step of a fill opacity: 10, 20, ..., 100, or 0 above 100.
std::int32_t footprintDimness(double fillop);
struct FootStep {
    QPoint at;       // the earlier sample of the step
    double rotation; // radians
    bool left;       // left foot (the first is)
};
// The footprint of the step from sample i - 1 to sample i (i >= 4); angle is the working
// angle, left for the upright rows, and ends holding the foot's rotation.
FootStep footprintStep(const shapeClass& o, int i, double& angle, bool left);
// All footprints of the current samples; angle ends holding the last one's rotation.
std::vector<FootStep> footprintSteps(const shapeClass& o, double& angle);

// Shot line: balls on every second sample, fading towards the start, then the head.
void paintShotLine(shapeClass& o, Graphics& g, const PathPaintContext& ctx);
// Opacity factor of the ball on sample j of n: 1 - 3/4 * j / n.
double shotBallOpacity(std::int32_t j, std::int32_t n);
struct ShotBall {
    std::int32_t sample; // j
    QPoint at;           // the sample, where the ball is centred
    double opacity;      // times the picture's own
};
// The balls of the current samples.
std::vector<ShotBall> shotLineBalls(const shapeClass& o);

// Dribble line: a zig-zag with dots on its corners, then the head.
void paintDribbleLine(shapeClass& o, Graphics& g, const PathPaintContext& ctx);
// The corners V(1) = P2, V(2), ..., V(K) of the zig-zag of amplitude a.
std::vector<QPoint> dribbleCorners(const shapeClass& o, double a);

} // namespace dy
