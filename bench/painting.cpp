// Painting speed: the whole canvas with its objects, and the pitch at screen and print scale.
#include "canvas/CanvasPipeline.h"
#include "canvas/DocumentCodec.h"
#include "canvas/ObjectFactory.h"
#include "canvas/PitchGround.h"
#include "canvas/PitchMarkings.h"
#include "canvas/PrintState.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/ShapeStamps.h"

#include "shapes/ObjectKind.h"
#include "shapes/shapeClass.h"

#include "support/CanvasRepaint.h"
#include "support/DocumentDrawing.h"
#include "support/PlacedObject.h"
#include <QGuiApplication>
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

using namespace dy;

namespace {

// One full repaint of the canvas: striped full field, the page outline and n objects of
// every kind in turn, spread over the pitch.
void BM_CanvasRepaint(benchmark::State& state) {
    bench::measureCanvasRepaint(state);
}
BENCHMARK(BM_CanvasRepaint)->Arg(0)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor of the repaint goal: 1,000 one-pixel lines on a surface of the canvas's size,
// in one paint pass.
void BM_ThousandLinesFloor(benchmark::State& state) {
    Picture surface(kCanvasWidth, kCanvasHeight);
    Graphics& g = surface.graphics();
    g.setPenWidth(1);
    g.setPenHeight(1);
    g.setForeColor(Color(0, 0, 0));
    for (auto _ : state) {
        const Graphics::PaintPass pass(g);
        for (int i = 0; i < 1000; ++i) {
            const int x = 60 + (i * 37) % 480, y = 60 + (i * 53) % 660;
            g.drawLine(x, y, x + 40, y + 30);
        }
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_ThousandLinesFloor)->Unit(benchmark::kMicrosecond);

// Drawings the document reader accepts that used to paint slowly; each is painted once
// before timing (what opening it costs is the first paint), then repainted.
enum Hostile {
    kHugeCones,            // 20 cones of 2000 x 2000, partly or wholly off the canvas
    kFarCircleArrows,      // 3,000 circle-dotted arrows with points at +-10000
    kWideIntervalPaths,    // 1,000 paths whose interval and endgap exceed the canvas
    kDenseDottedArrows,    // 300 dotted arrows with interval 1 across +-10000
    kHugePolygon,          // a self-intersecting polygon of about 77 KB
    kOneLongWord,          // a text box holding one 300,000-character word
    kBigTextBoxes,         // 50 text boxes of 64 KB at size 1000
    kCrossingCircleArrows, // 300 circle-dotted arrows crossing the canvas's middle from +-10000
    kFarPaths,             // 300 paths of one kind (the second argument) from +-10000
                           // about the canvas's top left corner
    kCrossingPaths,        // 300 paths of the nine kinds crossing the canvas's middle
};

void addHostile(drawCanvasClass& canvas, Hostile which, int kind) {
    auto add = [&](int kind, int x, int y, int w, int h) -> shapeClass& {
        return bench::addPlaced(canvas, kind, x, y, w, h);
    };
    auto far = [](int i, int salt) { return ((i * 7919 + salt * 104729) % 20001) - 10000; };
    switch (which) {
    case kHugeCones:
        for (int i = 0; i < 20; ++i)
            add(ObjectKind::cone, -1500 + 97 * i, -1700 + 131 * i, 2000, 2000);
        break;
    case kFarCircleArrows:
        for (int i = 0; i < 3000; ++i) {
            shapeClass& o = add(ObjectKind::circleArrow, 0, 0, 10, 10);
            o.x1 = far(i, 1), o.y1 = far(i, 2), o.x2 = far(i, 3), o.y2 = far(i, 4);
            o.c0x = far(i, 5), o.c0y = far(i, 6), o.c1x = far(i, 7), o.c1y = far(i, 8);
        }
        break;
    case kWideIntervalPaths:
        for (int i = 0; i < 1000; ++i) {
            const int kinds[] = {ObjectKind::dotArrow, ObjectKind::rectArrow, ObjectKind::footprint,
                                 ObjectKind::shot, ObjectKind::dribble};
            shapeClass& o = add(kinds[i % 5], 50 + i % 500, 50 + i % 700, 60, 40);
            o.interval = 5000;
            o.endgap = 6000;
            o.countx.clear();
            o.county.clear();
        }
        break;
    case kDenseDottedArrows:
        for (int i = 0; i < 300; ++i) {
            shapeClass& o = add(ObjectKind::dotArrow, 0, 0, 10, 10);
            o.x1 = far(i, 1), o.y1 = far(i, 2), o.x2 = far(i, 3), o.y2 = far(i, 4);
            o.c0x = far(i, 5), o.c0y = far(i, 6), o.c1x = far(i, 7), o.c1y = far(i, 8);
            o.interval = 1;
            o.endgap = 1;
            o.countx.clear();
            o.county.clear();
        }
        break;
    case kHugePolygon: {
        shapeClass& o = add(ObjectKind::polygon, 10, 10, 500, 700);
        QString text;
        for (int i = 0; text.size() < 77000; ++i)
            text += QStringLiteral("%1,%2 ").arg((i * 97) % 612).arg((i * 61) % 791);
        o.text = text;
        o.x1 = 0;
        o.y1 = 0;
        break;
    }
    case kOneLongWord: {
        shapeClass& o = add(ObjectKind::text, 20, 20, 400, 100);
        o.text = QString(300000, QLatin1Char('w'));
        o.wrapwidth = 400;
        break;
    }
    case kBigTextBoxes:
        for (int i = 0; i < 50; ++i) {
            shapeClass& o = add(ObjectKind::text, -200 + 13 * i, -300 + 17 * i, 500, 100);
            QString text;
            while (text.size() < 65536)
                text += QStringLiteral("drill ");
            o.text = text;
            o.fontsize = 1000;
            o.wrapwidth = 500;
        }
        break;
    case kCrossingCircleArrows:
        bench::fillCrossingPaths(canvas, ObjectKind::circleArrow, kCanvasWidth / 2,
                                 kCanvasHeight / 2);
        break;
    case kFarPaths:
        bench::fillCrossingPaths(canvas, kind);
        break;
    case kCrossingPaths:
        bench::fillCrossingPaths(canvas, 0, kCanvasWidth / 2, kCanvasHeight / 2);
        break;
    }
}

// An open canvas on the striped full field, painting into `surface`, holding the drawing
// `build` makes as opening it gives it: written to document bytes and read back.
bool openOnSurface(drawCanvasClass& canvas, Picture& surface, const std::function<void()>& build) {
    PlainCanvasHost& host = canvas.plainHost();
    host.opened = true;
    host.visible = true;
    host.surface = &surface.graphics();
    canvas.fieldtype = kFullField;
    canvas.fieldscheme = kSchemeStriped;
    build();
    auto content = doc::parseDocument(doc::documentBytes(canvas), doc::canvasObjectMaker(canvas));
    if (!content) return false;
    doc::installDocument(canvas, std::move(*content));
    return true;
}

// Repainted as holding and letting go of Shift does: the key hint on, then off.
void repaintAsShiftDoes(benchmark::State& state, drawCanvasClass& canvas, const Picture& surface) {
    int& keys = canvas.plainHost().keysStatus;
    for (auto _ : state) {
        keys = keys ? 0 : 1;
        canvas.redraw();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

bool setUpHostile(drawCanvasClass& canvas, Picture& surface, Hostile which, int kind) {
    return openOnSurface(canvas, surface, [&] { addHostile(canvas, which, kind); });
}

// Repainted as holding and letting go of Shift does: the key hint on, then off.
void BM_HostileRepaint(benchmark::State& state) {
    ScopedCanvas canvas;
    Picture surface(kCanvasWidth, kCanvasHeight);
    if (!setUpHostile(*canvas, surface, Hostile(state.range(0)), int(state.range(1))))
        state.SkipWithError("document refused");
    canvas->redraw(); // the first paint: opening the drawing
    repaintAsShiftDoes(state, *canvas, surface);
}
// Every hostile drawing: the second argument is the path kind of kFarPaths.
void hostileCases(benchmark::internal::Benchmark* b) {
    for (int which = kHugeCones; which <= kCrossingCircleArrows; ++which)
        b->Args({which, 0});
    for (int kind : bench::kPathKinds)
        b->Args({kFarPaths, kind});
    b->Args({kCrossingPaths, 0});
}
BENCHMARK(BM_HostileRepaint)->Apply(hostileCases)->Unit(benchmark::kMicrosecond);

// The same drawings painted once into a fresh canvas (what opening one costs).
void BM_HostileFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ScopedCanvas canvas;
        Picture surface(kCanvasWidth, kCanvasHeight);
        if (!setUpHostile(*canvas, surface, Hostile(state.range(0)), int(state.range(1))))
            state.SkipWithError("document refused");
        state.ResumeTiming();
        canvas->redraw();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_HostileFirstPaint)->Apply(hostileCases)->Unit(benchmark::kMillisecond)->Iterations(1);

// Ground and markings of one pitch type on the canvas, striped scheme.
void BM_PitchOnCanvas(benchmark::State& state) {
    const int type = int(state.range(0));
    Picture pic(612, 791);
    PrintState print;
    for (auto _ : state) {
        paintPitchGround(pic.graphics(), kSchemeStriped, stripeBandHeight(791));
        drawPitchMarkings(&pic.graphics(), type, 1.0, PitchStyle{kSchemeStriped, {}}, print);
        benchmark::DoNotOptimize(pic.image().constBits());
    }
}
BENCHMARK(BM_PitchOnCanvas)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

// The 300 dpi page: four times the canvas, pen 4.
void BM_PitchAtPrintScale(benchmark::State& state) {
    const int scheme = int(state.range(0));
    Picture pic(612 * 4, 791 * 4);
    PrintState print;
    print.printison = true;
    for (auto _ : state) {
        paintPitchGround(pic.graphics(), scheme, stripeBandHeight(pic.height()));
        drawPitchMarkings(&pic.graphics(), kFullField, 4.0, PitchStyle{scheme, {}}, print);
        benchmark::DoNotOptimize(pic.image().constBits());
    }
}
BENCHMARK(BM_PitchAtPrintScale)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Long curves kept as images: duplicates, and more curves than the images' budget holds.

// What the long-curve cases paint.
enum LongCurves {
    kDuplicatedCurves, // 300 long curves, then Select All, Duplicate and a click aside
    kReopenedCurves,   // the same 600 curves saved and opened
    kManyCurves,       // 3,000 long curves
};

// The drawing opened: built, written to document bytes and read back; the duplicates of
// kDuplicatedCurves are made after opening, as the user makes them.
bool openLongCurves(drawCanvasClass& canvas, Picture& surface, LongCurves which) {
    const auto duplicateAll = [&] {
        canvas.editSelectAll();
        canvas.duplicateselection();
        canvas.DeselectAll();
    };
    const bool opened = openOnSurface(canvas, surface, [&] {
        bench::addLongCurves(canvas, which == kManyCurves ? 3000 : 300);
        if (which == kReopenedCurves) duplicateAll();
    });
    if (!opened) return false;
    if (which == kDuplicatedCurves) {
        canvas.redraw();
        duplicateAll();
    }
    return true;
}

// Repainted as holding and letting go of Shift does, after the first paint and the one
// that makes the kept images.
void BM_LongCurvesRepaint(benchmark::State& state) {
    ScopedCanvas canvas;
    Picture surface(kCanvasWidth, kCanvasHeight);
    if (!openLongCurves(*canvas, surface, LongCurves(state.range(0))))
        state.SkipWithError("document refused");
    canvas->redraw();
    canvas->redraw();
    repaintAsShiftDoes(state, *canvas, surface);
}
BENCHMARK(BM_LongCurvesRepaint)
    ->Arg(kDuplicatedCurves)
    ->Arg(kReopenedCurves)
    ->Unit(benchmark::kMicrosecond);

// The first paint of the 3,000 long curves (opening them), with the kept images (second
// argument 1) and with none kept (0).
void BM_LongCurvesFirstPaint(benchmark::State& state) {
    const std::size_t budget = setImprintBudget(0);
    setImprintBudget(state.range(1) ? budget : 0);
    for (auto _ : state) {
        state.PauseTiming();
        auto canvas = std::make_unique<ScopedCanvas>();
        Picture surface(kCanvasWidth, kCanvasHeight);
        if (!openLongCurves(**canvas, surface, LongCurves(state.range(0))))
            state.SkipWithError("document refused");
        state.ResumeTiming();
        (*canvas)->redraw();
        benchmark::DoNotOptimize(surface.image().constBits());
        state.PauseTiming();
        canvas.reset();
        state.ResumeTiming();
    }
    setImprintBudget(budget);
}
BENCHMARK(BM_LongCurvesFirstPaint)
    ->Args({kManyCurves, 1})
    ->Args({kManyCurves, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

// Far-off lines and polygons: only what reaches the canvas is walked and filled. Each
// drawing is read back from document bytes and painted once before timing, then repainted
// as BM_HostileRepaint does.
namespace {

enum FarDrawing {
    kSelectedFarFootprints, // 300 selected footprint trails from +-10000: lines to the
                            // control points
    kFarStraightArrows,     // 300 straight arrows from (-10000, -10000 + 7i) to
                            // (10000, 10000 - 7i)
    kFarPolygons,           // 10 polygons with vertices at +-10000 around the canvas
};

void addFarDrawing(drawCanvasClass& canvas, FarDrawing which) {
    auto add = [&](int kind) -> shapeClass& {
        return bench::addPlaced(canvas, kind, 0, 0, 10, 10);
    };
    switch (which) {
    case kSelectedFarFootprints:
        bench::fillCrossingPaths(canvas, ObjectKind::footprint);
        for (const ShapePtr& o : canvas.objectList)
            o->selected = true;
        break;
    case kFarStraightArrows:
        for (int i = 0; i < 300; ++i) {
            shapeClass& o = add(ObjectKind::straightArrow);
            o.x1 = -10000, o.y1 = -10000 + 7 * i, o.x2 = 10000, o.y2 = 10000 - 7 * i;
        }
        break;
    case kFarPolygons:
        for (int i = 0; i < 10; ++i) {
            shapeClass& o = add(ObjectKind::polygon);
            const int y = 100 + 50 * i;
            o.text = QStringLiteral("-10000,%1 10000,%2 %3,-10000 -9000,9000")
                         .arg(y)
                         .arg(y + 60)
                         .arg(300 - 40 * i);
            o.x1 = -10000;
            o.y1 = y;
        }
        break;
    }
}

bool setUpFarDrawing(drawCanvasClass& canvas, Picture& surface, FarDrawing which) {
    return openOnSurface(canvas, surface, [&] { addFarDrawing(canvas, which); });
}

void BM_FarRepaint(benchmark::State& state) {
    ScopedCanvas canvas;
    Picture surface(kCanvasWidth, kCanvasHeight);
    if (!setUpFarDrawing(*canvas, surface, FarDrawing(state.range(0))))
        state.SkipWithError("document refused");
    canvas->redraw();
    repaintAsShiftDoes(state, *canvas, surface);
}
BENCHMARK(BM_FarRepaint)
    ->DenseRange(kSelectedFarFootprints, kFarPolygons)
    ->Unit(benchmark::kMicrosecond);

void BM_FarFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ScopedCanvas canvas;
        Picture surface(kCanvasWidth, kCanvasHeight);
        if (!setUpFarDrawing(*canvas, surface, FarDrawing(state.range(0))))
            state.SkipWithError("document refused");
        state.ResumeTiming();
        canvas->redraw();
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK(BM_FarFirstPaint)
    ->DenseRange(kSelectedFarFootprints, kFarPolygons)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
