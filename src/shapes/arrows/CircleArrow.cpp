// The circle-dotted arrow: a ring on P1, a trail of dots walked from P2 back towards P1,
// two white dots at the head end and a head on P2.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/Arrows.h"
#include "shapes/arrows/ArrowHeads.h"
#include "shapes/arrows/PathPainters.h"

#include <QRect>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace dy {

namespace {

constexpr double kDotSpacing = 5; // least distance between two dots (screen pixels)
constexpr double kEndGap = 9;     // the walk stops at the first dot this near P1
constexpr double kDotSize = 4;    // ring, dots and white dots
constexpr double kHeadReach = 64; // farther from P2 than this a head draws nothing
// Backstop: no walk evaluates the curve more often than this.
constexpr std::int64_t kMaxWalkSteps = std::int64_t(1) << 22;
// A walk whose evaluations are bounded by this is walked whole; a longer one only while the
// rest of the curve can still reach the surface.
constexpr double kWholeWalkEvaluations = 1 << 16;

struct Pt {
    double x = 0, y = 0;
};

// Squared straight-line distance: the walk only compares distances.
double dist2(Pt a, Pt b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

struct Cubic {
    Pt p1, c0, c1, p2;
    Pt at(double t) const {
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
        return {a * p1.x + b * c0.x + c * c1.x + d * p2.x,
                a * p1.y + b * c0.y + c * c1.y + d * p2.y};
    }
    // The control points of the stretch B([0, t]) by de Casteljau, P1 first; the stretch
    // lies in their convex hull.
    std::array<Pt, 4> stretch(double t) const {
        const Pt a{p1.x + t * (c0.x - p1.x), p1.y + t * (c0.y - p1.y)};
        const Pt b{p1.x + 2 * t * (c0.x - p1.x) + t * t * (c1.x - 2 * c0.x + p1.x),
                   p1.y + 2 * t * (c0.y - p1.y) + t * t * (c1.y - 2 * c0.y + p1.y)};
        return {p1, a, b, at(t)};
    }
    // True when no point of the stretch B((0, t]) reaches r from q: its control points lie
    // in the closed disc, all but P1 strictly inside.
    bool restWithin(double t, Pt q, double r) const {
        const double r2 = r * r;
        if (dist2(p1, q) > r2) return false;
        const std::array<Pt, 4> s = stretch(t);
        return dist2(s[1], q) < r2 && dist2(s[2], q) < r2 && dist2(s[3], q) < r2;
    }
    // An upper bound of the evaluations of a walk that ends within endGap of P1: every point
    // B(t) lies within 3 t M of P1 (M the farthest control point), and reaching t takes about
    // 50 / t evaluations.
    double walkEvaluations(double endGap) const {
        const double m = std::sqrt(std::max({dist2(c0, p1), dist2(c1, p1), dist2(p2, p1)}));
        return 100 + 150 * m / std::max(endGap, 1e-9);
    }
};

// True when all the points lie beyond one side of the rectangle (and so does their hull).
bool allBeyond(const std::array<Pt, 4>& q, const QRectF& r) {
    auto all = [&](auto test) { return std::all_of(q.begin(), q.end(), test); };
    return all([&](Pt p) { return p.x < r.left(); }) ||
           all([&](Pt p) { return p.x > r.right(); }) || all([&](Pt p) { return p.y < r.top(); }) ||
           all([&](Pt p) { return p.y > r.bottom(); });
}

} // namespace

namespace {

// The walk of circleArrowDots, its dots appended to `dots` (emptied first).
void walkCircleArrowDots(const shapeClass& o, double scale, const QRect* reach, bool* cut,
                         std::vector<QPoint>& dots) {
    dots.clear();
    const double spacing = kDotSpacing * scale, endGap = kEndGap * scale;
    const Cubic curve{{double(o.x1), double(o.y1)},
                      {double(o.c0x), double(o.c0y)},
                      {double(o.c1x), double(o.c1y)},
                      {double(o.x2), double(o.y2)}};
    if (cut) *cut = false;
    // A long walk stops where the rest of the curve can no longer reach the surface.
    const bool bounded = reach && curve.walkEvaluations(endGap) > kWholeWalkEvaluations;
    const QRectF seen = reach ? QRectF(*reach) : QRectF();
    auto restUnseen = [&](double t) {
        if (!bounded || !allBeyond(curve.stretch(t), seen)) return false;
        if (cut) *cut = true;
        return true;
    };
    if (restUnseen(1.0)) return;
    double L = 1.0;
    Pt current{0, 0};
    Pt reference = curve.p2;
    std::int64_t steps = 0;
    while (dist2(current, curve.p1) > endGap * endGap) {
        while (dist2(reference, current) < spacing * spacing) {
            // The rest of the curve can no longer reach the spacing: the walk is over.
            if (++steps > kMaxWalkSteps || curve.restWithin(1 / L, reference, spacing)) return;
            if (bounded && steps % 32 == 0 && restUnseen(1 / L)) return;
            current = curve.at(1 / L);
            L += L <= 2 ? 0.01 : 0.02;
        }
        reference = current;
        const QPoint dot(toInt32(current.x), toInt32(current.y));
        if (current.x != 0 && current.y != 0) dots.push_back(dot);
    }
}

} // namespace

std::vector<QPoint> circleArrowDots(const shapeClass& o, double scale, const QRect* reach,
                                    bool* cut) {
    std::vector<QPoint> dots;
    walkCircleArrowDots(o, scale, reach, cut, dots);
    return dots;
}

namespace {

// What the walk gave, kept on the object until its curve, the scale or the surface change:
// the dots that can reach the surface, and of all dots their number, the middle one and
// the second one.
struct CircleDotsCache : PaintCache {
    std::array<std::int32_t, 8> curve{};
    double scale = 0;
    QRect reach;
    std::vector<QPoint> visible;
    std::size_t count = 0;
    QPoint middle;
    QPoint second;
};

const CircleDotsCache& cachedCircleArrowDots(shapeClass& o, double scale, const QRect& reach) {
    const std::array<std::int32_t, 8> curve{o.x1, o.y1, o.c0x, o.c0y, o.c1x, o.c1y, o.x2, o.y2};
    auto* cache = dynamic_cast<CircleDotsCache*>(o.paintCache.get());
    if (cache && cache->curve == curve && cache->scale == scale && cache->reach == reach)
        return *cache;
    auto fresh = std::make_shared<CircleDotsCache>();
    fresh->curve = curve;
    fresh->scale = scale;
    fresh->reach = reach;
    bool cut = false;
    // One list for every walk of the thread: a first paint of many arrows makes no list per
    // arrow. A long one is not kept.
    static thread_local std::vector<QPoint> dots;
    walkCircleArrowDots(o, scale, &reach, &cut, dots);
    // A walk cut short where the curve leaves the surface for good counts the dots it placed.
    fresh->count = dots.size();
    const std::int32_t cot = std::min(Round(dots.size() / 2.0), std::int32_t(dots.size()));
    fresh->middle = cot >= 1 ? dots[std::size_t(cot - 1)] : QPoint(o.x2, o.y2);
    if (dots.size() >= 2) fresh->second = dots[1];
    for (const QPoint& p : dots)
        if (inReach(reach, p)) fresh->visible.push_back(p);
    if (dots.capacity() > (std::size_t(1) << 16)) std::vector<QPoint>().swap(dots);
    cache = fresh.get();
    o.paintCache = std::move(fresh);
    return *cache;
}

} // namespace

void paintCircleArrow(shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
    GraphicsStateGuard keep(g);
    // A print copy is drawn at the page scale, like every other kind, so the paper shows
    // what the screen shows.
    const double scale = ctx.printCopy(o) ? ctx.printmultx : 1.0;
    const double size = kDotSize * scale;
    OvalShape ring(size, size);
    ring.borderColor = o.borderclr;
    ring.borderWidth = scale;
    ring.border = o.borderop;
    ring.fillColor = o.fillclr;
    ring.fill = 0;
    // Only what can reach the surface is drawn: dots, ring and white dots within their size
    // of it, the head within its length.
    const int m = toInt32(size + scale) + 2;
    const QRect reach = markReach(g, ctx, m);
    const QRect headReach = markReach(g, ctx, toInt32(kHeadReach * scale));
    if (reach.contains(o.x1, o.y1)) g.drawObject(ring, o.x1, o.y1);

    const CircleDotsCache& dots = cachedCircleArrowDots(o, scale, reach);
    OvalShape dot(size, size);
    dot.borderColor = o.borderclr;
    dot.borderWidth = 0;
    dot.border = 0;
    dot.fillColor = o.fillclr;
    dot.fill = o.fillop;
    std::vector<Graphics::PlacedObject> placed;
    placed.reserve(dots.visible.size());
    for (const QPoint& p : dots.visible)
        placed.push_back({&dot, double(p.x()), double(p.y())});
    g.drawObjects(placed);

    // The hover target is the middle dot (P2 when there is none).
    o.cot = std::min(Round(dots.count / 2.0), std::int32_t(dots.count));
    o.cotx = dots.middle.x();
    o.coty = dots.middle.y();

    OvalShape white(size, size);
    white.fill = 100;
    white.fillColor = Color(255, 255, 255);
    white.borderColor = Color(255, 255, 255);
    if (reach.contains(o.x2, o.y2)) g.drawObject(white, o.x2, o.y2);
    if (dots.count >= 2 && reach.contains(dots.second))
        g.drawObject(white, dots.second.x(), dots.second.y());

    double angle = 0;
    if (headReach.contains(o.x2, o.y2))
        drawArrowHead(g, HeadKind::circleDotted, o, o.fillclr, o.fillop, ctx, angle);
}

void CIRCLEarrowclass::Event_paint(Graphics& g) {
    paintCircleArrow(*this, g, PathPaintContext::current());
}

} // namespace dy
