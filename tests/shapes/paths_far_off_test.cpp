// Paths reaching far beyond the surface paint, from what they keep, exactly the pixels of
// painting every mark of the whole path; and what they keep follows the path and its style.
#include "shapes/PathTestSupport.h"

#include "platform/Graphics.h"
#include "shapes/ObjectKind.h"
#include "shapes/arrows/PathPainters.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;

namespace paths_far_off_test {

using Painter = std::function<void(shapeClass&, Graphics&, const PathPaintContext&)>;

struct PathKind {
    const char* name;
    std::int32_t kind;
    Painter paint;
};

DrawnPathPictures& pictures() {
    static DrawnPathPictures p;
    return p;
}

const PathKind kKinds[] = {
    {"dotted", ObjectKind::dotArrow, paintDottedArrow},
    {"circle-dotted", ObjectKind::circleArrow, paintCircleArrow},
    {"footprint", ObjectKind::footprint,
     [](shapeClass& o, Graphics& g, const PathPaintContext& ctx) {
         const PicturePtr foot = pictures().footprint(60);
         paintFootprintTrail(o, g, ctx, foot, foot, 60);
     }},
    {"bar", ObjectKind::rectArrow, paintBarArrow},
    {"curved arrow", ObjectKind::curvedArrow, paintCurvedArrow},
    {"curved line", ObjectKind::curvedLine, paintCurvedLine},
    {"shot", ObjectKind::shot, paintShotLine},
    {"dribble", ObjectKind::dribble, paintDribbleLine},
    {"pressure", ObjectKind::pressureLine, paintPressureLine},
};

struct Geometry {
    const char* name;
    QPoint p1, c0, c1, p2;
};

const Geometry kGeometries[] = {
    {"on the surface", {60, 700}, {100, 100}, {500, 650}, {550, 90}},
    {"far, about the corner", {-10000, -10000}, {-10000, 10000}, {10000, -10000}, {10000, 10000}},
    {"crossing the middle", {-9694, -9605}, {-9694, 10395}, {10306, -9605}, {10306, 10395}},
    {"crossing an edge", {-7000, 300}, {200, 9000}, {400, -8000}, {9000, 500}},
};

// A rectangle holding every path here: the painters then place every mark.
const QRect kEverything(-(1 << 28), -(1 << 28), 1 << 29, 1 << 29);

// A surface of the canvas's size with a pattern under the paths, so that a blend shows.
QImage paintOnPattern(shapeClass& o, const PathKind& k, const PathPaintContext& ctx) {
    Picture surface(612, 791);
    for (int y = 0; y < 791; y += 7)
        surface.graphics().setForeColor(Color((y * 3) % 256, 120, 255 - y % 256)),
            surface.graphics().fillRect(0, y, 612, 7);
    {
        Graphics::PaintPass pass(surface.graphics());
        k.paint(o, surface.graphics(), ctx);
    }
    return surface.image().copy();
}

ShapePtr makeOn(const PathKind& k, const Geometry& at, QPoint shift, Color colour) {
    ShapePtr o =
        makePath(k.kind, at.p1 + shift, at.p2 + shift, colour, at.c0 + shift, at.c1 + shift);
    o->fillop = 70;
    o->borderop = 80;
    return o;
}

// The first place at which two images differ, for the message.
QString firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 / %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return {};
}

} // namespace paths_far_off_test

using namespace paths_far_off_test;

TEST(PathsFarOff, PaintThePixelsOfEveryMarkAndFollowTheirPath) {
    ScopedPathPictures scoped(pictures());
    PathPaintContext everything;
    everything.seen = kEverything;
    for (const PathKind& k : kKinds)
        for (const Geometry& at : kGeometries) {
            SCOPED_TRACE(std::string(k.name) + ", " + at.name);
            ShapePtr o = makeOn(k, at, {0, 0}, Color(0x103060));
            const QImage first = paintOnPattern(*o, k, PathPaintContext{});
            const QImage again = paintOnPattern(*o, k, PathPaintContext{}); // from what is kept
            ShapePtr whole = makeOn(k, at, {0, 0}, Color(0x103060));
            const QImage reference = paintOnPattern(*whole, k, everything);
            EXPECT_EQ(first, reference) << firstDifference(first, reference).toStdString();
            EXPECT_EQ(again, reference) << firstDifference(again, reference).toStdString();

            // Moved as the canvas moves paths (samples too), and recoloured.
            const QPoint by(37, -23);
            o->x1 += by.x(), o->x2 += by.x(), o->c0x += by.x(), o->c1x += by.x();
            o->y1 += by.y(), o->y2 += by.y(), o->c0y += by.y(), o->c1y += by.y();
            for (int i = 1; i <= o->countx.ubound(); ++i)
                o->countx[i] += by.x(), o->county[i] += by.y();
            o->fillclr = Color(0xC02010);
            const QImage moved = paintOnPattern(*o, k, PathPaintContext{});
            ShapePtr there = makeOn(k, at, by, Color(0xC02010));
            there->copyFieldsFrom(*o); // the moved samples, nothing kept
            const QImage movedReference = paintOnPattern(*there, k, everything);
            EXPECT_EQ(moved, movedReference)
                << firstDifference(moved, movedReference).toStdString();
        }
}
