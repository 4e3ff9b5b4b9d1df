// Writes the benchmarks' document of n objects (support/DocumentDrawing.h) into a file, for
// opening big drawings in the program by hand: bench_write_drawing <file> [objects].
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"

#include "DocumentDrawing.h"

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
    const int n = argc > 2 ? QByteArray(argv[2]).toInt() : 95000;
    dy::ScopedCanvas canvas;
    dy::bench::fillDocument(*canvas, n);
    const QByteArray bytes = dy::doc::documentBytes(*canvas);
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    std::printf("%d objects, %lld bytes\n", n, static_cast<long long>(bytes.size()));
    return 0;
}
