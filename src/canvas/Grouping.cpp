// Making and taking apart groups: the grouping rule, a new group over the selection, one
// level of ungrouping, and dropping records that lost their members.
#include "canvas/drawCanvasClass.h"

#include "canvas/GroupBoxes.h"
#include "platform/Failures.h"

#include <algorithm>
#include <optional>

namespace dy {

namespace {

bool isCandidate(const shapeClass& o) {
    return o.selected && !o.locked;
}

bool isLoose(const shapeClass& o) {
    return o.grouplist.isEmpty();
}

double outermostId(const shapeClass& o) {
    return o.grouplist[o.grouplist.ubound()];
}

} // namespace

bool drawCanvasClass::okaytogroup() const {
    int loose = 0;
    bool anyGrouped = false;
    std::optional<double> firstOuter;
    for (int i = objectCount(); i >= 1; --i) {
        const shapeClass& o = *checkNotNil(objectList[i]);
        if (!isCandidate(o)) continue;
        if (isLoose(o)) {
            ++loose;
        } else {
            anyGrouped = true;
            const double outer = outermostId(o);
            if (!firstOuter)
                firstOuter = outer;
            else if (*firstOuter != outer)
                return true; // two outermost groups
        }
        if (loose >= 2) return true;
        if (loose >= 1 && anyGrouped) return true;
    }
    return false;
}

void drawCanvasClass::appendAlignedGroupRecord(double id) {
    auto record = std::make_shared<Groupclass>();
    record->name = id;
    record->groupleft = alignleft;
    record->grouptop = aligntop;
    record->groupwidth = alignright - alignleft;
    record->groupheight = alignbottom - aligntop;
    record->selected = true;
    grouplist.append(record);
}

bool drawCanvasClass::Addgroup(double id) {
    if (objectCount() == 0) return false;
    if (!okaytogroup()) return false;

    // The bounding box of the candidates; there are at least two of them here.
    bool first = true;
    for (int i = objectCount(); i >= 1; --i) {
        const shapeClass& o = *checkNotNil(objectList[i]);
        if (!isCandidate(o)) continue;
        const std::int32_t right = o.left + o.width, bottom = o.top + o.height;
        if (first) {
            alignleft = o.left;
            aligntop = o.top;
            alignright = right;
            alignbottom = bottom;
            first = false;
            continue;
        }
        alignleft = std::min(alignleft, o.left);
        aligntop = std::min(aligntop, o.top);
        alignright = std::max(alignright, right);
        alignbottom = std::max(alignbottom, bottom);
    }

    appendAlignedGroupRecord(id);

    for (int i = objectCount(); i >= 1; --i) {
        shapeClass& o = *objectList[i];
        if (isCandidate(o)) o.grouplist.append(id);
    }
    redraw();
    return true;
}

bool drawCanvasClass::ungroupselection() {
    bool anySelectedRecord = false;
    for (const GroupPtr& g : grouplist)
        if (checkNotNil(g)->selected) anySelectedRecord = true;
    if (!anySelectedRecord) return false;

    GroupIdSet left; // the outermost ids the participants left
    for (int i = objectCount(); i >= 1; --i) {
        shapeClass& o = *checkNotNil(objectList[i]);
        if (!isCandidate(o) || isLoose(o)) continue;
        left.insert(outermostId(o));
        o.grouplist.remove(o.grouplist.ubound());
    }
    if (!left.empty()) {
        // A record goes only when nobody carries its id any more: a locked or unselected
        // member keeps its group, and so does the record.
        GroupIdSet carried;
        for (const ShapePtr& o : objectList)
            for (double id : o->grouplist)
                if (left.count(id)) carried.insert(id);
        SlotList<GroupPtr> kept;
        for (GroupPtr& g : grouplist)
            if (!left.count(g->name) || carried.count(g->name)) kept.append(std::move(g));
        grouplist.swap(kept);
        if (!carried.empty()) fitGroupBoxes(*this); // a kept record shrinks to who stayed
        host().markDrawingChanged();
    }
    redraw();
    return true;
}

void drawCanvasClass::dropUncarriedGroups() {
    if (grouplist.isEmpty()) return;
    GroupIdSet carried;
    for (const ShapePtr& o : objectList)
        for (double id : checkNotNil(o)->grouplist)
            carried.insert(id);
    bool allCarried = true;
    for (const GroupPtr& g : grouplist)
        if (!carried.count(checkNotNil(g)->name)) allCarried = false;
    if (allCarried) return;
    SlotList<GroupPtr> kept;
    for (GroupPtr& g : grouplist)
        if (carried.count(g->name)) kept.append(std::move(g));
    grouplist.swap(kept);
}

} // namespace dy
