// Writing and reading a drawing document of 1,000 objects of mixed kinds, in memory.
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"

#include "support/DocumentDrawing.h"

#include <benchmark/benchmark.h>

using namespace dy;

namespace {

void BM_WriteDocument(benchmark::State& state) {
    ScopedCanvas canvas;
    bench::fillDocument(*canvas, 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc::documentBytes(*canvas));
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMicrosecond);

void BM_ReadDocument(benchmark::State& state) {
    ScopedCanvas canvas;
    bench::fillDocument(*canvas, 1000);
    const QByteArray bytes = doc::documentBytes(*canvas);
    const doc::ObjectMaker make = doc::canvasObjectMaker(*canvas);
    for (auto _ : state) {
        auto content = doc::parseDocument(bytes, make);
        if (!content) state.SkipWithError("document refused");
        benchmark::DoNotOptimize(content);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMicrosecond);

} // namespace
