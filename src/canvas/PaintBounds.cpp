#include "canvas/PaintBounds.h"

#include "shapes/ObjectKind.h"
#include "shapes/shapeClass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dy {

namespace {

// Room around the geometry for what is drawn beside it: pictures of a fixed size at the
// box's corner, labels, handles and targets, arrow heads, dots and bars (all grow with the
// pen) and outlines (with the border width).
constexpr double kBoxMargin = 48;
constexpr double kPathMargin = 64;
constexpr double kPathMarginPerPen = 8;

struct Extent {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    void add(double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

bool usesEndPoints(std::int32_t code) {
    return isPathKind(code) || code == ObjectKind::straightArrow || code == ObjectKind::line;
}

} // namespace

std::optional<QRect> screenPaintBounds(const shapeClass& o) {
    const std::int32_t code = o.kindCode();
    if (code == ObjectKind::polygon || code == ObjectKind::text) return std::nullopt;
    if (o.selected && !o.grouplist.isEmpty()) return std::nullopt;
    if (!std::isfinite(o.rotatradians) || !std::isfinite(o.borderwdth)) return std::nullopt;

    Extent e;
    // The box, turned about its centre.
    const double w = o.width, h = o.height;
    const double cx = o.left + w / 2.0, cy = o.top + h / 2.0;
    const double c = std::abs(std::cos(o.rotatradians)), s = std::abs(std::sin(o.rotatradians));
    const double hw = (std::abs(w) * c + std::abs(h) * s) / 2.0;
    const double hh = (std::abs(w) * s + std::abs(h) * c) / 2.0;
    e.add(cx - hw, cy - hh);
    e.add(cx + hw, cy + hh);
    e.add(o.left, o.top); // figures draw their pictures at the box's corner
    double margin = kBoxMargin + std::abs(o.borderwdth);
    if (usesEndPoints(code)) {
        e.add(o.x1, o.y1);
        e.add(o.x2, o.y2);
        if (isPathKind(code)) {
            // A Bezier curve lies inside the hull of its control points.
            e.add(o.c0x, o.c0y);
            e.add(o.c1x, o.c1y);
        }
        margin = std::max(margin, kPathMargin + kPathMarginPerPen * o.getLineSize());
    }
    const auto clampInt = [](double v) {
        return int(std::clamp(v, double(INT32_MIN / 2), double(INT32_MAX / 2)));
    };
    return QRect(
        QPoint(clampInt(std::floor(e.left - margin)), clampInt(std::floor(e.top - margin))),
        QPoint(clampInt(std::ceil(e.right + margin)), clampInt(std::ceil(e.bottom + margin))));
}

bool whollyOffSurface(const shapeClass& object, int surfaceWidth, int surfaceHeight) {
    const std::optional<QRect> bounds = screenPaintBounds(object);
    if (!bounds) return false;
    return !bounds->intersects(QRect(0, 0, surfaceWidth, surfaceHeight));
}

} // namespace dy
