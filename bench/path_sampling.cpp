// Path sampling of a long curve across the whole canvas, and of its 300 dpi print copy.
#include "shapes/shapeClass.h"

#include <benchmark/benchmark.h>

static void BM_SampleLongCurve(benchmark::State& state) {
    const int scale = int(state.range(0)); // 1 on screen, 4 for a 300 dpi print copy
    dy::shapeClass o;
    for (auto _ : state) {
        o.generatepoints(20 * scale, 760 * scale, 590 * scale, 30 * scale, 600 * scale, 700 * scale,
                         -100 * scale, 100 * scale, 9 * scale, 5 * scale, 0);
        benchmark::DoNotOptimize(o.cot);
    }
    state.counters["samples"] = o.countx.ubound();
}
BENCHMARK(BM_SampleLongCurve)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
