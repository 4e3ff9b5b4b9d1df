#pragma once
// What alignment, distribution and stacking order share: who takes part, and group ids as
// hash keys.
#include "platform/Failures.h"
#include "platform/SlotList.h"
#include "shapes/shapeClass.h"

#include <bit>
#include <cstdint>
#include <unordered_map>

namespace dy {

// Selected and unlocked: an object the arrangement commands move.
inline bool isMovable(const shapeClass& o) {
    return o.selected && !o.locked;
}

// Objects without group ids belong to no group (slot 0 is no id).
inline bool hasGroup(const shapeClass& o) {
    return !o.grouplist.isEmpty();
}

inline double outermostGroupId(const shapeClass& o) {
    return o.grouplist[o.grouplist.ubound()];
}

// A cheap hash of a group id's bits (ids compare as doubles: 0.0 and -0.0 never occur as
// ids, and NaN never equals anything).
struct GroupIdHash {
    std::size_t operator()(double id) const noexcept {
        std::uint64_t h = std::bit_cast<std::uint64_t>(id);
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }
};

template <typename T> using ByGroupId = std::unordered_map<double, T, GroupIdHash>;

} // namespace dy
