// The curved arrow and the curved line: one cubic Bezier stroke, the arrow with a head.
#include "platform/Graphics.h"
#include "shapes/Arrows.h"
#include "shapes/KeptImprint.h"
#include "shapes/arrows/ArrowHeads.h"
#include "shapes/arrows/CurveStroke.h"
#include "shapes/arrows/PathPainters.h"

#include <algorithm>

namespace dy {

// Samples only while the sample list's upper bound is 0, so a path keeps its samples across paints
// until something clears them.
void sampleCurveOnce(shapeClass& o) {
    if (o.countx.ubound() == 0)
        o.generatepoints(o.x1, o.y1, o.x2, o.y2, o.c0x, o.c0y, o.c1x, o.c1y, 5, 5,
                         currentPaintIndex());
}

// A print copy widens the stroke by the page scale, e.g. width 1 at printmultx 4 gives 4; screen
// paints and other prints keep the given width.
double curveStrokeWidth(const shapeClass& o, const PathPaintContext& ctx, double width) {
    return ctx.printCopy(o) ? width * ctx.printmultx : width;
}

namespace {

// Whether the curve's hull spans more than four times the seen part of the surface (on the
// canvas, not while printing: a page is painted once).
bool farReaching(const shapeClass& o, const Graphics& g, const PathPaintContext& ctx) {
    // A printed page never takes the kept imprint and always draws the curve directly.
    if (ctx.printison) return false;
    const QRect seen = markReach(g, ctx, 0);
    // The box spans all four points because a cubic lies within the hull of its control points;
    // sizes are taken in 64 bits so two far-apart 32-bit coordinates cannot overflow.
    const auto [left, right] = std::minmax({o.x1, o.c0x, o.c1x, o.x2});
    const auto [top, bottom] = std::minmax({o.y1, o.c0y, o.c1y, o.y2});
    return reachesFarBeyond(std::int64_t(right) - left, std::int64_t(bottom) - top, seen.size());
}

} // namespace

void drawCurveStroke(shapeClass& o, Graphics& g, const PathPaintContext& ctx, double strokeWidth) {
    CurveShape curve;
    curve.order = 2;
    // Points are given relative to P1, widened before subtracting; with P1 (10, 20) and C0 (40, 5)
    // the first control is (30, -15).
    curve.x2 = double(std::int64_t(o.x2) - o.x1);
    curve.y2 = double(std::int64_t(o.y2) - o.y1);
    curve.controlX = {double(std::int64_t(o.c0x) - o.x1), double(std::int64_t(o.c1x) - o.x1)};
    curve.controlY = {double(std::int64_t(o.c0y) - o.y1), double(std::int64_t(o.c1y) - o.y1)};
    // No fill: the stroke is the curve's border, so it takes the fill colour, and the fill opacity
    // serves as border opacity.
    curve.fill = 0;
    curve.fillColor = o.fillclr;
    curve.borderColor = o.fillclr;
    curve.borderWidth = strokeWidth;
    curve.border = o.fillop;
    if (!farReaching(o, g, ctx)) {
        g.drawObject(curve, o.x1, o.y1);
        return;
    }
    // Otherwise the same curve goes through the object's kept imprint.
    g.drawObject(curve, o.x1, o.y1, keptImprint(o));
}

namespace {

void paintCurve(shapeClass& o, Graphics& g, const PathPaintContext& ctx, bool head) {
    GraphicsStateGuard keep(g);
    try {
        // Sampling comes first, so the hover samples exist even when drawing then throws; the head
        // is drawn before the stroke, which paints over it.
        sampleCurveOnce(o);
        if (head) {
            // Angle 0 is the head's heading when C1 and P2 coincide.
            double angle = 0;
            drawArrowHead(g, HeadKind::curved, o, o.fillclr, o.fillop, ctx, angle);
        }
        drawCurveStroke(o, g, ctx, curveStrokeWidth(o, ctx, 1));
    } catch (const Failure& f) {
        // The arrow and the line both report a Failure under this one name.
        reportPathPaintFailure(QStringLiteral("paintcurvedline"), f.kind(), true);
    } catch (const std::exception&) {
        // Other failures end the paint without a message.
    }
}

} // namespace

// The arrow and the line differ only in the head.
void paintCurvedArrow(shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
    paintCurve(o, g, ctx, true);
}

void paintCurvedLine(shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
    paintCurve(o, g, ctx, false);
}

// Paints with the context current when the event runs.
void curvedarrowclass::Event_paint(Graphics& g) {
    paintCurvedArrow(*this, g, PathPaintContext::current());
}

void CurvedLineClass::Event_paint(Graphics& g) {
    paintCurvedLine(*this, g, PathPaintContext::current());
}

} // namespace dy
