// Selection handles and their hit test. Whether the object is grouped or a path is read
// from the canvas object at obji (for a print copy, the screen object it was made from);
// its flags and coordinates from the receiver.
#include "shapes/Handles.h"

#include "canvas/drawCanvasClass.h"
#include "platform/Graphics.h"
#include "shapes/shapeClass.h"

namespace dy {

namespace {

// The canvas object at obji, or null when there is no canvas or the index is outside the
// list: then there are no handles to show or hit.
shapeClass* paintedObject(const drawCanvasClass*& canvas) {
    canvas = currentCanvas();
    if (!canvas || !canvas->objectList.validIndex(canvas->obji)) return nullptr;
    return canvas->objectList[canvas->obji].get();
}

// The record of the object's outermost group, scanned from the end of the canvas's list;
// null when the object is in no group or its identifier names no record.
const Groupclass* outermostGroup(const drawCanvasClass& canvas, const shapeClass& o) {
    if (o.grouplist.isEmpty()) return nullptr;
    const double id = o.grouplist[o.grouplist.ubound()];
    for (int i = canvas.grouplist.ubound(); i >= 1; --i) {
        const Groupclass* g = canvas.grouplist[i].get();
        if (g && g->name == id) return g;
    }
    return nullptr;
}

bool fits(std::int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}

// A square or disc by its top-left corner; skipped when that lies beyond 32 bits.
void square(Graphics& g, std::int64_t x, std::int64_t y) {
    if (fits(x) && fits(y)) g.fillRect(int(x), int(y), kHandleSize, kHandleSize);
}
void disc(Graphics& g, std::int64_t x, std::int64_t y) {
    if (fits(x) && fits(y)) g.fillOval(int(x), int(y), kControlDiscSize, kControlDiscSize);
}

void fillCorners(Graphics& g, std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h) {
    auto sq = [&g](std::int64_t x, std::int64_t y) { square(g, x, y); };
    sq(l - 4, t - 4);
    sq(l + w, t - 4);
    sq(l + w, t + h);
    sq(l - 4, t + h);
}

bool inRange(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return v >= lo && v <= hi;
}

} // namespace

void shapeClass::drawSelection(Graphics& g) {
    const drawCanvasClass* canvas = nullptr;
    const shapeClass* o = paintedObject(canvas);
    if (!o) return;

    if (const Groupclass* grp = outermostGroup(*canvas, *o)) {
        if (!grp->selected) return;
        g.setForeColor(grp->locked ? kHandleLockedColor : kHandleColor);
        g.setPenWidth(1);
        g.setPenHeight(1);
        fillCorners(g, grp->groupleft, grp->grouptop, grp->groupwidth, grp->groupheight);
        g.setForeColor(Color());
        return;
    }

    if (!selected) return;
    g.setForeColor(locked ? kHandleLockedColor : kHandleColor);
    if (o->parametric) {
        g.setPenWidth(1);
        g.setPenHeight(1);
        square(g, std::int64_t(x1) - 2, std::int64_t(y1) - 2);
        square(g, std::int64_t(x2) - 2, std::int64_t(y2) - 2);
        disc(g, std::int64_t(c0x) - 2, std::int64_t(c0y) - 2);
        disc(g, std::int64_t(c1x) - 2, std::int64_t(c1y) - 2);
        g.drawLine(x2, y2, c1x, c1y);
        g.drawLine(x1, y1, c0x, c0y);
    } else {
        fillCorners(g, left, top, width, height);
    }
    g.setForeColor(Color());
}

bool shapeClass::withinHandle(std::int32_t x, std::int32_t y) {
    const drawCanvasClass* canvas = nullptr;
    const shapeClass* o = paintedObject(canvas);
    if (!o) return false;

    if (o->parametric) {
        const std::int32_t codes[] = {Handle::control0, Handle::control1};
        const std::int64_t cx[] = {c0x, c1x}, cy[] = {c0y, c1y};
        for (int k = 0; k < 2; ++k) {
            if (inRange(x, cx[k] - 2, cx[k] + 2) && inRange(y, cy[k] - 2, cy[k] + 2)) {
                theHandle = codes[k];
                draggingHandle = true;
                return true;
            }
        }
        return false;
    }

    theHandle = Handle::none;
    draggingHandle = true;
    const std::int64_t L = left, T = top, R = L + width, B = T + height;
    struct Corner {
        std::int32_t code;
        std::int64_t px, py; // the corner point
        std::int64_t hx, hy; // top-left of its hit area (4 by 4, inclusive)
    };
    const Corner corners[] = {
        {Handle::topLeft, L, T, L - 4, T - 4},
        {Handle::topRight, R, T, R, T - 4},
        {Handle::bottomRight, R, B, R, B},
        {Handle::bottomLeft, L, B, L - 4, B + 1}, // its square starts a row lower
    };
    for (const Corner& c : corners) {
        const std::int64_t bottom = c.code == Handle::bottomLeft ? B + 4 : c.hy + 4;
        if (!inRange(x, c.hx, c.hx + 4) || !inRange(y, c.hy, bottom)) continue;
        theHandle = c.code;
        // A straight line can be grabbed only at its end point.
        if (o->kindCode() == ObjectKind::line && (c.px != x2 || c.py != y2))
            theHandle = Handle::none;
        return true;
    }
    draggingHandle = false;
    return false;
}

} // namespace dy
