// A group record's box is the bounding box of the objects that carry its id, at any depth.
#include "canvas/GroupBoxes.h"

#include "canvas/ArrangeSupport.h"
#include "canvas/drawCanvasClass.h"

#include <algorithm>

namespace dy {

// Each object adds its box to every id it carries, so a member of a nested group widens both the
// inner and the outer record. Each record whose name matches gets the union, duplicates of a name
// included.
void fitGroupBoxes(drawCanvasClass& canvas) {
    if (canvas.grouplist.isEmpty()) return;
    struct Bounds {
        std::int32_t left, top, right, bottom;
    };
    ByGroupId<Bounds> bounds;
    for (const ShapePtr& p : canvas.objectList) {
        const shapeClass& o = *checkNotNil(p);
        const Bounds box{o.left, o.top, o.left + o.width, o.top + o.height};
        for (double id : o.grouplist) {
            // The first member seeds its id's box and later ones only widen it. For example,
            // members at (10,10) sized 20x20 and at (50,0) sized 10x10 give left 10, top 0, right
            // 60 and bottom 30, so width 50 and height 30.
            auto [it, added] = bounds.emplace(id, box);
            if (added) continue;
            Bounds& b = it->second;
            b.left = std::min(b.left, box.left);
            b.top = std::min(b.top, box.top);
            b.right = std::max(b.right, box.right);
            b.bottom = std::max(b.bottom, box.bottom);
        }
    }
    for (const GroupPtr& p : canvas.grouplist) {
        Groupclass& g = *checkNotNil(p);
        auto it = bounds.find(g.name);
        if (it == bounds.end()) continue; // no members: the box stays where it was put
        const Bounds& b = it->second;
        g.groupleft = b.left;
        g.grouptop = b.top;
        g.groupwidth = b.right - b.left;
        g.groupheight = b.bottom - b.top;
    }
}

std::vector<std::int32_t> groupBoxes(const SlotList<GroupPtr>& records) {
    std::vector<std::int32_t> boxes;
    boxes.reserve(static_cast<size_t>(records.ubound()) * 4);
    for (const GroupPtr& p : records) {
        const Groupclass& g = *checkNotNil(p);
        // Four values per record in a flat vector. Two snapshots compare element by element, so a
        // change in the record order also counts as a difference.
        boxes.insert(boxes.end(), {g.groupleft, g.grouptop, g.groupwidth, g.groupheight});
    }
    return boxes;
}

} // namespace dy
