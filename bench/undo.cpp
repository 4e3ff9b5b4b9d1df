// The undo history. The tick's snapshot of 200 and 1,000 mixed objects with 30 snapshots
// held, against documentBytes alone (same run; goal: under 0.5 ms at 200 objects and within
// 1.2x the floor). The restore of the same drawings without a repaint, against
// parseDocument of the same bytes (goal: within 1.5x the floor).
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/ScriptedUiServices.h"

#include "support/RepaintDrawing.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace dy;

namespace {

// n objects of the spread with labels, a group of every tenth object and a marker list.
void fill(drawCanvasClass& canvas, int n) {
    canvas.fieldtype = 1;
    for (int i = 0; i < n; ++i) {
        bench::addSpreadObject(canvas, i, bench::spreadKind(i));
        shapeClass& o = *canvas.objectList[canvas.objectCount()];
        o.text = QStringLiteral("Player %1").arg(i);
        o.textfont = QStringLiteral("Arial");
        if (i % 10 == 0) o.grouplist.append(1.0);
    }
    auto group = std::make_shared<Groupclass>();
    group->name = 1.0;
    canvas.grouplist.append(group);
    auto list = std::make_shared<Markerthreadclass>();
    list->givenname = QStringLiteral("Markers 1");
    canvas.markerlist.append(list);
}

void DocumentBytesFloor(benchmark::State& state) {
    ScopedCanvas canvas;
    fill(*canvas, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc::documentBytes(*canvas));
}
BENCHMARK(DocumentBytesFloor)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A tick that sees a change: the snapshot goes in at index 1 and the 31st goes.
void TickSnapshot(benchmark::State& state) {
    ScopedCanvas canvas;
    auto user = std::make_shared<ScriptedUiServices>();
    auto previous = installUiServices(user);
    {
        Window1 w;
        w.Timer2()->setEnabled(false);
        w.UndoTimer1()->setEnabled(false);
        drawCanvasClass& model = w.Canvas1()->model();
        fill(model, int(state.range(0)));
        for (int i = 0; i < 30; ++i) {
            w.havedragged = true;
            w.UndoTimer1()->fire();
        }
        for (auto _ : state) {
            w.havedragged = true; // a change at every tick
            w.UndoTimer1()->fire();
        }
        if (w.undos.ubound() != 30 || !user->messages.isEmpty())
            state.SkipWithError("the history did not keep 30 snapshots");
    }
    installUiServices(previous);
}
BENCHMARK(TickSnapshot)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

void ParseDocumentFloor(benchmark::State& state) {
    ScopedCanvas canvas;
    fill(*canvas, int(state.range(0)));
    const QByteArray bytes = doc::documentBytes(*canvas);
    for (auto _ : state) {
        auto content = doc::parseDocument(bytes, doc::canvasObjectMaker(*canvas));
        if (!content) state.SkipWithError("snapshot refused");
        benchmark::DoNotOptimize(content);
    }
}
BENCHMARK(ParseDocumentFloor)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// loadUndo on a canvas without a painting surface: parse and install, no repaint.
void Restore(benchmark::State& state) {
    ScopedCanvas canvas;
    fill(*canvas, int(state.range(0)));
    const QByteArray bytes = doc::documentBytes(*canvas);
    for (auto _ : state)
        if (!canvas->loadUndo(bytes)) state.SkipWithError("snapshot refused");
}
BENCHMARK(Restore)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
