// Formations on the canvas, grouping all attackers or defenders, and marking attackers.
#include "canvas/ArrangeSupport.h"
#include "canvas/Formations.h"
#include "canvas/PlayerTheme.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"
#include "platform/Numbers.h"
#include "shapes/ObjectKind.h"

#include <cmath>

namespace dy {

void drawCanvasClass::placeformation(Database* db, const QString& name) {
    const auto row = readFormation(*checkNotNil(db), name);
    if (!row) return;
    const bool attack = name.contains(QLatin1String("attack"));
    const std::int32_t kind = attack ? ObjectKind::attacker : ObjectKind::defender;
    // Defenders reach the back through the selection: drop the user's first, so it keeps
    // its place.
    if (!attack) DeselectAll();
    const PlayerBox box = themePlayerBox();
    for (const QPoint& p : row->pairs) {
        addObject(kind, p.x(), p.y(), box.width, box.height);
        if (!attack) objectList[objectCount()]->selected = true;
    }
    if (attack) return;
    sendtoback();
    DeselectAll();
}

bool drawCanvasClass::groupAllOfKind(std::int32_t kind) {
    const double id = groupIdFromSeconds();
    DeselectAll();
    if (objectCount() == 0) return false;
    // The extremes start from the first figure met, so figures beyond the control's own
    // size still get their box.
    bool found = false;
    for (std::int32_t i = objectCount(); i >= 1; --i) {
        const shapeClass& o = *checkNotNil(objectList[i]);
        if (o.kindCode() != kind) continue;
        if (!found || o.left < alignleft) alignleft = o.left;
        if (!found || o.top < aligntop) aligntop = o.top;
        if (!found || o.left + o.width > alignright) alignright = o.left + o.width;
        if (!found || o.top + o.height > alignbottom) alignbottom = o.top + o.height;
        found = true;
    }
    if (found) {
        appendAlignedGroupRecord(id);
        for (std::int32_t i = objectCount(); i >= 1; --i) {
            shapeClass& o = *objectList[i];
            if (o.kindCode() != kind) continue;
            o.grouplist.append(id);
            o.selected = true;
            o.locked = false;
        }
        host().markDrawingChanged();
    }
    redraw();
    return found;
}

void drawCanvasClass::markAttackers(MarkDirection direction, bool allAttackers) {
    const auto goal = goalPoint(direction, fieldtype);
    if (!goal) return;
    const std::int32_t n = objectCount();
    const PlayerBox box = themePlayerBox();
    for (std::int32_t i = 1; i <= n; ++i) {
        shapeClass& o = *checkNotNil(objectList[i]);
        if (o.kindCode() != ObjectKind::attacker) continue;
        if (!allAttackers && (!o.selected || o.locked)) continue;
        o.selected = false;
        const std::int32_t dx = goal->x() - o.left;
        const std::int32_t dy = goal->y() - o.top;
        const double d = std::sqrt(double(dx) * dx + double(dy) * dy);
        if (d == 0) continue; // on the goal point: no side to stand on
        const double s = 15.0 / d;
        addObject(ObjectKind::defender, o.left + toInt32(s * dx), o.top + toInt32(s * dy),
                  box.width, box.height);
        objectList[objectCount()]->selected = true;
    }
    if (direction == MarkDirection::Left) {
        // The new defenders above the goal stay on top, unselected.
        for (std::int32_t i = objectCount(); i > n; --i) {
            shapeClass& o = *objectList[i];
            if (o.kindCode() == ObjectKind::defender && o.top < goal->y()) o.selected = false;
        }
    }
    if (direction != MarkDirection::Below) {
        bool movable = false;
        for (std::int32_t i = 1; i <= objectCount() && !movable; ++i)
            movable = isMovable(*objectList[i]);
        // Sending to the back repaints; one repaint is enough.
        if (movable) return sendtoback();
    }
    redraw();
}

} // namespace dy
