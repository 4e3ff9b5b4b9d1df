// Recolouring a marker list whose 200 markers lie in a 1,000-object drawing (the colour
// picker answered at once), against the floor of one full paint of that drawing, same run.
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/ScriptedUiServices.h"

#include "support/RepaintDrawing.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// 800 objects of every kind and 200 markers of "Markers 1".
void fill(dy::drawCanvasClass& canvas) {
    // Every fifth object (i % 5 == 0) is a marker, 200 of the 1,000.
    for (int i = 0; i < 1000; ++i) {
        const bool marker = i % 5 == 0;
        if (marker)
            dy::bench::addSpreadObject(canvas, i, 17, 16, 16);
        else
            dy::bench::addSpreadObject(canvas, i, dy::bench::spreadKind(i));
        if (marker) {
            // The object just added is the last one, at index objectCount.
            dy::shapeClass& m = *canvas.objectList.at(canvas.objectCount());
            m.markerlistname = QStringLiteral("Markers 1");
            // The text numbers the markers 1 to 200; i = 995 gives 200.
            m.text = QString::number(i / 5 + 1);
        }
    }
}

void FullPaint(benchmark::State& state) {
    dy::ScopedCanvas canvas;
    dy::Picture surface(612, 791);
    // The host is marked opened and visible with this surface before filling, so candraw paints
    // onto it.
    dy::PlainCanvasHost& host = canvas->plainHost();
    host.opened = true;
    host.visible = true;
    host.surface = &surface.graphics();
    fill(*canvas);
    for (auto _ : state) {
        canvas->candraw(surface.graphics());
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(FullPaint)->Unit(benchmark::kMillisecond);

void RecolourList(benchmark::State& state) {
    dy::ScopedCanvas canvas;
    auto user = std::make_shared<dy::ScriptedUiServices>();
    auto previous = dy::installUiServices(user);
    {
        dy::Window1 w;
        // Both timers are stopped so they cannot fire inside the timed loop.
        w.Timer2()->setEnabled(false);
        w.Timer3()->setEnabled(false);
        w.Canvas34_Open();
        w.show();
        fill(w.Canvas1()->model());
        int i = 0;
        for (auto _ : state) {
            // The two colours alternate, so each run's queued answer changes the list's colour.
            user->queueColor(dy::Color((i++ % 2) ? 0xC8180E : 0x444EEC));
            w.recolourMarkerList(1, true);
        }
    }
    dy::installUiServices(previous);
}
BENCHMARK(RecolourList)->Unit(benchmark::kMillisecond);

} // namespace
