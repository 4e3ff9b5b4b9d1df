#include "platform/PathCut.h"

#include "platform/PartitionPoint.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace dy {

namespace {

using i64 = std::int64_t;

constexpr i64 kUnit = 64;         // the raster engine's fixed point: 1/64 pixel
constexpr i64 kMargin = 4;        // pixels kept around the device
constexpr double kReach = 256;    // paths reaching less far beyond the device are filled whole
constexpr double kCutReach = 1e12; // pixels; beyond this a path is filled whole

__extension__ typedef __int128 Wide; // products of two coordinates

struct Pt {
    i64 x, y;
};

// One side of the kept box: points with the coordinate on the kept side of `limit` stay.
struct Side {
    bool vertical; // compares y
    i64 limit;
    bool keepLess;
    bool keeps(i64 c) const { return keepLess ? c <= limit : c >= limit; }
    bool keeps(const Pt& p) const { return keeps(vertical ? p.y : p.x); }
};

// Whether a cut at p, on the edge from p towards `kept` (direction dx, dy), is outside the
// side. Against the left and right sides the whole row of pixels that holds p must lie
// outside up to where the edge leaves it towards the kept end: the engine splits an edge
// into cells within a row along the row's own chord, which a cut inside the row would
// change. Rows above and below the device are dropped whole.
bool cutsOutside(const Pt& p, i64 dx, i64 dy, const Pt& kept, const Side& side) {
    if (side.vertical || dy == 0) return !side.keeps(p);
    const bool down = kept.y > p.y;
    const i64 row = p.y >= 0 ? p.y / kUnit : -((-p.y + kUnit - 1) / kUnit);
    const i64 boundary = (row + (down ? 1 : 0)) * kUnit;
    // The x where the edge meets that row boundary: p.x + (boundary - p.y) * dx / dy,
    // compared with the limit without dividing.
    const Wide num = Wide(p.x) * dy + Wide(boundary - p.y) * dx, lim = Wide(side.limit) * dy;
    const bool keeps = dy > 0 ? (side.keepLess ? num <= lim : num >= lim)
                              : (side.keepLess ? num >= lim : num <= lim);
    return !keeps && !side.keeps(p);
}

// The point of a -> b, on the grid and exactly on the edge, that is outside the side and
// nearest the kept part: the last such point before b when a is cut, else the first one
// after a. The edge's grid points are a + k (b - a) / g, k = 0 .. g, g the gcd of its
// extents; along the edge the test above changes once.
Pt cutPoint(const Pt& a, const Pt& b, const Side& side, bool aKept) {
    const i64 dx = b.x - a.x, dy = b.y - a.y;
    const i64 g = std::gcd(dx, dy); // > 0: a and b differ
    const i64 sx = dx / g, sy = dy / g;
    const auto at = [&](i64 k) { return Pt{a.x + k * sx, a.y + k * sy}; };
    const Pt& kept = aKept ? a : b;
    const auto outside = [&](i64 k) { return cutsOutside(at(k), dx, dy, kept, side); };
    // Points 1 .. g - 1 are searched; b (when a is kept) or a (else) is outside.
    if (aKept) return at(partitionPoint(1, g, [&](i64 k) { return !outside(k); }));
    return at(partitionPoint(1, g, outside) - 1);
}

// One pass of Sutherland-Hodgman against a side, with the cut points above: what is cut
// away, closed by the straight link between the cut points, lies wholly outside the side,
// so it winds around no point that the side keeps.
std::vector<Pt> cutRing(const std::vector<Pt>& ring, const Side& side) {
    std::vector<Pt> out;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& a = ring[i];
        const Pt& b = ring[(i + 1) % n];
        const bool aIn = side.keeps(a), bIn = side.keeps(b);
        if (aIn && bIn) {
            out.push_back(b);
        } else if (aIn) {
            out.push_back(cutPoint(a, b, side, true));
        } else if (bIn) {
            out.push_back(cutPoint(a, b, side, false));
            out.push_back(b);
        }
    }
    return out;
}

} // namespace

bool fillCutToDevice(QPainter& p, const QPainterPath& path, const QBrush& brush) {
    QPaintDevice* device = p.device();
    if (!device || !p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster ||
        brush.style() != Qt::SolidPattern)
        return false;
    const QTransform m = p.combinedTransform();
    if (m.type() >= QTransform::TxProject || m != p.worldTransform()) return false;
    const QRectF bounds = m.mapRect(path.controlPointRect());
    const QRectF near =
        QRectF(0, 0, device->width(), device->height()).adjusted(-kReach, -kReach, kReach, kReach);
    if (near.contains(bounds) || !bounds.isValid()) return false;
    if (!(std::max({-bounds.left(), bounds.right(), -bounds.top(), bounds.bottom()}) < kCutReach))
        return false;

    // The rings as the raster engine takes them: device points rounded to its grid.
    std::vector<std::vector<Pt>> rings;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isCurveTo()) return false;
        if (e.isMoveTo() || rings.empty()) rings.emplace_back();
        const QPointF d = m.map(QPointF(e.x, e.y));
        rings.back().push_back(Pt{qRound64(d.x() * kUnit), qRound64(d.y() * kUnit)});
    }
    const i64 w = device->width(), h = device->height();
    const Side sides[] = {{false, -kMargin * kUnit, false},
                          {false, (w + kMargin) * kUnit, true},
                          {true, -kMargin * kUnit, false},
                          {true, (h + kMargin) * kUnit, true}};
    QPainterPath cut;
    cut.setFillRule(path.fillRule());
    for (std::vector<Pt>& ring : rings) {
        // A repeated point adds no edge (and would give no grid direction).
        ring.erase(std::unique(ring.begin(), ring.end(),
                               [](const Pt& a, const Pt& b) { return a.x == b.x && a.y == b.y; }),
                   ring.end());
        while (ring.size() > 1 && ring.back().x == ring.front().x &&
               ring.back().y == ring.front().y)
            ring.pop_back();
        for (const Side& side : sides) {
            if (ring.size() < 3) break;
            ring = cutRing(ring, side);
        }
        if (ring.size() < 3) continue;
        cut.moveTo(double(ring[0].x) / kUnit, double(ring[0].y) / kUnit);
        for (std::size_t k = 1; k < ring.size(); ++k)
            cut.lineTo(double(ring[k].x) / kUnit, double(ring[k].y) / kUnit);
        cut.closeSubpath();
    }
    if (!cut.isEmpty()) {
        p.save();
        p.resetTransform();
        p.fillPath(cut, brush);
        p.restore();
    }
    return true;
}

} // namespace dy
