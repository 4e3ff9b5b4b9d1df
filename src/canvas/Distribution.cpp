// Spacing the selection evenly: the units (free objects and outermost groups) between the
// first and the last get centres one step apart.
#include "canvas/drawCanvasClass.h"

#include "canvas/ArrangeSupport.h"
#include "canvas/AxisShift.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <limits>

namespace dy {

namespace {

// A free object, or the selected, unlocked members of one outermost group with its record.
struct Unit {
    std::vector<int> members; // indices into objectList, ascending
    Groupclass* record = nullptr;
    std::int32_t start = 0; // the unit's box along the axis
    std::int32_t size = 0;
    std::int32_t firstTop = 0; // the smallest member edge: the order of the units
    int firstTopIndex = 0;     // the lowest member at that edge
    int highestIndex = 0;      // the member highest in the stack
    std::int32_t end() const { return start + size; }
};

std::vector<Unit> unitsOf(drawCanvasClass& c, Axis axis) {
    const bool x = axis == Axis::X;
    std::vector<Unit> units;
    std::unordered_map<double, size_t> unitOfId;
    for (int i = 1; i <= c.objectCount(); ++i) {
        const shapeClass& o = *checkNotNil(c.objectList[i]);
        if (!isMovable(o)) continue;
        const std::int32_t edge = x ? o.left : o.top;
        Unit* u;
        if (hasGroup(o)) {
            auto [it, fresh] = unitOfId.emplace(outermostGroupId(o), units.size());
            if (fresh) units.emplace_back();
            u = &units[it->second];
        } else {
            units.emplace_back();
            u = &units.back();
        }
        if (u->members.empty() || edge < u->firstTop) {
            u->firstTop = edge;
            u->firstTopIndex = i;
        }
        u->members.push_back(i);
        u->highestIndex = i;
    }
    // Records are found from the end of grouplist; a group without one is measured by the
    // bounding box of its members.
    for (int j = c.grouplist.ubound(); j >= 1; --j) {
        Groupclass& g = *checkNotNil(c.grouplist[j]);
        auto it = unitOfId.find(g.name);
        if (it != unitOfId.end() && !units[it->second].record) units[it->second].record = &g;
    }
    for (Unit& u : units) {
        if (u.record) {
            u.start = x ? u.record->groupleft : u.record->grouptop;
            u.size = x ? u.record->groupwidth : u.record->groupheight;
            continue;
        }
        std::int32_t lo = std::numeric_limits<std::int32_t>::max();
        std::int32_t hi = std::numeric_limits<std::int32_t>::min();
        for (int i : u.members) {
            const shapeClass& o = *c.objectList[i];
            lo = std::min(lo, x ? o.left : o.top);
            hi = std::max(hi, (x ? o.left : o.top) + (x ? o.width : o.height));
        }
        u.start = lo;
        u.size = hi - lo;
    }
    std::sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
        if (a.firstTop != b.firstTop) return a.firstTop < b.firstTop;
        return a.firstTopIndex < b.firstTopIndex;
    });
    return units;
}

void distribute(drawCanvasClass& c, Axis axis) {
    try {
        if (c.objectCount() == 0) return;
        std::vector<Unit> units = unitsOf(c, axis);
        const int count = static_cast<int>(units.size());
        if (count < 3) {
            c.host().showMessage(QStringLiteral(
                "You need to select at least 3 objects in order to use this function."));
            return;
        }
        // The first unit is the first in order; the last, of the others, ends furthest.
        size_t last = 1;
        for (size_t k = 2; k < units.size(); ++k) {
            const Unit& u = units[k];
            if (u.end() > units[last].end() ||
                (u.end() == units[last].end() && u.highestIndex > units[last].highestIndex))
                last = k;
        }
        const Unit& first = units[0];
        const bool x = axis == Axis::X;
        (x ? c.alignleft : c.aligntop) = first.start;
        (x ? c.alignright : c.alignbottom) = units[last].end();

        const std::int32_t span = toInt32(double(units[last].end() - first.start) -
                                          first.size / 2.0 - units[last].size / 2.0);
        const std::int32_t step = toInt32(double(span) / double(count - 1));
        const std::int32_t firstCentre = toInt32(first.start + first.size / 2.0);

        std::int32_t k = 0;
        for (size_t u = 1; u < units.size(); ++u) {
            if (u == last) continue;
            Unit& unit = units[u];
            ++k;
            const std::int32_t slotCentre = firstCentre + k * step;
            const std::int32_t newStart = toInt32(slotCentre - unit.size / 2.0);
            const std::int32_t delta = newStart - unit.start;
            if (unit.record) (x ? unit.record->groupleft : unit.record->grouptop) = newStart;
            for (int i : unit.members)
                axisShift(*c.objectList[i], axis, delta);
        }
        c.redraw();
        c.host().markDrawingChanged();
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
