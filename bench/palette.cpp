// The element palette on a 1,000-object drawing: placing an attacker when 200 fill its row,
// and a whole click on the attacker button. Floors: DeselectAll and one redraw of the same
// drawing, in the same run.
#include "canvas/drawCanvasClass.h"
#include "controls/ControlCanvas.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Input.h"
#include "shapes/ObjectKind.h"

#include "support/RepaintDrawing.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace dy;

namespace {

// A main window over a 1,000-object drawing, 200 of them attackers filling row 300.
struct Drawing {
    ScopedCanvas canvas;
    std::shared_ptr<ManualInput> input = std::make_shared<ManualInput>();
    std::shared_ptr<KeyStateProvider> oldKeys = setKeyStateProvider(input);
    std::unique_ptr<Window1> w;
    Drawing() {
        w = std::make_unique<Window1>();
        w->Timer2()->setEnabled(false);
        w->openWindow();
        for (int i = 0; i < 200; ++i)
            canvas->addObject(ObjectKind::attacker, 200 + 15 * i, 300, 10, 24);
        for (int i = 200; i < 1000; ++i)
            bench::addSpreadObject(*canvas, i, bench::spreadKind(i));
    }
    ~Drawing() {
        w.reset();
        setKeyStateProvider(oldKeys);
    }
    void dropLast() { canvas->objectList.remove(canvas->objectCount()); }
};

void BM_DeselectAllFloor(benchmark::State& state) {
    Drawing d;
    for (auto _ : state)
        d.canvas->DeselectAll();
}
BENCHMARK(BM_DeselectAllFloor)->Unit(benchmark::kMicrosecond);

void BM_PlaceAttackerInAFullRow(benchmark::State& state) {
    Drawing d;
    for (auto _ : state) {
        d.w->addattackerfrompalette();
        d.dropLast();
    }
}
BENCHMARK(BM_PlaceAttackerInAFullRow)->Unit(benchmark::kMicrosecond);

void BM_RedrawFloor(benchmark::State& state) {
    Drawing d;
    for (auto _ : state)
        d.w->Canvas1()->redraw();
}
BENCHMARK(BM_RedrawFloor)->Unit(benchmark::kMillisecond);

void BM_ClickAttackerButton(benchmark::State& state) {
    Drawing d;
    ControlCanvas* palette = d.w->DrawingElementCanvas();
    for (auto _ : state) {
        palette->pressAt(26, 44);
        palette->releaseAt(26, 44);
        d.dropLast();
    }
}
BENCHMARK(BM_ClickAttackerButton)->Unit(benchmark::kMillisecond);

} // namespace
