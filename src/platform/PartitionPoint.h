#pragma once
// Binary search over a run of whole numbers.
#include <cstdint>

namespace dy {

// The first k in [lo, hi) for which `before(k)` is false, where `before` holds on a leading
// part of the run and nowhere after it; hi when it holds throughout (lo when the run is
// empty). Each k asked about lies in [lo, hi).
template <typename Pred>
std::int64_t partitionPoint(std::int64_t lo, std::int64_t hi, Pred before) {
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (before(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

} // namespace dy
