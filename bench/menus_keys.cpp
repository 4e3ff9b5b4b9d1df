// The enabling pass that runs before every menu and shortcut, and one arrow-key nudge of a
// five-object selection, each against a full repaint of the same drawing (the floor).
#include "app/MenuTable.h"
#include "canvas/CanvasPipeline.h"
#include "canvas/PitchGround.h"
#include "canvas/PitchMarkings.h"
#include "canvas/SelectionKeys.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/CommandEnabling.h"
#include "platform/Picture.h"

#include "support/RepaintDrawing.h"

#include <benchmark/benchmark.h>

using namespace dy;

namespace {

using Drawing = bench::RepaintDrawing;

void BM_CanvasRepaint(benchmark::State& state) {
    Drawing d(int(state.range(0)));
    for (auto _ : state) {
        d.canvas->redraw();
        benchmark::DoNotOptimize(d.surface.image().constBits());
    }
}
BENCHMARK(BM_CanvasRepaint)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EnablingPass(benchmark::State& state) {
    Drawing d(int(state.range(0)));
    d.canvas->objectList[d.canvas->objectCount()]->selected = true;
    auto bar = buildMenuBar();
    UndoState undo{1, 3, false};
    for (auto _ : state) {
        bar->runEnabling(); // auto-enable as before a menu, then the rules
        applyCommandEnabling(*bar, *d.canvas, undo);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EnablingPass)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Five mid-stack objects selected; alternating right and left keeps them in place. Each
// nudge repaints as the main window's arrow keys do (goals: at most 0.6 of the repaint at
// 200 objects and 0.25 at 1,000, as a drag step).
void BM_ArrowNudge(benchmark::State& state) {
    const int n = int(state.range(0));
    Drawing d(n);
    for (int i = 0; i < 5; ++i)
        d.canvas->objectList[n / 2 + i]->selected = true;
    d.canvas->redraw();
    bool right = true;
    for (auto _ : state) {
        nudgeSelection(*d.canvas, right ? NudgeCode::Right : NudgeCode::Left);
        d.canvas->redrawMoveStep();
        right = !right;
        benchmark::DoNotOptimize(d.surface.image().constBits());
    }
}
BENCHMARK(BM_ArrowNudge)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
