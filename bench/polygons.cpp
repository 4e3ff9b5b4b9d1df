// Polygons of many vertices (support/PolygonDrawings.h), painted as a coach's are (fill and
// border opaque, border width 1): the first paint of the opened drawing, and the repaint
// after each one-pixel nudge of the selected polygons. BM_CanvasRepaint/1000, the repaint of
// 1,000 ordinary objects, is measured in the same run as the yardstick.
#include "canvas/CanvasPipeline.h"
#include "canvas/DocumentCodec.h"
#include "canvas/PitchGround.h"
#include "canvas/PitchMarkings.h"
#include "canvas/SelectionKeys.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Picture.h"

#include "support/CanvasRepaint.h"
#include "support/PolygonDrawings.h"

#include <benchmark/benchmark.h>

using namespace dy;

namespace {

// The yardstick: one full repaint of the striped full field with 1,000 objects of the
// spread, as bench_painting's BM_CanvasRepaint.
void BM_CanvasRepaint(benchmark::State& state) {
    bench::measureCanvasRepaint(state);
}
BENCHMARK(BM_CanvasRepaint)->Arg(1000)->Unit(benchmark::kMicrosecond);

// An open canvas on the striped full field painting into `surface`, holding the drawing as
// opening it gives it: written to document bytes and read back.
bool openPolygons(drawCanvasClass& canvas, Picture& surface, bench::PolygonDrawing which) {
    PlainCanvasHost& host = canvas.plainHost();
    host.opened = true;
    host.visible = true;
    host.surface = &surface.graphics();
    canvas.fieldscheme = kSchemeStriped;
    bench::addPolygonDrawing(canvas, which);
    auto content = doc::parseDocument(doc::documentBytes(canvas), doc::canvasObjectMaker(canvas));
    if (!content) return false;
    doc::installDocument(canvas, std::move(*content));
    return true;
}

// The pixels of the surface that the polygons changed from the bare field.
int paintedPixels(drawCanvasClass& canvas, const Picture& surface) {
    const QImage painted = surface.image().copy();
    SlotList<ShapePtr> objects;
    objects.swap(canvas.objectList);
    canvas.redraw();
    objects.swap(canvas.objectList);
    const QImage& bare = surface.image();
    int n = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x)
            n += bare.pixel(x, y) != painted.pixel(x, y);
    canvas.redraw();
    return n;
}

void BM_PolygonsFirstPaint(benchmark::State& state) {
    const auto which = bench::PolygonDrawing(state.range(0));
    int painted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto canvas = std::make_unique<ScopedCanvas>();
        Picture surface(kCanvasWidth, kCanvasHeight);
        if (!openPolygons(**canvas, surface, which)) state.SkipWithError("document refused");
        state.ResumeTiming();
        (*canvas)->redraw();
        benchmark::DoNotOptimize(surface.image().constBits());
        state.PauseTiming();
        if (!painted) painted = paintedPixels(**canvas, surface);
        canvas.reset();
        state.ResumeTiming();
    }
    if (!painted) state.SkipWithError("the polygons paint nothing");
    state.counters["painted"] = painted;
}

// Each repaint follows a one-pixel nudge of the selected polygons, right and left in turn
// (a polygon at -10,000 cannot go further left).
void BM_PolygonsNudgeRepaint(benchmark::State& state) {
    const auto which = bench::PolygonDrawing(state.range(0));
    ScopedCanvas canvas;
    Picture surface(kCanvasWidth, kCanvasHeight);
    if (!openPolygons(*canvas, surface, which)) state.SkipWithError("document refused");
    canvas->redraw(); // the first paint
    const int painted = paintedPixels(*canvas, surface);
    if (!painted) state.SkipWithError("the polygons paint nothing");
    canvas->editSelectAll();
    canvas->redraw();
    bool right = true;
    for (auto _ : state) {
        nudgeSelection(*canvas, right ? NudgeCode::Right : NudgeCode::Left);
        right = !right;
        canvas->redraw();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
    state.counters["painted"] = painted;
}

void polygonCases(benchmark::internal::Benchmark* b) {
    for (int which = bench::kFarVertices600; which <= bench::kExtremeTriangles; ++which)
        b->Arg(which);
}
BENCHMARK(BM_PolygonsFirstPaint)->Apply(polygonCases)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PolygonsNudgeRepaint)->Apply(polygonCases)->Unit(benchmark::kMillisecond);

} // namespace
