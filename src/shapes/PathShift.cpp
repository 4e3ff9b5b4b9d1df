#include "shapes/PathShift.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <limits>

namespace dy {

namespace {

// The curved arrow, curved line and pressure line sample with this gap and spacing.
constexpr std::int32_t kCurveSampleSpacing = 5;

// Where a field was before a move by d (wrapping like wrappingAdd).
std::int32_t before(std::int32_t v, std::int32_t d) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) - static_cast<std::uint32_t>(d));
}

bool withinOfOrigin(std::int32_t x, std::int32_t y, double reach) {
    return double(x) * x + double(y) * y <= reach * reach;
}

// Whether every sample from `first` on stays at 1 or more along an axis before and after a
// move by d. Samples are truncated towards zero, so only there is a moved sample the one a
// fresh walk takes (a sample of 0 stands for a point anywhere between -1 and 1).
bool staysPositive(const SlotList<std::int32_t>& samples, int first, std::int32_t d) {
    std::int32_t least = std::numeric_limits<std::int32_t>::max();
    for (int i = first; i <= samples.ubound(); ++i)
        least = std::min(least, samples[i]);
    return least >= 1 && std::int64_t(least) + d >= 1;
}

} // namespace

void shiftPathSamples(shapeClass& o, std::int32_t dx, std::int32_t dy) {
    if (dx == 0 && dy == 0) return;
    if (!o.countx.isEmpty()) {
        const std::int32_t oldX1 = before(o.x1, dx), oldY1 = before(o.y1, dy);
        const std::int32_t oldX2 = before(o.x2, dx), oldY2 = before(o.y2, dy);
        // The walk's start at the origin is followed by the end point itself.
        const bool originFirst = o.countx.ubound() >= 2 && o.county.ubound() >= 2 &&
                                 o.countx[1] == 0 && o.county[1] == 0 && o.countx[2] == oldX2 &&
                                 o.county[2] == oldY2;
        const int first = originFirst ? 2 : 1;
        // Whether the walk starts at the origin depends on the end point's distance from
        // it (at least the spacing), whether it samples at all on the start point's (more
        // than the gap); both are at most this far (one more for rounding).
        const double reach = std::max({kCurveSampleSpacing, o.interval, o.endgap}) + 1.0;
        const bool nearOrigin =
            withinOfOrigin(oldX1, oldY1, reach) || withinOfOrigin(oldX2, oldY2, reach) ||
            withinOfOrigin(o.x1, o.y1, reach) || withinOfOrigin(o.x2, o.y2, reach);
        if (nearOrigin || !staysPositive(o.countx, first, dx) ||
            !staysPositive(o.county, first, dy)) {
            o.countx.clear();
            o.county.clear();
            o.cot = 0;
            o.cotx = o.x2;
            o.coty = o.y2;
            return;
        }
        for (int i = first; i <= o.countx.ubound(); ++i)
            o.countx[i] = wrappingAdd(o.countx[i], dx);
        for (int i = first; i <= o.county.ubound(); ++i)
            o.county[i] = wrappingAdd(o.county[i], dy);
    }
    // The middle sample is never the walk's start; without samples it is the end point.
    o.cotx = wrappingAdd(o.cotx, dx);
    o.coty = wrappingAdd(o.coty, dy);
}

} // namespace dy
