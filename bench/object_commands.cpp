// Duplicate and Cut on 1,000 mixed objects, 500 of them selected in 100 selected groups of
// five, on a canvas without a surface. Floors measured in the same run: 500 addObject calls
// (Duplicate makes 500 objects) and copying the 1,000 references (Cut keeps a list).
#include "canvas/drawCanvasClass.h"
#include "shapes/ObjectKind.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace dy;

namespace {

constexpr int kObjects = 1000;

// Every other object selected; each run of five selected objects one selected group.
void buildDrawing(drawCanvasClass& c) {
    c.emptyLists();
    int selected = 0;
    for (int i = 0; i < kObjects; ++i) {
        c.firstdownx = i;
        c.secdownx = i + 100;
        c.addObject(i % (ObjectKind::last + 1), i % 600, i % 780, 10 + i % 30, 24);
        if (i % 2 == 0) {
            shapeClass& o = *c.objectList[c.objectCount()];
            o.selected = true;
            o.grouplist.append(double(1 + selected / 5));
            ++selected;
        }
    }
    for (int g = 1; g <= selected / 5; ++g) {
        auto record = std::make_shared<Groupclass>();
        record->name = g;
        record->selected = true;
        record->groupwidth = record->groupheight = 50;
        c.grouplist.append(record);
    }
}

// The floor: 500 objects made on the same drawing, from the same heap, as Duplicate's.
void BM_AddObject500(benchmark::State& state) {
    ScopedCanvas canvas;
    for (auto _ : state) {
        state.PauseTiming();
        buildDrawing(*canvas);
        state.ResumeTiming();
        for (int i = 0; i < 500; ++i)
            canvas->addObject(i % (ObjectKind::last + 1), i % 600, i % 780, 10 + i % 30, 24);
        benchmark::DoNotOptimize(canvas->objectCount());
    }
}
BENCHMARK(BM_AddObject500)->Unit(benchmark::kMicrosecond);

void BM_Duplicate(benchmark::State& state) {
    ScopedCanvas canvas;
    for (auto _ : state) {
        state.PauseTiming();
        buildDrawing(*canvas);
        state.ResumeTiming();
        canvas->duplicateselection();
        benchmark::DoNotOptimize(canvas->objectCount());
    }
}
BENCHMARK(BM_Duplicate)->Unit(benchmark::kMicrosecond);

void BM_CopyReferences(benchmark::State& state) {
    ScopedCanvas canvas;
    buildDrawing(*canvas);
    for (auto _ : state) {
        SlotList<ShapePtr> copy;
        for (const ShapePtr& o : canvas->objectList)
            copy.append(o);
        benchmark::DoNotOptimize(copy.ubound());
        state.PauseTiming();
        copy.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyReferences)->Unit(benchmark::kMicrosecond);

void BM_Cut(benchmark::State& state) {
    ScopedCanvas canvas;
    for (auto _ : state) {
        state.PauseTiming();
        buildDrawing(*canvas);
        // Held here, the removed objects are not freed inside the measurement.
        std::vector<ShapePtr> keep(canvas->objectList.begin(), canvas->objectList.end());
        state.ResumeTiming();
        canvas->removeselection();
        benchmark::DoNotOptimize(canvas->objectCount());
        state.PauseTiming();
        keep.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Cut)->Unit(benchmark::kMicrosecond);

} // namespace
