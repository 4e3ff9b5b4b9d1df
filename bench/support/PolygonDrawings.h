#pragma once
// Polygons of many vertices, far-off and on the canvas, as a coach's objects hold them: fill
// and border opaque, border width 1.
#include "PlacedObject.h"
#include "canvas/CanvasPipeline.h"
#include "canvas/PitchMarkings.h"
#include "canvas/drawCanvasClass.h"
#include "shapes/ObjectKind.h"

#include <QString>
#include <cstdint>

namespace dy::bench {

// The drawings of polygons the benchmarks paint and bench_write_drawing writes.
enum PolygonDrawing {
    kFarVertices600,      // one polygon of 600 vertices scattered over +-10,000
    kFarVertices2000,     // one of 2,000 such vertices
    kCanvasVertices20000, // one of 20,000 vertices scattered over the canvas
    kHugePolygon,         // the hostile huge polygon: about 77 KB of vertices on the canvas
    kCrossingPolygons,    // 300 polygons of the shape -10000,y 10000,y' 300,-10000
                          // -9000,9000
    kExtremeTriangles,    // 300 triangles with vertices at +-2^31 crossing the canvas
};

// A well-mixed number in 0 .. range - 1 for (i, salt).
inline std::int64_t scattered(std::int64_t i, std::int64_t salt, std::int64_t range) {
    std::uint64_t z =
        std::uint64_t(i) * 0x9E3779B97F4A7C15u + std::uint64_t(salt) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return std::int64_t(z % std::uint64_t(range));
}

// Appends a polygon of the vertex list `text` with its first vertex drawn at (x1, y1),
// placed as a coach's polygon is (addPlaced: both opacities 100 %), border width 1.
inline shapeClass& addPolygon(drawCanvasClass& canvas, const QString& text, int x1, int y1) {
    shapeClass& o = addPlaced(canvas, ObjectKind::polygon, x1, y1, 10, 10);
    o.text = text;
    o.x1 = x1;
    o.y1 = y1;
    o.fillclr = Color(40, 150, 60);
    o.borderclr = Color(250, 250, 40);
    o.borderwdth = 1;
    return o;
}

// n vertices, x in [x0, x0 + w), y in [y0, y0 + h), scattered; the polygon is drawn where
// its vertices say (its first vertex at itself).
inline void addScatteredPolygon(drawCanvasClass& canvas, int n, int x0, int y0, int w, int h,
                                int salt) {
    QString text;
    int fx = 0, fy = 0;
    for (int i = 0; i < n; ++i) {
        const int x = x0 + int(scattered(i, 2 * salt, w)),
                  y = y0 + int(scattered(i, 2 * salt + 1, h));
        if (i == 0) fx = x, fy = y;
        if (i) text += QLatin1Char(' ');
        text += QStringLiteral("%1,%2").arg(x).arg(y);
    }
    addPolygon(canvas, text, fx, fy);
}

inline void addPolygonDrawing(drawCanvasClass& canvas, PolygonDrawing which) {
    canvas.fieldtype = kFullField;
    switch (which) {
    case kFarVertices600:
        addScatteredPolygon(canvas, 600, -10000, -10000, 20001, 20001, 1);
        break;
    case kFarVertices2000:
        addScatteredPolygon(canvas, 2000, -10000, -10000, 20001, 20001, 2);
        break;
    case kCanvasVertices20000:
        addScatteredPolygon(canvas, 20000, 0, 0, kCanvasWidth, kCanvasHeight, 3);
        break;
    case kHugePolygon: {
        QString text;
        for (int i = 0; text.size() < 77000; ++i)
            text += QStringLiteral("%1,%2 ").arg((i * 97) % 612).arg((i * 61) % 791);
        addPolygon(canvas, text, 0, 0);
        break;
    }
    case kCrossingPolygons:
        for (int i = 0; i < 300; ++i) {
            const int y = 20 + 2 * i;
            addPolygon(
                canvas,
                QStringLiteral("-10000,%1 10000,%2 300,-10000 -9000,9000").arg(y).arg(y + 60),
                -10000, y);
        }
        break;
    case kExtremeTriangles:
        for (int i = 0; i < 300; ++i) {
            const std::int64_t lo = -2147483648LL, hi = 2147483647LL, step = 1000000LL * i;
            addPolygon(
                canvas,
                QStringLiteral("%1,%1 %2,%3 %4,%2").arg(lo).arg(hi).arg(hi - step).arg(lo + step),
                -10000, -10000);
        }
        break;
    }
}

} // namespace dy::bench
