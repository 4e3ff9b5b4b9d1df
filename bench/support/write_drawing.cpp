// Writes the benchmarks' document of n objects (support/DocumentDrawing.h) into a file, for
// opening big drawings in the program by hand: bench_write_drawing <file> [objects]. In
// place of the count, "crossing" writes 300 circle-dotted arrows crossing the canvas from
// +-10000 about its top left corner, "crossing-centred" about its middle; a third argument
// names another path kind by its code (0: the nine path kinds in turn). "long-curves" writes
// 300 curved arrows, curved lines and pressure lines from ends near +-9,000. "polygons" writes
// one of the polygon drawings of support/PolygonDrawings.h, named by its number (0: one polygon
// of 600 vertices scattered over +-10,000).
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"

#include "DocumentDrawing.h"
#include "PolygonDrawings.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file> [objects]\n", argv[0]);
        return 2;
    }
    const bool crossing = argc > 2 && QByteArray(argv[2]).startsWith("crossing");
    const bool centred = argc > 2 && QByteArray(argv[2]) == "crossing-centred";
    const bool longCurves = argc > 2 && QByteArray(argv[2]) == "long-curves";
    const bool polygons = argc > 2 && QByteArray(argv[2]) == "polygons";
    const int n = crossing || longCurves ? 300 : argc > 2 ? QByteArray(argv[2]).toInt() : 95000;
    dy::ScopedCanvas canvas;
    if (polygons)
        dy::bench::addPolygonDrawing(
            *canvas, dy::bench::PolygonDrawing(argc > 3 ? QByteArray(argv[3]).toInt() : 0));
    else if (longCurves)
        dy::bench::addLongCurves(*canvas, n);
    else if (crossing)
        dy::bench::fillCrossingPaths(
            *canvas, argc > 3 ? QByteArray(argv[3]).toInt() : dy::ObjectKind::circleArrow,
            centred ? dy::kCanvasWidth / 2 : 0, centred ? dy::kCanvasHeight / 2 : 0);
    else
        dy::bench::fillDocument(*canvas, n);
    const QByteArray bytes = dy::doc::documentBytes(*canvas);
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("%d objects, %lld bytes\n", polygons ? int(canvas->objectCount()) : n,
                static_cast<long long>(bytes.size()));
    return 0;
}
