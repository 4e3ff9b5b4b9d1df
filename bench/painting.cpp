// Painting speed: the whole canvas with its objects, and the pitch at screen and print scale.
#include "canvas/CanvasPipeline.h"
#include "canvas/ObjectFactory.h"
#include "canvas/PitchGround.h"
#include "canvas/PitchMarkings.h"
#include "canvas/PrintState.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace dy;

namespace {

// One full repaint of the canvas: striped full field, the page outline and n objects of
// every kind in turn, spread over the pitch.
void BM_CanvasRepaint(benchmark::State& state) {
    const int n = int(state.range(0));
    ScopedCanvas canvas;
    Picture surface(kCanvasWidth, kCanvasHeight);
    PlainCanvasHost& host = canvas->plainHost();
    host.opened = true;
    host.visible = true;
    host.surface = &surface.graphics();
    canvas->fieldtype = kFullField;
    canvas->fieldscheme = kSchemeStriped;
    for (int i = 0; i < n; ++i) {
        const int kind = 1 + i % 22;
        const int x = 60 + (i * 37) % 480, y = 60 + (i * 53) % 660;
        canvas->firstdownx = x;
        canvas->firstdowny = y;
        canvas->secdownx = x + 40;
        canvas->secdowny = y + 30;
        canvas->addObject(kind, x, y, 40, 30);
    }
    for (auto _ : state) {
        canvas->redraw();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.counters["objects"] = n;
}
BENCHMARK(BM_CanvasRepaint)->Arg(0)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Ground and markings of one pitch type on the canvas, striped scheme.
void BM_PitchOnCanvas(benchmark::State& state) {
    const int type = int(state.range(0));
    Picture pic(612, 791);
    PrintState print;
    for (auto _ : state) {
        paintPitchGround(pic.graphics(), kSchemeStriped, stripeBandHeight(791));
        drawPitchMarkings(&pic.graphics(), type, 1.0, PitchStyle{kSchemeStriped, {}}, print);
        benchmark::DoNotOptimize(pic.image().constBits());
    }
}
BENCHMARK(BM_PitchOnCanvas)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// The 300 dpi page: four times the canvas, pen 4.
void BM_PitchAtPrintScale(benchmark::State& state) {
    const int scheme = int(state.range(0));
    Picture pic(612 * 4, 791 * 4);
    PrintState print;
    print.printison = true;
    for (auto _ : state) {
        paintPitchGround(pic.graphics(), scheme, stripeBandHeight(pic.height()));
        drawPitchMarkings(&pic.graphics(), kFullField, 4.0, PitchStyle{scheme, {}}, print);
        benchmark::DoNotOptimize(pic.image().constBits());
    }
}
BENCHMARK(BM_PitchAtPrintScale)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
