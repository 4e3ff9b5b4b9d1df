#pragma once
// Small walks over group membership shared by the click and band selections.
#include "platform/Failures.h"
#include "platform/SlotList.h"
#include "shapes/Groupclass.h"
#include "shapes/shapeClass.h"

namespace dy {

// Whether the object belongs to group `id`, at any depth.
inline bool inGroup(const shapeClass& o, double id) {
    for (int k = o.grouplist.ubound(); k >= 1; --k)
        if (o.grouplist[k] == id) return true;
    return false;
}

// The last group record named `id`, or null.
inline Groupclass* lastRecordNamed(const SlotList<GroupPtr>& records, double id) {
    for (int g = records.ubound(); g >= 1; --g) {
        Groupclass& rec = *checkNotNil(records[g]);
        if (rec.name == id) return &rec;
    }
    return nullptr;
}

} // namespace dy
