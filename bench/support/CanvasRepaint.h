#pragma once
// The repaint yardstick the painting benchmarks measure against.
#include "RepaintDrawing.h"

#include <benchmark/benchmark.h>

namespace dy::bench {

// The repaint yardstick: full repaints of the repaint drawing of state.range(0) objects.
inline void measureCanvasRepaint(benchmark::State& state) {
    const int n = int(state.range(0));
    RepaintDrawing d(n);
    for (auto _ : state) {
        d.canvas->redraw();
        benchmark::DoNotOptimize(d.surface.image().constBits());
    }
    state.counters["objects"] = n;
}

} // namespace dy::bench
