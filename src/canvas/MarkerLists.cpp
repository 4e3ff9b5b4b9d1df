// New marker lists, and the first list that a canvas never goes without.
#include "canvas/drawCanvasClass.h"

namespace dy {

MarkerListPtr newMarkerList(const QString& name) {
    auto list = std::make_shared<Markerthreadclass>();
    list->dotcolor = Color(120, 120, 120);
    list->textcolor = Color(255, 255, 255);
    list->givenname = name;
    return list;
}

void drawCanvasClass::ensureMarkerList() {
    if (markerlist.ubound() != 0) return;
    markerlist.append(newMarkerList(QStringLiteral("Markers 1")));
    currentmarkerlist = 1;
}

} // namespace dy
