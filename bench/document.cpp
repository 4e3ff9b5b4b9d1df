// Writing and reading a drawing document of 1,000 objects of mixed kinds, in memory.
#include "canvas/DocumentCodec.h"
#include "canvas/ObjectFactory.h"
#include "canvas/drawCanvasClass.h"

#include <benchmark/benchmark.h>

using namespace dy;

namespace {

void fillCanvas(drawCanvasClass& canvas) {
    canvas.fieldtype = 1;
    for (int i = 0; i < 1000; ++i) {
        canvas.addObject(i % 23, i % 600, (i * 7) % 780, 20 + i % 50, 30 + i % 40);
        shapeClass& o = *canvas.objectList[canvas.objectCount()];
        o.text = QStringLiteral("Player %1").arg(i);
        o.textfont = QStringLiteral("Arial");
        if (i % 10 == 0) o.grouplist.append(1.0 + i / 100);
    }
    for (int g = 0; g < 10; ++g) {
        auto group = std::make_shared<Groupclass>();
        group->name = 1.0 + g;
        canvas.grouplist.append(group);
    }
    auto list = std::make_shared<Markerthreadclass>();
    list->givenname = QStringLiteral("Markers 1");
    canvas.markerlist.append(list);
}

void BM_WriteDocument(benchmark::State& state) {
    ScopedCanvas canvas;
    fillCanvas(*canvas);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc::documentBytes(*canvas));
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMicrosecond);

void BM_ReadDocument(benchmark::State& state) {
    ScopedCanvas canvas;
    fillCanvas(*canvas);
    const QByteArray bytes = doc::documentBytes(*canvas);
    const doc::ObjectMaker make = doc::canvasObjectMaker(*canvas);
    for (auto _ : state) {
        auto content = doc::parseDocument(bytes, make);
        if (!content) state.SkipWithError("document refused");
        benchmark::DoNotOptimize(content);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMicrosecond);

} // namespace
