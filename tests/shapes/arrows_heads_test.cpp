// The arrow-head table: triangles, outlines, print scaling, direction and colour.
#include "shapes/PathTestSupport.h"
#include "support/CanvasFixture.h"

#include "canvas/PitchMarkings.h"
#include "shapes/arrows/ArrowHeads.h"
#include "shapes/arrows/PathPainters.h"

using namespace dy;
using namespace dy::test;

namespace arrows_heads_test {

struct HeadCase {
    HeadKind head;
    std::int32_t kind;
    QRectF box;             // the unturned triangle around P2
    bool clearOutline;      // Border and BorderWidth set to 0
    bool scaledWithoutCopy; // scaled while printing even when not a print copy
};

const HeadCase kHeadCases[] = {
    {HeadKind::straight, ObjectKind::straightArrow, {-5, -8, 10, 16}, false, true},
    {HeadKind::dotted, ObjectKind::dotArrow, {-5, -8, 10, 16}, false, false},
    {HeadKind::circleDotted, ObjectKind::circleArrow, {-5, 0, 10, 16}, false, false},
    {HeadKind::footprint, ObjectKind::footprint, {-5, -8, 10, 16}, false, false},
    {HeadKind::bar, ObjectKind::rectArrow, {-10, -12, 20, 24}, false, false},
    {HeadKind::curved, ObjectKind::curvedArrow, {-5, -16, 10, 16}, true, false},
    {HeadKind::shot, ObjectKind::shot, {-5, -8, 10, 16}, true, false},
    {HeadKind::dribble, ObjectKind::dribble, {-5, -16, 10, 16}, true, false},
};

// Draws only the head of an object into a fresh picture and answers the box of its ink.
QRect headInk(HeadKind head, const shapeClass& o, const PathPaintContext& ctx, int size,
              double angle = 0) {
    Picture pic(size, size);
    drawArrowHead(pic.graphics(), head, o, Color(0x000000), 100, ctx, angle);
    QRect box;
    for (const QPoint& p : inkedPixels(pic))
        if (pic.pixel(p.x(), p.y()).red() < 250) box = box.united(QRect(p, QSize(1, 1)));
    return box;
}

} // namespace arrows_heads_test

using namespace arrows_heads_test;

TEST(ArrowHeads, TrianglesAndOutlinesOfEveryKind) {
    for (const HeadCase& c : kHeadCases) {
        const FigureShape head = makeArrowHead(c.head, Color(0x112233), 40, 1);
        EXPECT_EQ(head.path().boundingRect(), c.box) << c.kind;
        EXPECT_EQ(head.fillColor, Color(0x112233)) << c.kind;
        EXPECT_EQ(head.fill, 40) << c.kind;
        EXPECT_EQ(head.border, 0) << c.kind;
        EXPECT_EQ(head.borderWidth, c.clearOutline ? 0 : 1) << c.kind;
        const FigureShape big = makeArrowHead(c.head, Color(), 100, 4);
        const QRectF b = big.path().boundingRect();
        EXPECT_EQ(b, QRectF(c.box.topLeft() * 4, c.box.size() * 4)) << c.kind;
    }
}

TEST(ArrowHeads, PrintScalingByKind) {
    // An upward path (C1 and P1 straight below P2) so the heads stand upright.
    struct Print {
        bool printison;
        bool copy;
    };
    for (const HeadCase& c : kHeadCases) {
        for (const Print pr :
             {Print{false, false}, Print{true, false}, Print{true, true}, Print{false, true}}) {
            ShapePtr o = makePath(c.kind, {150, 280}, {150, 150});
            o->isprintobject = pr.copy;
            const PathPaintContext ctx{pr.printison, 4, 4, std::nullopt};
            const bool scaled = pr.printison && (pr.copy || c.scaledWithoutCopy);
            const QRect box = headInk(c.head, *o, ctx, 300);
            EXPECT_NEAR(box.height(), c.box.height() * (scaled ? 4 : 1), 2)
                << c.kind << " printison " << pr.printison << " copy " << pr.copy;
            EXPECT_NEAR(box.width(), c.box.width() * (scaled ? 4 : 1), 2) << c.kind;
        }
    }
}

