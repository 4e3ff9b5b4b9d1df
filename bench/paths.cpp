// Painting speed of the path objects: 200 curved objects of one kind on the canvas, painted
// again with their samples kept (a repaint) or from scratch (a first paint, sampling
// included), and as print copies on the 300 dpi page.
#include "canvas/ObjectFactory.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "shapes/ObjectKind.h"
#include "shapes/arrows/PathPainters.h"
#include "shapes/shapeClass.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

using namespace dy;

namespace {

// Indexed by the benchmarks' first argument, so its ten entries match the ranges 0 to 9 below and
// set each case's kind and label.
constexpr std::int32_t kKinds[] = {
    ObjectKind::straightArrow, ObjectKind::curvedArrow, ObjectKind::curvedLine,
    ObjectKind::dotArrow,      ObjectKind::circleArrow, ObjectKind::rectArrow,
    ObjectKind::pressureLine,  ObjectKind::footprint,   ObjectKind::shot,
    ObjectKind::dribble,
};

using Painter = void (*)(shapeClass&, Graphics&, const PathPaintContext&);

// Declared ahead because painterOf hands it out before its body, which needs pictures(), is
// defined.
void paintFootprints(shapeClass& o, Graphics& g, const PathPaintContext& ctx);

// Maps a kind to its painter; dribble and any kind not listed fall through to the dribble painter.
Painter painterOf(std::int32_t kind) {
    switch (kind) {
    case ObjectKind::straightArrow:
        return paintStraightArrow;
    case ObjectKind::curvedArrow:
        return paintCurvedArrow;
    case ObjectKind::curvedLine:
        return paintCurvedLine;
    case ObjectKind::dotArrow:
        return paintDottedArrow;
    case ObjectKind::circleArrow:
        return paintCircleArrow;
    case ObjectKind::rectArrow:
        return paintBarArrow;
    case ObjectKind::pressureLine:
        return paintPressureLine;
    case ObjectKind::footprint:
        return paintFootprints;
    case ObjectKind::shot:
        return paintShotLine;
    default:
        return paintDribbleLine;
    }
}

// A picture of w x h with a disc in it and a mask that shows the disc.
PicturePtr disc(int w, int h, PicturePtr* maskOut = nullptr) {
    // Picture and mask get the same ellipse, drawn to w - 1 and h - 1 so the whole disc fits in w
    // x h; the mask also goes out through maskOut when one is given.
    auto pic = Picture::create(w, h);
    auto mask = Picture::create(w, h);
    pic->graphics().withPainter([&](QPainter& p) {
        p.setBrush(Qt::black);
        p.drawEllipse(0, 0, w - 1, h - 1);
    });
    mask->graphics().withPainter([&](QPainter& p) {
        p.setBrush(Qt::black);
        p.drawEllipse(0, 0, w - 1, h - 1);
    });
    pic->setMask(mask);
    if (maskOut) *maskOut = mask;
    return pic;
}

// Hands painters fixed discs: every footprint kind gets the same 24 x 44 disc, and the shot ball
// and its mask are 32 x 32 when the flag is set, 8 x 8 otherwise.
class BenchPictures : public PathPictureSource {
public:
    BenchPictures() {
        foot = disc(24, 44);
        screen = disc(8, 8, &screenMask);
        print = disc(32, 32, &printMask);
    }
    PicturePtr footprint(std::int32_t) override { return foot; }
    PicturePtr shotBall(bool p) override { return p ? print : screen; }
    PicturePtr shotBallMask(bool p) override { return p ? printMask : screenMask; }
    PicturePtr foot, screen, screenMask, print, printMask;
};

// Built on the first call and then shared by every benchmark in this file.
BenchPictures& pictures() {
    static BenchPictures p;
    return p;
}

// Passes the same disc for both pictures the trail painter takes.
void paintFootprints(shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
    paintFootprintTrail(o, g, ctx, pictures().foot, pictures().foot, 100);
}

// 200 arched paths across the canvas, 120 to 260 pixels long, at scale m.
std::vector<ShapePtr> makePaths(std::int32_t kind, double m) {
    std::vector<ShapePtr> out;
    for (int i = 0; i < 200; ++i) {
        // The multipliers 37 and 53 spread the starts; i = 1 gives x 67, y 93 and len 149, so
        // firstdown is (67, 133), secdown (216, 113) and the control points (104, 33) and (178,
        // 43), which puts both control points above the path.
        const int x = 30 + (i * 37) % 300, y = 40 + (i * 53) % 650;
        const int len = 120 + (i * 29) % 140;
        FactoryInputs in;
        in.firstdownx = x;
        in.firstdowny = y + 40;
        in.secdownx = x + len;
        in.secdowny = y + (i % 3) * 20;
        ShapePtr o = makeObject(kind, x, y, len, 60, in);
        o->c0x = x + len / 4;
        o->c0y = y - 60;
        o->c1x = x + 3 * len / 4;
        o->c1y = y - 50;
        // For print copies every coordinate, size, endgap and interval is multiplied by m and
        // converted with toInt32, and the object is flagged as a print object.
        if (m != 1) {
            for (std::int32_t* v :
                 {&o->x1, &o->y1, &o->x2, &o->y2, &o->c0x, &o->c0y, &o->c1x, &o->c1y, &o->left,
                  &o->top, &o->width, &o->height, &o->endgap, &o->interval})
                *v = toInt32(*v * m);
            o->isprintobject = true;
        }
        out.push_back(o);
    }
    return out;
}

// Arguments: kind index; 1 to empty the samples before every paint.
void BM_PathsOnCanvas(benchmark::State& state) {
    const std::int32_t kind = kKinds[state.range(0)];
    // With fresh set, the samples are emptied before each paint, so every paint samples the path
    // again as a first paint does; otherwise the samples from the first pass are kept.
    const bool fresh = state.range(1) != 0;
    ScopedPathPictures installed(pictures());
    std::vector<ShapePtr> paths = makePaths(kind, 1);
    Picture pic(612, 791);
    const Painter paint = painterOf(kind);
    for (auto _ : state) {
        for (const ShapePtr& o : paths) {
            if (fresh) {
                o->countx.clear();
                o->county.clear();
            }
            paint(*o, pic.graphics(), {});
        }
        benchmark::DoNotOptimize(pic.image().constBits());
    }
    state.SetLabel(kindInfo(kind)->className);
}
// Ten kind indices times the two sample modes give 20 cases.
BENCHMARK(BM_PathsOnCanvas)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Print copies at scale 4, sampled afresh as printing does.
void BM_PathsAtPrintScale(benchmark::State& state) {
    const std::int32_t kind = kKinds[state.range(0)];
    ScopedPathPictures installed(pictures());
    std::vector<ShapePtr> paths = makePaths(kind, 4);
    Picture page(612 * 4, 791 * 4);
    const Painter paint = painterOf(kind);
    const PathPaintContext ctx{true, 4, 4, std::nullopt};
    for (auto _ : state) {
        for (const ShapePtr& o : paths) {
            o->countx.clear();
            o->county.clear();
            paint(*o, page.graphics(), ctx);
        }
        benchmark::DoNotOptimize(page.image().constBits());
    }
    state.SetLabel(kindInfo(kind)->className);
}
// One case for each kind index, 0 to 9.
BENCHMARK(BM_PathsAtPrintScale)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

} // namespace
