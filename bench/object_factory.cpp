// The object factory creating 1,000 objects of mixed kinds on a canvas.
#include "canvas/drawCanvasClass.h"

#include <benchmark/benchmark.h>

// Every timed pass builds the same 1,000 objects, so the items processed are iterations times
// 1,000.
static void BM_AddObjectMixedKinds(benchmark::State& state) {
    dy::ScopedCanvas canvas;
    for (auto _ : state) {
        // Emptied first so each pass starts on an empty canvas and the object count stays at 1,000
        // instead of growing across passes.
        canvas->emptyLists();
        for (int i = 0; i < 1000; ++i) {
            canvas->firstdownx = i, canvas->secdownx = i + 100;
            // Kinds cycle through 0 to 23; object 625, for example, is kind 1 at (25, 625) with
            // fourth argument 35.
            canvas->addObject(i % 24, i % 600, i % 780, 10 + i % 30, 24);
        }
        benchmark::DoNotOptimize(canvas->objectCount());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AddObjectMixedKinds)->Unit(benchmark::kMicrosecond);
