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

#include <QPoint>
#include <benchmark/benchmark.h>
#include <optional>
#include <vector>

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

// A press point for a move of the selected objects first .. first + count - 1: near one's
// target centre, where it is the topmost target. Nothing when every such point is covered.
std::optional<QPoint> movePressPoint(drawCanvasClass& c, int first, int count) {
    const int n = c.objectCount();
    auto topmost = [&](int x, int y) {
        for (int i = n; i >= 1; --i)
            if (c.objectList[i]->withinTarget(x, y)) return i;
        return 0;
    };
    for (int k = first; k < first + count; ++k) {
        const shapeClass& o = *c.objectList[k];
        const int cx = o.parametric ? o.cotx : o.left + o.width / 2;
        const int cy = o.parametric ? o.coty : o.top + o.height / 2;
        for (int r = 0; r <= 6; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int hit = topmost(cx + dx, cy + dy);
                    if (hit >= first && hit < first + count) return QPoint(cx + dx, cy + dy);
                }
    }
    return std::nullopt;
}

// The objects selected, by index.
std::vector<int> selectedIndices(const drawCanvasClass& c) {
    std::vector<int> out;
    for (int i = 1; i <= c.objectCount(); ++i)
        if (c.objectList[i]->selected) out.push_back(i);
    return out;
}

// One drag event (the move and its repaint) of five selected objects from the middle of
// the stack. The press lands where one of the five is the topmost object, so a plain press
// keeps the five selected and the drag moves them all.
void BM_DragStep(benchmark::State& state) {
    const int n = int(state.range(0));
    StillInput still;
    Drawing d(n);
    drawCanvasClass& c = *d.canvas;
    const int first = n / 2;
    std::vector<int> five;
    for (int i = first; i < first + 5; ++i) {
        c.objectList[i]->selected = true;
        five.push_back(i);
    }
    const std::optional<QPoint> press = movePressPoint(c, first, 5);
    if (!press) {
        state.SkipWithError("no point where one of the five is on top");
        return;
    }
    c.Event_MouseDown(press->x(), press->y());
    if (selectedIndices(c) != five || !c.currentObject || c.currentObject->draggingHandle) {
        state.SkipWithError("the press did not keep the five selected for a move");
        return;
    }
    int x = press->x(), y = press->y(), step = 0;
    c.Event_MouseDrag(++x, y); // the first step of a gesture
    const int left = c.objectList[first + 4]->left;
    for (auto _ : state) {
        const int d2 = (step++ % 8) < 4 ? 1 : -1;
        x += d2;
        y += d2;
        c.Event_MouseDrag(x, y);
        benchmark::DoNotOptimize(d.surface.image().constBits());
    }
    const bool moved = c.objectList[first + 4]->left - left == x - press->x() - 1;
    c.Event_MouseUp(x, y);
    if (!moved || selectedIndices(c) != five) state.SkipWithError("the drag did not move the five");
    state.counters["objects"] = n;
    state.counters["moved"] = double(five.size());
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
