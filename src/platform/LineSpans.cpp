#include "platform/LineSpans.h"

#include "platform/PartitionPoint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace dy {

namespace {

using i64 = std::int64_t;
__extension__ typedef __int128 Wide; // products of two path lengths

// The walk steps once along the major axis per point (the axis of the longer extent) and
// moves along the other when the error term says so; after k steps the minor offset is
// floor(k * minor / major + 1/2), which lets the walk start and stop anywhere.
struct Walk {
    i64 x1, y1;
    i64 dx, dy; // extents, both >= 0
    int sx, sy;
    bool xMajor;
    i64 steps() const { return xMajor ? dx : dy; }
    i64 minorAt(i64 k) const {
        const i64 major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
        if (major == 0) return 0;
        return i64((Wide(2) * k * minor + major) / (Wide(2) * major));
    }
    i64 xOffset(i64 k) const { return xMajor ? k : minorAt(k); }
    i64 yOffset(i64 k) const { return xMajor ? minorAt(k) : k; }
};

// The first step in [0, n] whose offset (never decreasing with the step) is at least t;
// n + 1 when there is none.
template <typename Offset> i64 firstReaching(i64 n, i64 t, Offset offset) {
    return partitionPoint(0, n + 1, [&](i64 k) { return offset(k) < t; });
}

// The steps whose offset from `start` along an axis walked in direction s lies within
// [lo, hi]: [first, last], empty when first > last.
template <typename Offset>
void stepsWithin(i64 n, i64 start, int s, i64 lo, i64 hi, Offset offset, i64& first, i64& last) {
    const i64 from = s > 0 ? lo - start : start - hi, to = s > 0 ? hi - start : start - lo;
    first = std::max(first, firstReaching(n, from, offset));
    last = std::min(last, firstReaching(n, to + 1, offset) - 1);
}

} // namespace

std::vector<QRect> lineSpans(int x1, int y1, int x2, int y2, int pw, int ph, int width,
                             int height) {
    std::vector<QRect> rects;
    pw = std::max(1, pw);
    ph = std::max(1, ph);
    if (width <= 0 || height <= 0) return rects;
    Walk w{x1,
           y1,
           std::abs(i64(x2) - x1),
           std::abs(i64(y2) - y1),
           x1 < x2 ? 1 : -1,
           y1 < y2 ? 1 : -1,
           false};
    w.xMajor = w.dx >= w.dy;
    // A path point whose pen reaches the surface lies in x 1-pw .. width-1, y 1-ph .. height-1;
    // along the walk both coordinates move one way, so those points are one run of steps.
    const i64 n = w.steps();
    i64 first = 0, last = n;
    stepsWithin(
        n, x1, w.sx, 1 - i64(pw), width - 1, [&](i64 k) { return w.xOffset(k); }, first, last);
    stepsWithin(
        n, y1, w.sy, 1 - i64(ph), height - 1, [&](i64 k) { return w.yOffset(k); }, first, last);
    if (first > last) return rects;

    // Walk the run, the error term taken up where the run starts.
    i64 nx = w.xOffset(first), ny = w.yOffset(first);
    i64 err = i64(Wide(w.dx) - w.dy + Wide(ny) * w.dx - Wide(nx) * w.dy);
    i64 x = x1 + w.sx * nx, y = y1 + w.sy * ny;
    const i64 yFirst = y, yLast = y1 + w.sy * w.yOffset(last);
    const i64 top = std::min(yFirst, yLast);
    const i64 pathRows = std::abs(yLast - yFirst) + 1;
    std::vector<i64> rowMin(std::size_t(pathRows), std::numeric_limits<i64>::max()),
        rowMax(std::size_t(pathRows), std::numeric_limits<i64>::min());
    for (i64 k = first;; ++k) {
        const std::size_t r = std::size_t(y - top);
        rowMin[r] = std::min(rowMin[r], x);
        rowMax[r] = std::max(rowMax[r], x);
        if (k == last) break;
        const i64 e2 = 2 * err;
        if (e2 >= -w.dy) {
            err -= w.dy;
            x += w.sx;
        }
        if (e2 <= w.dx) {
            err += w.dx;
            y += w.sy;
        }
    }

    // Pixel row top + r is covered by the pen at the path rows r - ph + 1 .. r; along a line
    // the row spans move one way, so the window's extremes lie at its two ends.
    i64 spanFrom = 0, spanTo = -1;
    const i64 rFirst = std::max<i64>(0, -top),
              rEnd = std::min<i64>(pathRows + ph - 1, height - top);
    i64 startRow = rFirst;
    rects.reserve(std::size_t(std::max<i64>(0, rEnd - rFirst))); // at most a span per row
    const auto flush = [&](i64 endRow) {
        if (spanTo >= spanFrom)
            rects.emplace_back(int(spanFrom), int(top + startRow), int(spanTo - spanFrom + 1),
                               int(endRow - startRow));
    };
    for (i64 r = rFirst; r < rEnd; ++r) {
        const i64 a = std::max<i64>(0, r - ph + 1), b = std::min(pathRows - 1, r);
        i64 from = std::min(rowMin[std::size_t(a)], rowMin[std::size_t(b)]);
        i64 to = std::max(rowMax[std::size_t(a)], rowMax[std::size_t(b)]) + pw - 1;
        from = std::max<i64>(from, 0);
        to = std::min<i64>(to, width - 1);
        if (from > to) from = 0, to = -1;
        if (from != spanFrom || to != spanTo) {
            flush(r);
            spanFrom = from;
            spanTo = to;
            startRow = r;
        }
    }
    flush(rEnd);
    return rects;
}

} // namespace dy
