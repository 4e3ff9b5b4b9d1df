// Duplicate: copies of the selected objects and of their selected groups, 4 pixels right
// and down, on top of the stack.
#include "canvas/drawCanvasClass.h"

#include "canvas/AxisShift.h"
#include "canvas/GroupBoxes.h"
#include "canvas/ObjectFactory.h"
#include "platform/Failures.h"
#include "platform/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace dy {

namespace {

constexpr std::int32_t kOffset = 4;

// The copy of one object: every field of its source, set off, selected, outside every
// group (the caller adds the new ids), with no samples, hover or handle state.
ShapePtr copyOf(const shapeClass& source) {
    ShapePtr copy = createObjectOfKind(source.kindCode());
    copy->copyFieldsFrom(source);
    // Set off as far as the working area allows (AxisShift.h).
    const std::int32_t ox = keptMove(source, Axis::X, kOffset),
                       oy = keptMove(source, Axis::Y, kOffset);
    copy->left += ox;
    copy->top += oy;
    copy->x1 += ox;
    copy->y1 += oy;
    copy->x2 += ox;
    copy->y2 += oy;
    if (source.parametric) {
        copy->c0x += ox;
        copy->c1x += ox;
        copy->c0y += oy;
        copy->c1y += oy;
        copy->cotx += ox;
        copy->coty += oy;
        copy->orderchanged = false;
    }
    copy->cot = 0;
    copy->countx.clear();
    copy->county.clear();
    copy->grouplist.clear();
    copy->selected = true;
    copy->targeted = false;
    copy->isprintobject = false;
    copy->theHandle = 0;
    copy->draggingHandle = false;
    return copy;
}

} // namespace

void drawCanvasClass::duplicateselection() {
    // The objects to copy, bottom first, and the ids they carry.
    std::vector<int> sources;
    GroupIdSet carriedBySources;
    for (int i = 1; i <= objectCount(); ++i) {
        const shapeClass& o = *checkNotNil(objectList[i]);
        if (!o.selected || o.locked) continue;
        sources.push_back(i);
        for (double id : o.grouplist)
            carriedBySources.insert(id);
    }

    // The groups to copy: selected, unlocked, and with a member among the sources. Each
    // copied record maps its old id to its new one, with its place among the copied groups
    // (the order a copy lists them in).
    struct NewId {
        double old;
        int order;
        double id;
    };
    std::vector<NewId> newIds;
    const int oldGroupCount = grouplist.ubound();
    GroupIdSet used;
    for (int j = 1; j <= oldGroupCount; ++j) {
        Groupclass& old = *checkNotNil(grouplist[j]);
        if (!old.selected || old.locked || !carriedBySources.count(old.name)) continue;
        if (newIds.empty()) used = groupIdsInUse();
        old.selected = false;
        auto record = std::make_shared<Groupclass>();
        record->groupleft = old.groupleft + kOffset;
        record->grouptop = old.grouptop + kOffset;
        record->groupwidth = old.groupwidth;
        record->groupheight = old.groupheight;
        record->locked = old.locked;
        record->selected = true;
        // Scanning on from the last id given out gives the same id as from the clock's value.
        double candidate = std::floor(tickClock().microseconds());
        if (!newIds.empty() && candidate < newIds.back().id) candidate = newIds.back().id;
        record->name = nextFreeGroupId(candidate, used);
        used.insert(record->name);
        newIds.push_back({old.name, static_cast<int>(newIds.size()), record->name});
        grouplist.append(std::move(record));
    }
    const auto byOld = [](const NewId& a, const NewId& b) { return a.old < b.old; };
    std::stable_sort(newIds.begin(), newIds.end(), byOld);

    // The last source copied, or a plain object in no list when none is.
    currentObject = sources.empty() ? std::make_shared<shapeClass>() : objectList[sources.back()];
    std::vector<NewId> ids;
    for (int i : sources) {
        shapeClass& source = *objectList[i];
        ShapePtr copy = copyOf(source);
        if (!newIds.empty()) {
            // The new ids of the copied groups the source belongs to, in the groups' order.
            ids.clear();
            for (int k = 1; k <= source.grouplist.ubound(); ++k) {
                const double id = source.grouplist[k];
                bool seen = false;
                for (int m = 1; m < k && !seen; ++m)
                    seen = source.grouplist[m] == id;
                if (seen) continue;
                const auto [from, to] =
                    std::equal_range(newIds.begin(), newIds.end(), NewId{id, 0, 0}, byOld);
                ids.insert(ids.end(), from, to);
            }
            std::sort(ids.begin(), ids.end(),
                      [](const NewId& a, const NewId& b) { return a.order < b.order; });
            for (const NewId& n : ids)
                copy->grouplist.append(n.id);
        }
        source.selected = false;
        objectList.append(std::move(copy));
    }
    // A copied record holds only the copied members.
    if (!newIds.empty()) fitGroupBoxes(*this);
    redraw();
}

} // namespace dy
