#pragma once
// The benchmarks' common document: n objects of the spread with labels, every tenth one in
// a group (one group per hundred objects) and a marker list.
#include "canvas/drawCanvasClass.h"

#include "RepaintDrawing.h"

#include <memory>

namespace dy::bench {

inline void fillDocument(drawCanvasClass& canvas, int n) {
    canvas.fieldtype = 1;
    for (int i = 0; i < n; ++i) {
        addSpreadObject(canvas, i, spreadKind(i));
        shapeClass& o = *canvas.objectList[canvas.objectCount()];
        o.text = QStringLiteral("Player %1").arg(i);
        o.textfont = QStringLiteral("Arial");
        if (i % 10 == 0) o.grouplist.append(1.0 + i / 100);
    }
    for (int g = 0; g < (n + 99) / 100; ++g) {
        auto group = std::make_shared<Groupclass>();
        group->name = 1.0 + g;
        canvas.grouplist.append(group);
    }
    auto list = std::make_shared<Markerthreadclass>();
    list->givenname = QStringLiteral("Markers 1");
    canvas.markerlist.append(list);
}

} // namespace dy::bench
