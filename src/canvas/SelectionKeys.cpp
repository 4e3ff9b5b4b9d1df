#include "canvas/SelectionKeys.h"

#include "canvas/AxisShift.h"
#include "canvas/GroupBoxes.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"
#include "shapes/PathShift.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace dy {
namespace {

// Removes the entries that `doomed` picks, in one pass from the top; the others keep their
// order.
template <typename T, typename Pred> int removeFromTop(SlotList<T>& list, Pred doomed) {
    SlotList<T> kept;
    int removed = 0;
    for (int i = list.ubound(); i >= 1; --i) {
        if (doomed(*checkNotNil(list[i])))
            ++removed;
        else
            kept.append(list[i]);
    }
    if (removed == 0) return 0;
    std::reverse(kept.begin(), kept.end());
    list.swap(kept);
    return removed;
}

// Drops the removed records' ids from the remaining objects, then the records that no
// remaining object carries.
void keepGroupsConsistent(drawCanvasClass& canvas, const std::set<double>& removedIds) {
    for (const ShapePtr& o : canvas.objectList) {
        SlotList<double>& ids = checkNotNil(o)->grouplist;
        for (int k = ids.ubound(); k >= 1; --k)
            if (removedIds.count(ids[k])) ids.remove(k);
    }
    canvas.dropUncarriedGroups();
    fitGroupBoxes(canvas);
}

} // namespace

bool removeSelectedUnlocked(drawCanvasClass& canvas) {
    auto doomedObject = [](const shapeClass& o) { return o.selected && !o.locked; };
    const int objects = removeFromTop(canvas.objectList, doomedObject);

    std::set<double> removedIds;
    const int groups = removeFromTop(canvas.grouplist, [&](const Groupclass& g) {
        const bool doomed = g.selected && !g.locked;
        if (doomed) removedIds.insert(g.name);
        return doomed;
    });
    if (objects == 0 && groups == 0) return false;
    keepGroupsConsistent(canvas, removedIds);
    return true;
}

bool nudgeSelection(drawCanvasClass& canvas, std::int32_t code) {
    std::int32_t dx = 0, dy = 0;
    switch (code) {
    case NudgeCode::Left:
        dx = -1;
        break;
    case NudgeCode::Right:
        dx = 1;
        break;
    case NudgeCode::Up:
        dy = -1;
        break;
    case NudgeCode::Down:
        dy = 1;
        break;
    default:
        return false;
    }
    // The selection moves together, as far as every part of it may go (AxisShift.h).
    const Axis axis = dx != 0 ? Axis::X : Axis::Y;
    const std::int32_t c = canvas.objectCount();
    const std::int32_t step = keptSelectionMove(canvas, axis, dx != 0 ? dx : dy);
    if (step == 0) return false;
    bool moved = false;
    for (std::int32_t i = 1; i <= c; ++i) {
        shapeClass& o = *checkNotNil(canvas.objectList[i]);
        if (!o.selected || o.locked) continue;
        moved = true;
        if (dy != 0) {
            o.top += dy;
            o.y1 += dy;
            o.y2 += dy;
            if (o.parametric) {
                o.c0y += dy;
                o.c1y += dy;
                shiftPathSamples(o, 0, dy);
            }
        } else {
            o.left += dx;
            o.x1 += dx;
            o.x2 += dx;
            if (o.parametric) {
                o.c0x += dx;
                o.c1x += dx;
                shiftPathSamples(o, dx, 0);
            }
        }
    }
    // A record counts as moved only where its box ends up elsewhere: one whose members are
    // all locked stays with them.
    std::vector<std::pair<std::int32_t, std::int32_t>> corners;
    for (const GroupPtr& g : canvas.grouplist)
        corners.emplace_back(checkNotNil(g)->groupleft, g->grouptop);
    canvas.nudgegroup(code);
    fitGroupBoxes(canvas); // a box whose members stayed (locked) stays with them
    std::size_t k = 0;
    for (const GroupPtr& g : canvas.grouplist)
        if (corners[k++] != std::make_pair(g->groupleft, g->grouptop)) moved = true;
    return moved;
}

void drawCanvasClass::nudgegroup(std::int32_t code) {
    for (int i = grouplist.ubound(); i >= 1; --i) {
        Groupclass& g = *checkNotNil(grouplist[i]);
        if (!g.selected || g.locked) continue;
        switch (code) {
        case NudgeCode::Left:
            --g.groupleft;
            break;
        case NudgeCode::Right:
            ++g.groupleft;
            break;
        case NudgeCode::Up:
            --g.grouptop;
            break;
        case NudgeCode::Down:
            ++g.grouptop;
            break;
        default:
            break;
        }
    }
}

} // namespace dy
