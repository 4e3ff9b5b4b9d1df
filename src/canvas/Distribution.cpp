// Spacing the selection evenly: the units (free objects and outermost groups) between the
// first and the last get centres one step apart.
#include "canvas/drawCanvasClass.h"

#include "canvas/ArrangeSupport.h"
#include "canvas/AxisShift.h"
#include "canvas/GroupBoxes.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <limits>

namespace dy {

namespace {

// A free object, or the selected, unlocked members of one outermost group with its record.
struct Unit {
    Groupclass* record = nullptr;
    std::int32_t lo = std::numeric_limits<std::int32_t>::max(); // the members' bounding box
    std::int32_t hi = std::numeric_limits<std::int32_t>::min();
    std::int32_t start = 0; // the unit's box along the axis
    std::int32_t size = 0;
    std::int32_t firstTop = 0; // the smallest member edge: the order of the units
    int firstTopIndex = 0;     // the lowest member at that edge
    int highestIndex = 0;      // the member highest in the stack
    std::int32_t delta = 0;    // its placement
    std::int32_t end() const { return start + size; }
};

// The units of the selection, built in one pass; unitOf gives each object's unit (-1: none).
void unitsOf(drawCanvasClass& c, Axis axis, std::vector<Unit>& units, std::vector<int>& unitOf) {
    const bool x = axis == Axis::X;
    units.clear();
    ByGroupId<int> unitOfId;
    unitOf.assign(static_cast<size_t>(c.objectCount()) + 1, -1);
    for (int i = 1; i <= c.objectCount(); ++i) {
        const shapeClass& o = *checkNotNil(c.objectList[i]);
        if (!isMovable(o)) continue;
        const std::int32_t edge = x ? o.left : o.top;
        int u = static_cast<int>(units.size());
        if (hasGroup(o)) u = unitOfId.emplace(outermostGroupId(o), u).first->second;
        if (u == static_cast<int>(units.size())) {
            units.emplace_back();
            units.back().firstTop = edge;
            units.back().firstTopIndex = i;
        }
        Unit& unit = units[static_cast<size_t>(u)];
        if (edge < unit.firstTop) {
            unit.firstTop = edge;
            unit.firstTopIndex = i;
        }
        unit.highestIndex = i;
        unit.lo = std::min(unit.lo, edge);
        unit.hi = std::max(unit.hi, edge + (x ? o.width : o.height));
        unitOf[static_cast<size_t>(i)] = u;
    }
    // Records are found from the end of grouplist; a group without one is measured by the
    // bounding box of its members.
    if (!unitOfId.empty())
        for (int j = c.grouplist.ubound(); j >= 1; --j) {
            Groupclass& g = *checkNotNil(c.grouplist[j]);
            auto it = unitOfId.find(g.name);
            if (it != unitOfId.end() && !units[static_cast<size_t>(it->second)].record)
                units[static_cast<size_t>(it->second)].record = &g;
        }
    for (Unit& u : units) {
        u.start = u.record ? (x ? u.record->groupleft : u.record->grouptop) : u.lo;
        u.size = u.record ? (x ? u.record->groupwidth : u.record->groupheight) : u.hi - u.lo;
    }
}

// Working lists kept between runs (main thread only), so that a big drawing allocates them
// once rather than on every run.
struct Scratch {
    std::vector<Unit> units;
    std::vector<int> unitOf;
    std::vector<int> order;
};

void distribute(drawCanvasClass& c, Axis axis) {
    try {
        if (c.objectCount() == 0) return;
        static Scratch scratch;
        std::vector<Unit>& units = scratch.units;
        std::vector<int>& unitOf = scratch.unitOf;
        const std::vector<std::int32_t> boxesBefore = groupBoxes(c.grouplist);
        fitGroupBoxes(c); // a group unit is measured by its members' bounds
        unitsOf(c, axis, units, unitOf);
        const int count = static_cast<int>(units.size());
        if (count < 3) {
            c.host().showMessage(QStringLiteral(
                "You need to select at least 3 objects in order to use this function."));
            return;
        }
        // The units in order of their smallest member edge (ties: lower in the stack first).
        std::vector<int>& order = scratch.order;
        order.resize(units.size());
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = static_cast<int>(k);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const Unit& ua = units[static_cast<size_t>(a)];
            const Unit& ub = units[static_cast<size_t>(b)];
            if (ua.firstTop != ub.firstTop) return ua.firstTop < ub.firstTop;
            return ua.firstTopIndex < ub.firstTopIndex;
        });
        auto nth = [&](size_t k) -> Unit& { return units[static_cast<size_t>(order[k])]; };
        // The first unit is the first in order; the last, of the others, ends furthest.
        size_t last = 1;
        for (size_t k = 2; k < order.size(); ++k) {
            const Unit& u = nth(k);
            if (u.end() > nth(last).end() ||
                (u.end() == nth(last).end() && u.highestIndex > nth(last).highestIndex))
                last = k;
        }
        const Unit& first = nth(0);
        const bool x = axis == Axis::X;
        (x ? c.alignleft : c.aligntop) = first.start;
        (x ? c.alignright : c.alignbottom) = nth(last).end();

        const std::int32_t span = toInt32(double(nth(last).end() - first.start) - first.size / 2.0 -
                                          nth(last).size / 2.0);
        const std::int32_t step = toInt32(double(span) / double(count - 1));
        const std::int32_t firstCentre = toInt32(first.start + first.size / 2.0);

        std::int32_t k = 0;
        for (size_t u = 1; u < order.size(); ++u) {
            if (u == last) continue;
            Unit& unit = nth(u);
            ++k;
            const std::int32_t slotCentre = firstCentre + k * step;
            const std::int32_t newStart = toInt32(slotCentre - unit.size / 2.0);
            unit.delta = newStart - unit.start;
            if (unit.record) (x ? unit.record->groupleft : unit.record->grouptop) = newStart;
        }
        bool moved = false;
        for (int i = 1; i <= c.objectCount(); ++i)
            if (const int u = unitOf[static_cast<size_t>(i)]; u >= 0)
                moved =
                    axisShift(*c.objectList[i], axis, units[static_cast<size_t>(u)].delta) || moved;
        // Inner records and groups with members that stayed follow their members.
        fitGroupBoxes(c);
        c.redraw();
        if (moved || groupBoxes(c.grouplist) != boxesBefore) c.host().markDrawingChanged();
    } catch (const Failure& f) {
        c.host().showMessage(failureMessage(QStringLiteral("distvert"), f.kind()));
    }
}

} // namespace

void drawCanvasClass::distributehz() {
    distribute(*this, Axis::X);
}

void drawCanvasClass::distributevert() {
    distribute(*this, Axis::Y);
}

} // namespace dy
