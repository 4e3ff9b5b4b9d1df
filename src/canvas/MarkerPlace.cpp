#include "canvas/MarkerPlace.h"

#include "canvas/CanvasPipeline.h"
#include "canvas/drawCanvasClass.h"
#include "shapes/ObjectKind.h"

#include <algorithm>
#include <array>
#include <vector>

namespace dy {

namespace {
constexpr int kMarkerSize = 16;
constexpr int kStep = 20; // between columns and between rows
constexpr int kFirstTop = 300;
constexpr int kHomeBelow = 25;                // counts 0 to 24: y 300 to 780
constexpr int kHomeAbove = kFirstTop / kStep; // counts -1 to -15: y 280 to 0
// Columns whose markers lie inside the canvas: column j at x = 20j - 5.
constexpr int kColumns = (kCanvasWidth - kMarkerSize + 5) / kStep;
// Rows whose markers lie inside the canvas: row i at y = 20i.
constexpr int kRows = (kCanvasHeight - kMarkerSize) / kStep + 1;
constexpr int kFirstRowBelow = kFirstTop / kStep;

// A box in canvas pixels, right and bottom exclusive; wide enough for any stored object.
struct Box {
    std::int64_t left, top, right, bottom;
};

Box markerBox(std::int64_t x, std::int64_t y) {
    return {x, y, x + kMarkerSize, y + kMarkerSize};
}

Box objectBox(const shapeClass& o) {
    const std::int64_t x0 = o.left, x1 = x0 + o.width, y0 = o.top, y1 = y0 + o.height;
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

bool overlaps(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int slotX(int j) {
    return kStep * j - 5;
}
int slotY(int i) {
    return kStep * i;
}

// Slots covered by any of the boxes, column j (1-based) by row i at [j - 1][i].
using Covered = std::array<std::array<bool, kRows>, kColumns>;

Covered coveredSlots(const std::vector<Box>& boxes) {
    Covered covered{};
    for (const Box& b : boxes) {
        for (int j = 1; j <= kColumns; ++j) {
            if (b.right <= slotX(j) || b.left >= slotX(j) + kMarkerSize) continue;
            for (int i = 0; i < kRows; ++i)
                if (b.bottom > slotY(i) && b.top < slotY(i) + kMarkerSize) covered[j - 1][i] = true;
        }
    }
    return covered;
}
} // namespace

QPoint newMarkerPlace(const drawCanvasClass& canvas, std::int32_t k, std::int32_t c) {
    std::vector<Box> markers;
    for (const ShapePtr& o : canvas.objectList)
        if (o && o->kindCode() == ObjectKind::marker) markers.push_back(objectBox(*o));

    if (k >= 1 && k <= kColumns && c >= -kHomeAbove && c < kHomeBelow) {
        const QPoint home(slotX(k), kFirstTop + kStep * c);
        const Box box = markerBox(home.x(), home.y());
        if (std::none_of(markers.begin(), markers.end(),
                         [&](const Box& m) { return overlaps(m, box); }))
            return home;
    }

    const Covered covered = coveredSlots(markers);
    for (const auto& [from, to] : {std::pair{kFirstRowBelow, kRows}, {0, kFirstRowBelow}})
        for (int j = 1; j <= kColumns; ++j)
            for (int i = from; i < to; ++i)
                if (!covered[j - 1][i]) return QPoint(slotX(j), slotY(i));
    return QPoint(slotX(1), kFirstTop); // no free slot
}

} // namespace dy
