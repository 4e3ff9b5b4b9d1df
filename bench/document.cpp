// Writing and reading a drawing document of mixed kinds. Reading: parseDocument of the bytes
// in memory and installDocument of the result into an empty canvas (the floor), against
// loadFile of the same bytes from a file in a temporary folder into the same kind of canvas
// (open, read, install, title, no surface to paint), 1,000 and 100,000 objects in the same
// run (goal: within 1.3x the floor). Both install, so the two differ only by the file; both
// let go of the drawing the same way (letGo) outside the timing. The whole open of
// 100,000 objects (loadFile onto the empty canvas of an open window with an offscreen
// surface: read, install, first paint; goal under 1 s), beside its floor: the read from
// memory plus one full repaint of the opened drawing (BM_RepaintOpened).
#include "canvas/DocumentCodec.h"
#include "canvas/DocumentFile.h"
#include "canvas/drawCanvasClass.h"

#include "support/DocumentDrawing.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace dy;

namespace {

void BM_WriteDocument(benchmark::State& state) {
    ScopedCanvas canvas;
    bench::fillDocument(*canvas, 1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc::documentBytes(*canvas));
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMicrosecond);

// The benchmarks' document of n objects, as bytes and as a file in a temporary folder.
struct StoredDocument {
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;

    explicit StoredDocument(int n) {
        ScopedCanvas canvas;
        bench::fillDocument(*canvas, n);
        bytes = doc::documentBytes(*canvas);
        path = dir.filePath(QStringLiteral("drawing.dyx"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) path.clear();
    }
};

// Empties the canvas and has the allocator finish freeing now: glibc merges the many small
// freed pieces during the next large allocation or free, which would otherwise bill the next
// timed read (or not, by the order of frees). One 64 KiB block does it here.
void letGo(drawCanvasClass& canvas) {
    canvas.emptyLists();
    void* block = std::malloc(std::size_t(64) * 1024);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

struct TitleOnly : DocumentHost {
    void setWindowTitle(const QString&) override {}
};

void BM_ReadDocument(benchmark::State& state) {
    ScopedCanvas canvas;
    const StoredDocument stored(int(state.range(0)));
    const doc::ObjectMaker make = doc::canvasObjectMaker(*canvas);
    for (auto _ : state) {
        auto content = doc::parseDocument(stored.bytes, make);
        if (!content) {
            state.SkipWithError("document refused");
            break;
        }
        doc::installDocument(*canvas, std::move(*content));
        state.PauseTiming(); // the drawing is let go of outside the timing, as in BM_LoadFile
        content.reset();
        letGo(*canvas);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * stored.bytes.size());
}
BENCHMARK(BM_ReadDocument)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// loadFile into an empty canvas without a painting surface (the floor: BM_ReadDocument).
void BM_LoadFile(benchmark::State& state) {
    ScopedCanvas canvas;
    const StoredDocument stored(int(state.range(0)));
    TitleOnly host;
    for (auto _ : state) {
        if (stored.path.isEmpty() || !loadFile(*canvas, stored.path, host))
            state.SkipWithError("document not opened");
        state.PauseTiming();
        letGo(*canvas);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * stored.bytes.size());
}
BENCHMARK(BM_LoadFile)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// loadFile onto the empty main canvas of an open window with its offscreen surface.
void BM_OpenDrawing(benchmark::State& state) {
    bench::RepaintDrawing shown(0);
    const StoredDocument stored(int(state.range(0)));
    TitleOnly host;
    int opened = 0;
    for (auto _ : state) {
        if (stored.path.isEmpty() || !loadFile(*shown.canvas, stored.path, host))
            state.SkipWithError("document not opened");
        state.PauseTiming();
        opened = shown.canvas->objectCount();
        letGo(*shown.canvas);
        state.ResumeTiming();
    }
    state.counters["objects"] = opened;
}
BENCHMARK(BM_OpenDrawing)->Arg(100000)->Unit(benchmark::kMillisecond);

// One full repaint of the opened drawing (part of the open's floor).
void BM_RepaintOpened(benchmark::State& state) {
    bench::RepaintDrawing shown(0);
    const StoredDocument stored(int(state.range(0)));
    TitleOnly host;
    if (stored.path.isEmpty() || !loadFile(*shown.canvas, stored.path, host))
        state.SkipWithError("document not opened");
    for (auto _ : state)
        shown.canvas->redraw();
}
BENCHMARK(BM_RepaintOpened)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
