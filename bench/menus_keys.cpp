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

#include <benchmark/benchmark.h>

using namespace dy;

namespace {

// The repaint benchmark's drawing: n objects of every kind in turn, spread over the pitch.
struct Drawing {
    ScopedCanvas canvas;
    Picture surface{kCanvasWidth, kCanvasHeight};
    explicit Drawing(int n) {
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
    }
};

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

// Five mid-stack objects selected; alternating right and left keeps them in place.
void BM_ArrowNudge(benchmark::State& state) {
    const int n = int(state.range(0));
    Drawing d(n);
    for (int i = 0; i < 5; ++i)
        d.canvas->objectList[n / 2 + i]->selected = true;
    bool right = true;
    for (auto _ : state) {
        nudgeSelection(*d.canvas, right ? NudgeCode::Right : NudgeCode::Left);
        d.canvas->redraw();
        right = !right;
        benchmark::DoNotOptimize(d.surface.image().constBits());
    }
}
BENCHMARK(BM_ArrowNudge)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
