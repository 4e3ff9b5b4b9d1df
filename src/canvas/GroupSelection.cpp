// The group side of a click: a plain click selects the clicked object's outermost group
// with all its members; a Shift-click flips the other members and the group's record.
#include "canvas/GroupIdSet.h"
#include "canvas/GroupWalk.h"
#include "canvas/drawCanvasClass.h"

#include "platform/Failures.h"

namespace dy {

void drawCanvasClass::selectgroup() {
    const shapeClass& current = *checkNotNil(currentObject);
    if (current.grouplist.isEmpty()) return;
    const double id = current.grouplist[current.grouplist.ubound()];

    auto selectRecordsNamed = [this](double name) {
        for (int g = grouplist.ubound(); g >= 1; --g) {
            Groupclass& rec = *checkNotNil(grouplist[g]);
            if (rec.name == name) rec.selected = true;
        }
    };
    for (std::int32_t i = objectCount(); i >= 1; --i) {
        shapeClass& o = *checkNotNil(objectList[i]);
        if (!inGroup(o, id)) continue;
        o.selected = true;
        // Every group the carrier belongs to, nested ones included.
        for (int e = o.grouplist.ubound(); e >= 1; --e)
            selectRecordsNamed(o.grouplist[e]);
    }
    if (Groupclass* rec = lastRecordNamed(grouplist, id)) rec->selected = true;
}

void drawCanvasClass::togglegroup() {
    const shapeClass& current = *checkNotNil(currentObject);
    if (current.grouplist.isEmpty()) return;
    const double id = current.grouplist[current.grouplist.ubound()];

    for (std::int32_t i = objectCount(); i >= 1; --i) {
        shapeClass& o = *checkNotNil(objectList[i]);
        if (&o == &current) continue;
        for (int k = o.grouplist.ubound(); k >= 1; --k)
            if (o.grouplist[k] == id) o.toggleSelection();
    }
    for (int g = grouplist.ubound(); g >= 1; --g) {
        Groupclass& rec = *checkNotNil(grouplist[g]);
        if (rec.name == id) rec.selected = !rec.selected;
    }

    // The groups nested inside follow the outermost record, as selectgroup selects them:
    // a record left selected without its members would be dragged and nudged alone.
    const Groupclass* outer = lastRecordNamed(grouplist, id);
    if (!outer) return;
    GroupIdSet nested;
    for (const ShapePtr& p : objectList) {
        const SlotList<double>& ids = checkNotNil(p)->grouplist;
        for (int k = ids.ubound(); k >= 1; --k)
            if (ids[k] == id) {
                for (int e = k - 1; e >= 1; --e)
                    nested.insert(ids[e]);
                break;
            }
    }
    if (nested.empty()) return;
    for (const GroupPtr& g : grouplist)
        if (g->name != id && nested.count(g->name)) g->selected = outer->selected;
}

} // namespace dy
