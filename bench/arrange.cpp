// Align, distribute and stacking order on 1,000 and 4,000 mixed objects (paths sampled),
// every other one selected and a quarter in selected groups of four, on a canvas without a
// surface. The times should grow with the count (about 4x from 1,000 to 4,000). Floors in
// the same run: shifting `left` of the selected objects (alignment within 4x, distribution
// within 8x) and copying the references into a new list (stacking within 4x).
#include "canvas/AxisShift.h"
#include "canvas/drawCanvasClass.h"

#include "support/RepaintDrawing.h"

#include <benchmark/benchmark.h>

using namespace dy;

namespace {

// Objects 8..11, 24..27, ... (a quarter) form selected groups of four; of the others every
// other one is selected. The bottom and the top object stay unselected, so that every
// stacking command has something to move.
void buildDrawing(drawCanvasClass& c, int n) {
    for (int i = 0; i < n; ++i) {
        bench::addSpreadObject(c, i, bench::spreadKind(i));
        shapeClass& o = *c.objectList[c.objectCount()];
        if (o.parametric)
            o.generatepoints(o.x1, o.y1, o.x2, o.y2, o.c0x, o.c0y, o.c1x, o.c1y, 5, 5, 0);
        const bool grouped = (i / 4) % 4 == 2;
        o.selected = grouped || i % 2 == 1;
        if (!grouped) continue;
        const double id = 1 + i / 4;
        o.grouplist.append(id);
        if (i % 4 != 0) continue;
        auto record = std::make_shared<Groupclass>();
        record->name = id;
        record->selected = true;
        record->groupleft = o.left;
        record->grouptop = o.top;
        record->groupwidth = record->groupheight = 60;
        c.grouplist.append(record);
    }
    c.objectList[1]->selected = false;
    c.objectList[c.objectCount()]->selected = false;
}

struct Drawing {
    ScopedCanvas canvas;
    explicit Drawing(int n) { buildDrawing(*canvas, n); }
};

// Moves the selected objects apart again along both axes, so that every run has work.
void scatter(drawCanvasClass& c) {
    for (int i = 1; i <= c.objectCount(); ++i) {
        shapeClass& o = *c.objectList[i];
        if (!o.selected) continue;
        axisShift(o, Axis::X, (i * 37) % 101 - 50);
        axisShift(o, Axis::Y, (i * 53) % 97 - 48);
    }
}

void setCount(benchmark::State& state) {
    state.SetComplexityN(state.range(0));
}

// Moves every selected object by +step, then -step on the next run, through `shift`.
template <typename Shift> void shiftSelected(benchmark::State& state, Shift shift) {
    Drawing d(int(state.range(0)));
    drawCanvasClass& c = *d.canvas;
    std::int32_t step = 1;
    for (auto _ : state) {
        for (int i = 1; i <= c.objectCount(); ++i) {
            shapeClass& o = *c.objectList[i];
            if (o.selected) shift(o, step);
        }
        step = -step;
        benchmark::ClobberMemory();
    }
    setCount(state);
}

// Floor for alignment and distribution.
void BM_ShiftSelectedLefts(benchmark::State& state) {
    shiftSelected(state, [](shapeClass& o, std::int32_t step) { o.left += step; });
}

// Not a floor: what every alignment must do at least, all of an object's axis fields and
// samples moved (axisShift) for each selected object.
void BM_AxisShiftSelected(benchmark::State& state) {
    shiftSelected(state, [](shapeClass& o, std::int32_t step) { axisShift(o, Axis::X, step); });
}

// Floor for stacking order.
void BM_CopyReferences(benchmark::State& state) {
    Drawing d(int(state.range(0)));
    for (auto _ : state) {
        SlotList<ShapePtr> copy;
        for (const ShapePtr& o : d.canvas->objectList)
            copy.append(o);
        benchmark::DoNotOptimize(copy.ubound());
        state.PauseTiming();
        copy.clear();
        state.ResumeTiming();
    }
    setCount(state);
}

// One command per run, after the selection has been moved apart (not timed).
template <void (drawCanvasClass::*Command)()> void scattered(benchmark::State& state) {
    Drawing d(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scatter(*d.canvas);
        state.ResumeTiming();
        ((*d.canvas).*Command)();
        benchmark::ClobberMemory();
    }
    setCount(state);
}

void BM_AlignLefts(benchmark::State& state) {
    scattered<&drawCanvasClass::alignlefts>(state);
}

void BM_AlignBottoms(benchmark::State& state) {
    scattered<&drawCanvasClass::alignbottoms>(state);
}

void BM_AlignVerticalCentres(benchmark::State& state) {
    scattered<&drawCanvasClass::alignvertctr>(state);
}

void BM_DistributeAcross(benchmark::State& state) {
    scattered<&drawCanvasClass::distributehz>(state);
}

void BM_DistributeDown(benchmark::State& state) {
    scattered<&drawCanvasClass::distributevert>(state);
}

// Two stacking commands that undo each other in turn, one per run.
template <void (drawCanvasClass::*There)(), void (drawCanvasClass::*Back)()>
void alternating(benchmark::State& state) {
    Drawing d(int(state.range(0)));
    bool there = true;
    for (auto _ : state) {
        ((*d.canvas).*(there ? There : Back))();
        there = !there;
        benchmark::ClobberMemory();
    }
    setCount(state);
}

void BM_SendToBackThenFront(benchmark::State& state) {
    alternating<&drawCanvasClass::sendtoback, &drawCanvasClass::sendtofront>(state);
}

void BM_SendBackwardThenForward(benchmark::State& state) {
    alternating<&drawCanvasClass::sendbackward, &drawCanvasClass::sendforward>(state);
}

#define ARRANGE_BENCHMARK(fn)                                                                      \
    BENCHMARK(fn)->Arg(1000)->Arg(4000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond)

ARRANGE_BENCHMARK(BM_ShiftSelectedLefts);
ARRANGE_BENCHMARK(BM_AxisShiftSelected);
ARRANGE_BENCHMARK(BM_CopyReferences);
ARRANGE_BENCHMARK(BM_AlignLefts);
ARRANGE_BENCHMARK(BM_AlignBottoms);
ARRANGE_BENCHMARK(BM_AlignVerticalCentres);
ARRANGE_BENCHMARK(BM_DistributeAcross);
ARRANGE_BENCHMARK(BM_DistributeDown);
ARRANGE_BENCHMARK(BM_SendToBackThenFront);
ARRANGE_BENCHMARK(BM_SendBackwardThenForward);

} // namespace
