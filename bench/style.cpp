// The style panels on a 1,000-object drawing with 500 selected: a fill-slider step, a
// colour dropped on the fill well and a font given to 100 selected text boxes. Floor: one
// redraw of the same drawing, in the same run.
#include "app/Module1.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/SliderCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "shapes/ObjectKind.h"
#include "shapes/PreferencesModule.h"

#include "support/RepaintDrawing.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace dy;

namespace {

// Every other object selected; 100 of the selected ones are text boxes.
struct Drawing {
    ScopedCanvas canvas;
    std::unique_ptr<Window1> w;
    Drawing() {
        w = std::make_unique<Window1>();
        w->Timer2()->setEnabled(false);
        w->openWindow();
        for (int i = 0; i < 1000; ++i) {
            const bool selected = i % 2 == 0;
            bench::addSpreadObject(
                *canvas, i, selected && i % 10 == 0 ? ObjectKind::text : bench::spreadKind(i));
            canvas->objectList[canvas->objectCount()]->selected = selected;
        }
    }
};

// The drawing as the slider leaves it (fill opacity 60), so both paint the same picture.
void BM_RedrawFloor(benchmark::State& state) {
    Drawing d;
    d.w->Slider3()->value = 60;
    d.w->Slider3_valuechanged(d.w->Slider3());
    for (auto _ : state)
        d.w->Canvas1()->redraw();
}
BENCHMARK(BM_RedrawFloor)->Unit(benchmark::kMillisecond);

void BM_FillSliderStep(benchmark::State& state) {
    Drawing d;
    int v = 0;
    for (auto _ : state) {
        d.w->Slider3()->value = 60 + v++ % 2;
        d.w->Slider3_valuechanged(d.w->Slider3());
    }
}
BENCHMARK(BM_FillSliderStep)->Unit(benchmark::kMillisecond);

void BM_FillWellDrop(benchmark::State& state) {
    Drawing d;
    std::uint32_t c = 0;
    for (auto _ : state) {
        Module1().dragswatch = Color(c++ & 0xFFFFFFu);
        d.w->colorcanvas1()->readyfordrop = true;
        d.w->dropswatch();
        d.w->cleardrops();
    }
}
BENCHMARK(BM_FillWellDrop)->Unit(benchmark::kMillisecond);

void BM_FontOn100TextBoxes(benchmark::State& state) {
    Drawing d;
    int k = 0;
    for (auto _ : state) {
        PreferencesModule().prefFont =
            (k++ % 2) ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Serif");
        d.w->updatefonts();
    }
}
BENCHMARK(BM_FontOn100TextBoxes)->Unit(benchmark::kMillisecond);

} // namespace
