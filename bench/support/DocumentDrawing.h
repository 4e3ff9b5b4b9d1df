#pragma once
// The benchmarks' common document: n objects of the spread with labels, every tenth one in
// a group (one group per hundred objects) and a marker list.
#include "canvas/drawCanvasClass.h"
#include "shapes/ObjectKind.h"

#include "RepaintDrawing.h"

#include <memory>

namespace dy::bench {

inline void fillDocument(drawCanvasClass& canvas, int n) {
    canvas.fieldtype = 1;
    for (int i = 0; i < n; ++i) {
        addSpreadObject(canvas, i, spreadKind(i));
        shapeClass& o = *canvas.objectList[canvas.objectCount()];
        if (o.kindCode() != ObjectKind::polygon) // a polygon's text is its vertices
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

// The nine path kinds, in the order of their kind codes.
inline constexpr int kPathKinds[] = {
    ObjectKind::dotArrow,  ObjectKind::circleArrow, ObjectKind::footprint,
    ObjectKind::rectArrow, ObjectKind::curvedArrow, ObjectKind::curvedLine,
    ObjectKind::shot,      ObjectKind::dribble,     ObjectKind::pressureLine};

// 300 path objects with ends and control points at the four far corners: each curve
// crosses the canvas from +-10000 around (cx, cy). Of the kind given, or with kind 0 of
// the nine path kinds in turn.
inline void fillCrossingPaths(drawCanvasClass& canvas, int kind, int cx = 0, int cy = 0) {
    canvas.fieldtype = kFullField;
    for (int i = 0; i < 300; ++i) {
        addSpreadObject(canvas, 0, kind ? kind : kPathKinds[i % 9], 10, 10);
        shapeClass& o = *canvas.objectList[canvas.objectList.ubound()];
        o.x1 = cx - 10000 + i, o.y1 = cy - 10000, o.x2 = cx + 10000, o.y2 = cy + 10000 - i;
        o.c0x = cx - 10000, o.c0y = cy + 10000 - i, o.c1x = cx + 10000 - i, o.c1y = cy - 10000;
    }
}

// n curved arrows, curved lines and pressure lines in turn, from ends near +-9,000 about
// the canvas's middle, each crossing the canvas slantwise a little apart from the others.
inline void addLongCurves(drawCanvasClass& canvas, int n) {
    const int kinds[] = {ObjectKind::curvedArrow, ObjectKind::curvedLine, ObjectKind::pressureLine};
    const int cx = kCanvasWidth / 2, cy = kCanvasHeight / 2;
    for (int i = 0; i < n; ++i) {
        addSpreadObject(canvas, 0, kinds[i % 3], 10, 10);
        shapeClass& o = *canvas.objectList[canvas.objectList.ubound()];
        const int a = (i * 131) % 601 - 300, b = (i * 173) % 601 - 300;
        o.x1 = cx - 9000 + a, o.y1 = cy - 9000, o.x2 = cx + 9000, o.y2 = cy + 9000 - b;
        o.c0x = cx - 3000, o.c0y = cy - 3000 + a, o.c1x = cx + 3000 - b, o.c1y = cy + 3000;
    }
}

} // namespace dy::bench
