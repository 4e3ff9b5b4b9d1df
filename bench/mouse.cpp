// Mouse gestures on a big drawing: one step of a move of five selected mid-stack objects
// and one step of a rubber band, against a full repaint of the same drawing in the same
// run (goals: a move step at most 0.6 of the repaint at 200 objects and 0.25 at 1,000; a
// band step at most 1.2 of the repaint at 1,000).
#include "canvas/CanvasPipeline.h"
#include "canvas/PitchGround.h"
#include "canvas/PitchMarkings.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Picture.h"

#include "support/RepaintDrawing.h"

#include <benchmark/benchmark.h>

using namespace dy;

namespace {

// The repaint benchmark's drawing, painted once.
struct Drawing : bench::RepaintDrawing {
    explicit Drawing(int n) : RepaintDrawing(n) {
        canvas->firstdownx = canvas->firstdowny = canvas->secdownx = canvas->secdowny = 0;
        canvas->redraw();
    }
};

// Live keys and ticks held still.
struct StillInput {
    std::shared_ptr<ManualInput> input = std::make_shared<ManualInput>();
    std::shared_ptr<KeyStateProvider> keys = setKeyStateProvider(input);
    std::shared_ptr<TickClock> clock = setTickClock(input);
    ~StillInput() {
        setKeyStateProvider(keys);
        setTickClock(clock);
    }
};

void BM_CanvasRepaint(benchmark::State& state) {
    StillInput still;
    Drawing d(int(state.range(0)));
    for (auto _ : state) {
        d.canvas->redraw();
        benchmark::DoNotOptimize(d.surface.image().constBits());
    }
    state.counters["objects"] = double(state.range(0));
}
BENCHMARK(BM_CanvasRepaint)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One drag event (the move and its repaint) of five selected objects from the middle of
// the stack.
void BM_DragStep(benchmark::State& state) {
    const int n = int(state.range(0));
    StillInput still;
    Drawing d(n);
    drawCanvasClass& c = *d.canvas;
    const int first = n / 2;
    for (int i = first; i < first + 5; ++i)
        c.objectList[i]->selected = true;
    // Press inside the first one's target: a plain press on a selected object keeps them.
    shapeClass& o = *c.objectList[first];
    const int px = o.parametric ? o.cotx : o.left + o.width / 2;
    const int py = o.parametric ? o.coty : o.top + o.height / 2;
    c.Event_MouseDown(px, py);
    int x = px, y = py, step = 0;
    c.Event_MouseDrag(++x, y); // the first step of a gesture
    for (auto _ : state) {
        const int d2 = (step++ % 8) < 4 ? 1 : -1;
        x += d2;
        y += d2;
        c.Event_MouseDrag(x, y);
        benchmark::DoNotOptimize(d.surface.image().constBits());
    }
    c.Event_MouseUp(x, y);
    state.counters["objects"] = n;
}
BENCHMARK(BM_DragStep)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One step of a rubber band over 1,000 objects in 100 groups of ten.
void BM_BandStep(benchmark::State& state) {
    const int n = int(state.range(0));
    StillInput still;
    Drawing d(n);
    drawCanvasClass& c = *d.canvas;
    for (int g = 0; g < n / 10; ++g) {
        auto rec = std::make_shared<Groupclass>();
        rec->name = 1000 + g;
        rec->groupwidth = rec->groupheight = 10;
        c.grouplist.append(rec);
        for (int k = 1; k <= 10; ++k)
            c.objectList[g * 10 + k]->grouplist.append(1000 + g);
    }
    c.Event_MouseDown(2, 2); // empty pitch in the corner
    c.Event_MouseDrag(500, 500); // the first step of a gesture
    const int before = c.plainHost().surfaceChanges;
    int step = 0;
    for (auto _ : state) {
        const int corner = 300 + (step++ % 2) * 200;
        c.Event_MouseDrag(corner, corner);
        benchmark::DoNotOptimize(d.surface.image().constBits());
    }
    state.counters["repaints"] = benchmark::Counter(c.plainHost().surfaceChanges - before,
                                                    benchmark::Counter::kAvgIterations);
    state.counters["selected"] = c.SelectionEx();
    c.Event_MouseUp(300, 300);
    state.counters["objects"] = n;
}
BENCHMARK(BM_BandStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
