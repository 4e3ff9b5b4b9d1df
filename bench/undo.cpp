// The undo history. The tick's snapshot of 200 and 1,000 mixed objects with 30 snapshots
// held, against documentBytes alone (same run; goal: under 0.5 ms at 200 objects and within
// 1.2x the floor). The restore of the same drawings without a repaint, against
// parseDocument of the same bytes (goal: within 1.5x the floor).
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/UndoMembers.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/ScriptedUiServices.h"

#include "support/DocumentDrawing.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace dy;

namespace {

void DocumentBytesFloor(benchmark::State& state) {
    ScopedCanvas canvas;
    bench::fillDocument(*canvas, int(state.range(0)));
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
        bench::fillDocument(model, int(state.range(0)));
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
    bench::fillDocument(*canvas, int(state.range(0)));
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
    bench::fillDocument(*canvas, int(state.range(0)));
    const QByteArray bytes = doc::documentBytes(*canvas);
    for (auto _ : state)
        if (!canvas->loadUndo(bytes)) state.SkipWithError("snapshot refused");
}
BENCHMARK(Restore)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
