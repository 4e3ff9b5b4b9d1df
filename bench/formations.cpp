// Mark All Attackers > Above and Group All Attackers on 1,000 objects of every kind, 200 of
// them attackers, each with the repaint it ends with. Floor, same run: one full repaint
// (candraw) of that drawing. Goal: each within 2x of the floor.
#include "canvas/Formations.h"
#include "shapes/ObjectKind.h"
#include "support/RepaintDrawing.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace dy;

namespace {

constexpr int kObjects = 1000;

// The repaint drawing's spread, every fifth object an attacker and no other attackers.
struct AttackDrawing : bench::RepaintDrawing {
    AttackDrawing() : RepaintDrawing(0) { fill(); }
    void fill() {
        canvas->emptyLists();
        for (int i = 0; i < kObjects; ++i) {
            int kind = bench::spreadKind(i);
            if (kind == ObjectKind::attacker) kind = ObjectKind::defender;
            if (i % 5 == 0)
                bench::addSpreadObject(*canvas, i, ObjectKind::attacker, 10, 24);
            else
                bench::addSpreadObject(*canvas, i, kind);
        }
        canvas->redraw();
    }
};

void BM_FloorRepaint(benchmark::State& state) {
    AttackDrawing d;
    for (auto _ : state) {
        d.canvas->candraw(d.surface.graphics());
        benchmark::DoNotOptimize(d.surface.image().constBits());
    }
}
BENCHMARK(BM_FloorRepaint)->Unit(benchmark::kMicrosecond);

void BM_MarkAllAttackersAbove(benchmark::State& state) {
    AttackDrawing d;
    for (auto _ : state) {
        d.canvas->markAttackers(MarkDirection::Above, true);
        benchmark::DoNotOptimize(d.surface.image().constBits());
        state.PauseTiming();
        d.fill();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MarkAllAttackersAbove)->Unit(benchmark::kMicrosecond);

void BM_GroupAllAttackers(benchmark::State& state) {
    AttackDrawing d;
    for (auto _ : state) {
        d.canvas->groupAllOfKind(ObjectKind::attacker);
        benchmark::DoNotOptimize(d.surface.image().constBits());
        state.PauseTiming();
        d.fill();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GroupAllAttackers)->Unit(benchmark::kMicrosecond);

} // namespace
