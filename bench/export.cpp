// Composing the 300 dpi page (print copies placed and painted at 4.0, no pauses) of 200
// and 1,000 objects of mixed kinds. Floor: encoding the empty page as the export's JPEG.
#include "canvas/JpegFile.h"
#include "canvas/PageComposition.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Picture.h"
#include "shapes/ObjectKind.h"
#include "shapes/boxes/PrintYield.h"
#include "support/PlacedObject.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace dy;

namespace {

constexpr int kPageWidth = 2448;
constexpr int kPageHeight = 3164;

void fillCanvas(drawCanvasClass& canvas, int n) {
    canvas.fieldtype = 0;
    canvas.fieldscheme = 2;
    for (int i = 0; i < n; ++i) {
        shapeClass& o = bench::addPlaced(canvas, i % 23, 20 + i % 560, 20 + (i * 7) % 700,
                                         20 + i % 30, 24 + i % 20);
        if (o.kindCode() != ObjectKind::polygon) o.text = QStringLiteral("7");
        o.textfont = QStringLiteral("Arial");
    }
}

void BM_ComposePrintPage(benchmark::State& state) {
    const auto pause = setPrintYield({});
    ScopedCanvas canvas;
    fillCanvas(*canvas, int(state.range(0)));
    for (auto _ : state) {
        Picture page(kPageWidth, kPageHeight);
        SlotList<ShapePtr> copies;
        PageCompositionScope scope(4.0);
        composePrintPage(*canvas, page, copies, 4.0);
        benchmark::DoNotOptimize(page.image().constBits());
    }
    setPrintYield(pause);
}
BENCHMARK(BM_ComposePrintPage)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// The floor: the export's JPEG encoding of the page without objects.
void BM_EncodeEmptyPage(benchmark::State& state) {
    ScopedCanvas canvas;
    fillCanvas(*canvas, 0);
    Picture page(kPageWidth, kPageHeight);
    SlotList<ShapePtr> copies;
    {
        PageCompositionScope scope(4.0);
        composePrintPage(*canvas, page, copies, 4.0);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.jpg"));
    for (auto _ : state)
        if (!writeJpeg(page.image(), path, 300)) state.SkipWithError("JPEG not written");
}
BENCHMARK(BM_EncodeEmptyPage)->Unit(benchmark::kMillisecond);

} // namespace
