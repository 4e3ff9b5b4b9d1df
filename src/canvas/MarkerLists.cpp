// New marker lists, and the first list that a canvas never goes without.
#include "canvas/MarkerCount.h"
#include "canvas/drawCanvasClass.h"
#include "shapes/ObjectKind.h"

#include <algorithm>

namespace dy {

MarkerListPtr newMarkerList(const QString& name) {
    auto list = std::make_shared<Markerthreadclass>();
    list->dotcolor = Color(120, 120, 120);
    list->textcolor = Color(255, 255, 255);
    list->givenname = name;
    return list;
}

// The count starts at the highest whole number among markers already naming this list, matched
// case-insensitively, and is capped at kMarkerCountReach. Markers "3" and " 7 " give 7, so the
// next shows 8. Non-numeric or negative texts leave it at 0.
MarkerListPtr drawCanvasClass::makeMarkerList(const QString& name) const {
    MarkerListPtr list = newMarkerList(name);
    for (const ShapePtr& o : objectList) {
        if (!o || o->kindCode() != ObjectKind::marker ||
            o->markerlistname.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        bool number = false;
        const std::int32_t n = o->text.trimmed().toInt(&number);
        if (number) list->count = std::max(list->count, std::min(n, kMarkerCountReach));
    }
    return list;
}

// Acts only on an empty markerlist and makes the new list current as index 1.
void drawCanvasClass::ensureMarkerList() {
    if (markerlist.ubound() != 0) return;
    markerlist.append(makeMarkerList(QStringLiteral("Markers 1")));
    currentmarkerlist = 1;
}

} // namespace dy
