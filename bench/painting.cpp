// Painting speed: the pitch at screen and print scale.
#include "canvas/PitchGround.h"
#include "canvas/PitchMarkings.h"
#include "canvas/PrintState.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace dy;

namespace {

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

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
