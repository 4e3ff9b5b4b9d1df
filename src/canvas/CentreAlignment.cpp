// Aligning the selection on a common centre line: selected, unlocked groups move with their
// members, other selected, unlocked objects on their own.
#include "canvas/drawCanvasClass.h"

#include "canvas/ArrangeSupport.h"
#include "canvas/AxisShift.h"
#include "canvas/GroupBoxes.h"
#include "platform/Numbers.h"

#include <optional>

namespace dy {

namespace {

void alignOnCentre(drawCanvasClass& c, Axis axis) {
    const bool x = axis == Axis::X;
    const int n = c.objectCount();
    bool moved = false;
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
            const std::vector<std::int32_t> boxesBefore = groupBoxes(c.grouplist);
            (x ? c.alignleft : c.aligntop) = *nearEdge;
            (x ? c.alignright : c.alignbottom) = *farEdge;
            const std::int32_t centre = Floor(*nearEdge + double(*farEdge - *nearEdge) / 2.0);
            // Every selected, unlocked record's box is placed from its members' bounds; the
            // first of an id gives its members their offset, so a member moves once.
            fitGroupBoxes(c);
            ByGroupId<std::int32_t> memberOffset;
            for (int j = 1; j <= c.grouplist.ubound(); ++j) {
                Groupclass& g = *checkNotNil(c.grouplist[j]);
                if (!g.selected || g.locked) continue;
                std::int32_t& edge = x ? g.groupleft : g.grouptop;
                const std::int32_t size = x ? g.groupwidth : g.groupheight;
                const std::int32_t d = toInt32(centre - double(Floor(edge + size / 2.0)));
                memberOffset.emplace(g.name, d);
                edge += d;
            }
            for (int i = n; i >= 1; --i) {
                shapeClass& o = *c.objectList[i];
                if (!memberOffset.empty() && hasGroup(o)) {
                    if (auto it = memberOffset.find(outermostGroupId(o));
                        it != memberOffset.end()) {
                        moved = axisShift(o, axis, it->second) || moved;
                        continue;
                    }
                }
                if (!isMovable(o)) continue;
                // One delta for every field: box and path never part.
                const std::int32_t lo = x ? o.left : o.top;
                const std::int32_t size = x ? o.width : o.height;
                moved =
                    axisShift(o, axis, toInt32(centre - double(Floor(lo + size / 2.0)))) || moved;
            }
            // Records whose members moved with an outer group (or stayed) follow them.
            fitGroupBoxes(c);
            moved = moved || groupBoxes(c.grouplist) != boxesBefore;
        }
        c.redraw();
    }
    if (moved) c.host().markDrawingChanged();
}

} // namespace

void drawCanvasClass::alignvertctr() {
    alignOnCentre(*this, Axis::X);
}

void drawCanvasClass::alignhzctr() {
    alignOnCentre(*this, Axis::Y);
}

} // namespace dy
