// The rubber band: every step selects what the band encloses, with the groups of what it
// encloses, and repaints the canvas with the band on top.
#include "canvas/GroupWalk.h"
#include "canvas/RubberBand.h"
#include "canvas/drawCanvasClass.h"

#include "platform/Failures.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>

namespace dy {

BandRect bandBetween(std::int32_t fx, std::int32_t fy, std::int32_t x, std::int32_t y) {
    const std::int64_t l = std::min(fx, x), t = std::min(fy, y);
    return {l, t, l + std::llabs(std::int64_t(fx) - x), t + std::llabs(std::int64_t(fy) - y)};
}

BandRow bandRow(const shapeClass& o) {
    if (o.parametric || o.kindCode() == ObjectKind::straightArrow) return BandRow::Path;
    if (o.polyobject) return BandRow::Box;
    if (o.pictureobject) return BandRow::Picture;
    return BandRow::NotJudged;
}

bool insideBand(const shapeClass& o, const BandRect& b, BandRow row) {
    auto within = [](double v, double lo, double hi) { return lo < v && v < hi; };
    switch (row) {
    case BandRow::Path:
        return within(o.cotx, b.left - kBandMargin, b.right + kBandMargin) &&
               within(o.coty, b.top - kBandMargin, b.bottom + kBandMargin);
    case BandRow::Box: {
        const double cx = o.left + o.width / 2.0, cy = o.top + o.height / 2.0;
        return within(cx, b.left - kBandMargin, b.right + kBandMargin) &&
               within(cy, b.top - kBandMargin, b.bottom + kBandMargin);
    }
    case BandRow::Picture: {
        const double l = o.left, t = o.top, r = l + o.width, bt = t + double(o.height);
        for (double cx : {l, r})
            for (double cy : {t, bt})
                if (within(cx, b.left, b.right) && within(cy, b.top, b.bottom)) return true;
        return false;
    }
    case BandRow::NotJudged:
        break;
    }
    return false;
}

void drawCanvasClass::bandStep(std::int32_t x, std::int32_t y) {
    draggingtoselectx = x;
    draggingtoselecty = y;
    selectbydrag(x, y);
    redrawBandStep();
}

// Every step judges the selection afresh: objects by the band, then the groups of the
// objects found inside (group records and objects outside the band are selected only by
// such a group), so no group record stays selected without its members.
void drawCanvasClass::selectbydrag(std::int32_t x, std::int32_t y) {
    const BandRect band = bandBetween(firstx, firsty, x, y);
    QSet<double> groups;
    for (std::int32_t i = objectCount(); i >= 1; --i) {
        currentObject = objectList[i];
        shapeClass& o = *checkNotNil(currentObject);
        const BandRow row = bandRow(o);
        const bool inside = insideBand(o, band, row);
        o.selected = inside;
        if (inside && !o.grouplist.isEmpty()) groups.insert(o.grouplist[o.grouplist.ubound()]);
    }
    for (int g = grouplist.ubound(); g >= 1; --g) {
        Groupclass& rec = *checkNotNil(grouplist[g]);
        rec.selected = groups.contains(rec.name);
    }
    if (groups.isEmpty()) return;
    for (std::int32_t i = objectCount(); i >= 1; --i) {
        shapeClass& o = *objectList[i];
        for (int k = o.grouplist.ubound(); k >= 1; --k) {
            if (groups.contains(o.grouplist[k])) {
                o.selected = true;
                break;
            }
        }
    }
}

void drawCanvasClass::selgroupsbydrag() {
    const shapeClass& current = *checkNotNil(currentObject);
    if (current.grouplist.isEmpty()) return;
    const double id = current.grouplist[current.grouplist.ubound()];
    for (std::int32_t i = objectCount(); i >= 1; --i) {
        shapeClass& o = *checkNotNil(objectList[i]);
        if (inGroup(o, id)) o.selected = true;
    }
    if (Groupclass* rec = lastRecordNamed(grouplist, id)) rec->selected = true;
}

} // namespace dy