TEST(ArrowHeads, HeadsPointAlongTheirVector) {
    // A straight arrow to the right: tip 8 beyond P2, base 8 behind.
    ShapePtr right = makePath(ObjectKind::straightArrow, {10, 50}, {60, 50});
    const QRect r = headInk(HeadKind::straight, *right, {}, 100);
    EXPECT_NEAR(r.left(), 52, 1);
    EXPECT_NEAR(r.right(), 68, 1);
    EXPECT_NEAR(r.center().y(), 50, 1);
    // The curved arrow follows C1 -> P2, not P1 -> P2: C1 left of P2 turns it right.
    ShapePtr curved = makePath(ObjectKind::curvedArrow, {50, 90}, {50, 50}, Color(), QPoint(10, 90),
                               QPoint(20, 50));
    const QRect c = headInk(HeadKind::curved, *curved, {}, 100);
    EXPECT_NEAR(c.left(), 50, 1);
    EXPECT_NEAR(c.right(), 66, 1);
    // C1 on P2: the head points up (angle 0), or keeps the angle it is given.
    ShapePtr still =
        makePath(ObjectKind::dotArrow, {20, 90}, {50, 50}, Color(), QPoint(30, 80), QPoint(50, 50));
    const QRect up = headInk(HeadKind::dotted, *still, {}, 100);
    EXPECT_NEAR(up.top(), 42, 1);
    EXPECT_NEAR(up.bottom(), 58, 1);
    const QRect left = headInk(HeadKind::bar, *still, {}, 100, -std::numbers::pi / 2);
    EXPECT_NEAR(left.left(), 38, 1);
    // A straight arrow of no length points up.
    ShapePtr dot = makePath(ObjectKind::straightArrow, {50, 50}, {50, 50});
    EXPECT_NEAR(headInk(HeadKind::straight, *dot, {}, 100).top(), 42, 1);
}

using ArrowHeadColours = CanvasFixture;

TEST_F(ArrowHeadColours, EveryHeadTakesItsOwnObjectsColour) {
    host().opened = true;
    canvas().fieldtype = kNoPitch;
    DrawnPathPictures pictures;
    ScopedPathPictures installed(pictures);
    // Where each head is solid: a point on it measured from P2 along the arrow.
    struct Probe {
        std::int32_t kind;
        int along;
    };
    const Probe probes[] = {{ObjectKind::straightArrow, 0}, {ObjectKind::dotArrow, 0},
                            {ObjectKind::circleArrow, -8},  {ObjectKind::rectArrow, 0},
                            {ObjectKind::curvedArrow, 5},   {ObjectKind::shot, 0},
                            {ObjectKind::dribble, 5}};
    const Color colours[] = {Color(0xC00000), Color(0x0000C0), Color(0x00A000)};
    Picture page(612, 791);
    int row = 0;
    for (const Probe& p : probes) {
        for (int k = 0; k < 3; ++k) {
            const QPoint p1(20 + 200 * k, 30 + 100 * row), p2(p1 + QPoint(120, 0));
            canvas().objectList.append(makePath(p.kind, p1, p2, colours[k]));
        }
        ++row;
    }
    // Painted through the canvas, which sets the painting index to each object in turn.
    canvas().candraw(page.graphics());
    EXPECT_TRUE(host().paintFailures.isEmpty());
    row = 0;
    for (const Probe& p : probes) {
        for (int k = 0; k < 3; ++k) {
            const QPoint at(20 + 200 * k + 120 + p.along, 30 + 100 * row);
            EXPECT_EQ(page.pixel(at.x(), at.y()), colours[k]) << p.kind << " object " << k;
        }
        ++row;
    }
    // A caller whose index addresses another object, or nothing, still paints each head in
    // its own object's colour and fails nowhere.
    Picture again(612, 791);
    for (int i = 1; i <= canvas().objectCount(); ++i) {
        canvas().obji = i == 1 ? 99 : 1;
        canvas().objectList[i]->draw(again.graphics());
    }
    row = 0;
    for (const Probe& p : probes) {
        for (int k = 0; k < 3; ++k) {
            const QPoint at(20 + 200 * k + 120 + p.along, 30 + 100 * row);
            EXPECT_EQ(again.pixel(at.x(), at.y()), colours[k]) << p.kind << " object " << k;
        }
        ++row;
    }
    EXPECT_TRUE(host().paintFailures.isEmpty());
}

TEST(ArrowHeads, FootprintHeadIsGreyByTheOpacityStep) {
    struct Case {
        double fillop;
        int grey;
    };
    const Case cases[] = {{100, 0}, {50, 127}, {0, 229}, {20.5, 178}, {150, 255}};
    for (const Case& c : cases) {
        ShapePtr o = makePath(ObjectKind::footprint, {20, 50}, {60, 50});
        o->fillop = c.fillop;
        Picture pic(100, 100);
        paintFootprintTrail(*o, pic.graphics(), {}, nullptr, nullptr, footprintDimness(c.fillop));
        EXPECT_EQ(pic.pixel(60, 50), Color(c.grey, c.grey, c.grey)) << c.fillop;
    }
}
