#include "canvas/MarkerPlace.h"

#include "canvas/CanvasPipeline.h"

#include <algorithm>

namespace dy {

namespace {
constexpr int kMarkerSize = 16;
constexpr int kStep = 20; // between columns and between rows
constexpr int kFirstTop = 300;
constexpr int kFirstColumnMarkers = 25;
// Rows of a column whose every marker lies inside the canvas.
constexpr int kColumnMarkers = (kCanvasHeight - kMarkerSize - kFirstTop) / kStep + 1;
// Rows above the first marker, for counts below 0.
constexpr int kRowsAbove = kFirstTop / kStep;
// Columns whose markers lie inside the canvas: column j at x = 20j - 5.
constexpr int kColumns = (kCanvasWidth - kMarkerSize + 5) / kStep;

std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    const std::int64_t m = a % b;
    return m < 0 ? m + b : m;
}
} // namespace

QPoint newMarkerPlace(std::int32_t k, std::int32_t lists, std::int32_t c) {
    std::int64_t block = 0, row = c;
    if (c >= kFirstColumnMarkers || c < -kRowsAbove) {
        // Further markers, counted from 0 up or down, fill further columns from the top.
        const std::int64_t further =
            c >= 0 ? std::int64_t(c) - kFirstColumnMarkers : -std::int64_t(c) - kRowsAbove - 1;
        block = 1 + further / kColumnMarkers;
        row = further % kColumnMarkers;
    }
    const std::int64_t perBlock = std::max<std::int64_t>({lists, k, 1});
    const std::int64_t column = floorMod(std::int64_t(k) - 1 + block * perBlock, kColumns) + 1;
    return QPoint(int(kStep * column - 5), int(kFirstTop + kStep * row));
}

} // namespace dy
