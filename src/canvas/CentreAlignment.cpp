// Aligning the selection on a common centre line: selected, unlocked groups move with their
// members, other selected, unlocked objects on their own.
#include "canvas/drawCanvasClass.h"

#include "canvas/ArrangeSupport.h"
#include "canvas/AxisShift.h"
#include "platform/Numbers.h"

#include <optional>

namespace dy {

namespace {

void alignOnCentre(drawCanvasClass& c, Axis axis) {
    const bool x = axis == Axis::X;
    const int n = c.objectCount();
    if (n > 0) {
        // The extremes of the selected, unlocked objects; without any, nothing moves.
        std::optional<std::int32_t> nearEdge, farEdge;
        for (int i = n; i >= 1; --i) {
            const shapeClass& o = *checkNotNil(c.objectList[i]);
            if (!isMovable(o)) continue;
            const std::int32_t lo = x ? o.left : o.top;
            const std::int32_t hi = lo + (x ? o.width : o.height);
            if (!nearEdge || lo < *nearEdge) nearEdge = lo;
            if (!farEdge || hi > *farEdge) farEdge = hi;
        }
        if (nearEdge) {
            (x ? c.alignleft : c.aligntop) = *nearEdge;
            (x ? c.alignright : c.alignbottom) = *farEdge;
            const std::int32_t centre = Floor(*nearEdge + double(*farEdge - *nearEdge) / 2.0);
            std::vector<char> moved(static_cast<size_t>(n) + 1, 0);
            std::unordered_map<double, std::vector<int>> members;
            bool membersFound = false;
            for (int j = 1; j <= c.grouplist.ubound(); ++j) {
                Groupclass& g = *checkNotNil(c.grouplist[j]);
                if (!g.selected || g.locked) continue;
                if (!membersFound) {
                    members = membersByOutermostId(c.objectList);
                    membersFound = true;
                }
                std::int32_t& edge = x ? g.groupleft : g.grouptop;
                const std::int32_t size = x ? g.groupwidth : g.groupheight;
                const std::int32_t d = toInt32(centre - double(Floor(edge + size / 2.0)));
                // A member moves once, also when two records share its group's id.
                if (auto it = members.find(g.name); it != members.end())
                    for (int i : it->second)
                        if (!moved[static_cast<size_t>(i)]) {
                            axisShift(*c.objectList[i], axis, d);
                            moved[static_cast<size_t>(i)] = 1;
                        }
                edge += d;
            }
            for (int i = n; i >= 1; --i) {
                if (moved[static_cast<size_t>(i)]) continue;
                shapeClass& o = *c.objectList[i];
                if (!isMovable(o)) continue;
                // One delta for every field: box and path never part.
                const std::int32_t lo = x ? o.left : o.top;
                const std::int32_t size = x ? o.width : o.height;
                axisShift(o, axis, toInt32(centre - double(Floor(lo + size / 2.0))));
            }
        }
        c.redraw();
    }
    c.host().markDrawingChanged();
}

} // namespace

void drawCanvasClass::alignvertctr() {
    alignOnCentre(*this, Axis::X);
}

void drawCanvasClass::alignhzctr() {
    alignOnCentre(*this, Axis::Y);
}

} // namespace dy
