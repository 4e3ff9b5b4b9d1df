#pragma once
// What alignment, distribution and stacking order share: who takes part, and the members
// of each outermost group found in one pass.
#include "platform/Failures.h"
#include "platform/SlotList.h"
#include "shapes/shapeClass.h"

#include <unordered_map>
#include <vector>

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

// The indices (ascending) of the objects whose outermost group is each id.
inline std::unordered_map<double, std::vector<int>>
membersByOutermostId(const SlotList<ShapePtr>& objects) {
    std::unordered_map<double, std::vector<int>> members;
    for (int i = 1; i <= objects.ubound(); ++i) {
        const shapeClass& o = *checkNotNil(objects[i]);
        if (hasGroup(o)) members[outermostGroupId(o)].push_back(i);
    }
    return members;
}

} // namespace dy
