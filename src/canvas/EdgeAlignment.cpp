// Aligning the selection on its top, left, right or bottom edge: selected, unlocked groups
// move with their members, other selected, unlocked objects on their own.
#include "canvas/drawCanvasClass.h"

#include "canvas/ArrangeSupport.h"
#include "canvas/AxisShift.h"
#include "canvas/GroupBoxes.h"

#include <optional>

namespace dy {

namespace {

enum class Edge { Top, Left, Right, Bottom };

struct EdgeRule {
    const char* name;
    Axis axis;
    bool largest; // the extreme is the largest edge (right, bottom)
};

EdgeRule ruleOf(Edge e) {
    switch (e) {
    case Edge::Top:
        return {"aligntops", Axis::Y, false};
    case Edge::Left:
        return {"alignlefts", Axis::X, false};
    case Edge::Right:
        return {"alignrights", Axis::X, true};
    case Edge::Bottom:
        break;
    }
    return {"alignbottoms", Axis::Y, true};
}

std::int32_t edgeOf(const shapeClass& o, Edge e) {
    switch (e) {
    case Edge::Top:
        return o.top;
    case Edge::Left:
        return o.left;
    case Edge::Right:
        return o.left + o.width;
    case Edge::Bottom:
        break;
    }
    return o.top + o.height;
}

std::int32_t edgeOf(const Groupclass& g, Edge e) {
    switch (e) {
    case Edge::Top:
        return g.grouptop;
    case Edge::Left:
        return g.groupleft;
    case Edge::Right:
        return g.groupleft + g.groupwidth;
    case Edge::Bottom:
        break;
    }
    return g.grouptop + g.groupheight;
}

std::int32_t& scratchOf(drawCanvasClass& c, Edge e) {
    switch (e) {
    case Edge::Top:
        return c.aligntop;
    case Edge::Left:
        return c.alignleft;
    case Edge::Right:
        return c.alignright;
    case Edge::Bottom:
        break;
    }
    return c.alignbottom;
}

void alignOnEdge(drawCanvasClass& c, Edge edge) {
    const EdgeRule rule = ruleOf(edge);
    try {
        const int n = c.objectCount();
        if (n == 0) return;
        // The extreme of the selected, unlocked objects; without any, nothing moves.
        std::optional<std::int32_t> extreme;
        for (int i = n; i >= 1; --i) {
            const shapeClass& o = *checkNotNil(c.objectList[i]);
            if (!isMovable(o)) continue;
            const std::int32_t e = edgeOf(o, edge);
            if (!extreme || (rule.largest ? e > *extreme : e < *extreme)) extreme = e;
        }
        bool moved = false;
        if (extreme) {
            const std::vector<std::int32_t> boxesBefore = groupBoxes(c.grouplist);
            scratchOf(c, edge) = *extreme;
            // Every selected, unlocked record's box is placed from its members' bounds; the
            // first of an id gives its members their offset, so a member moves once.
            fitGroupBoxes(c);
            ByGroupId<std::int32_t> memberOffset;
            for (int j = 1; j <= c.grouplist.ubound(); ++j) {
                Groupclass& g = *checkNotNil(c.grouplist[j]);
                if (!g.selected || g.locked) continue;
                const std::int32_t d = *extreme - edgeOf(g, edge);
                memberOffset.emplace(g.name, d);
                (rule.axis == Axis::X ? g.groupleft : g.grouptop) += d;
            }
            for (int i = n; i >= 1; --i) {
                shapeClass& o = *c.objectList[i];
                if (!memberOffset.empty() && hasGroup(o)) {
                    if (auto it = memberOffset.find(outermostGroupId(o));
                        it != memberOffset.end()) {
                        moved = axisShift(o, rule.axis, it->second) || moved;
                        continue;
                    }
                }
                if (isMovable(o))
                    moved = axisShift(o, rule.axis, *extreme - edgeOf(o, edge)) || moved;
            }
            // Records whose members moved with an outer group (or stayed) follow them.
            fitGroupBoxes(c);
            moved = moved || groupBoxes(c.grouplist) != boxesBefore;
        }
        c.redraw();
        if (moved) c.host().markDrawingChanged();
    } catch (const Failure& f) {
        c.host().showMessage(failureMessage(QString::fromLatin1(rule.name), f.kind()));
    }
}

} // namespace

void drawCanvasClass::aligntops() {
    alignOnEdge(*this, Edge::Top);
}

void drawCanvasClass::alignlefts() {
    alignOnEdge(*this, Edge::Left);
}

void drawCanvasClass::alignrights() {
    alignOnEdge(*this, Edge::Right);
}

void drawCanvasClass::alignbottoms() {
    alignOnEdge(*this, Edge::Bottom);
}

} // namespace dy
