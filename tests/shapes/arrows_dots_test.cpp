// Dotted, circle-dotted and bar arrows: where their dots and bars stand.
#include "shapes/PathTestSupport.h"
#include "support/CanvasFixture.h"

#include "canvas/PitchMarkings.h"
#include "shapes/arrows/PathPainters.h"

#include <cmath>

using namespace dy;
using namespace dy::test;

namespace arrows_dots_test {

double distance(QPoint a, QPoint b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Length of the run of ink through (x, y) along the row.
int runInRow(const Picture& pic, int x, int y) {
    int l = x, r = x;
    while (l > 0 && pic.pixel(l - 1, y) != kWhite)
        --l;
    while (r + 1 < pic.width() && pic.pixel(r + 1, y) != kWhite)
        ++r;
    return pic.pixel(x, y) == kWhite ? 0 : r - l + 1;
}

} // namespace arrows_dots_test

using namespace arrows_dots_test;

TEST(DottedArrow, StraightPathDotsStartTwoIntervalsFromTheEnd) {
    ShapePtr o = makePath(ObjectKind::dotArrow, {100, 100}, {150, 100}, Color(0xAA0000));
    Picture pic(200, 200);
    paintDottedArrow(*o, pic.graphics(), {}); // a new arrow is sampled by its first paint
    ASSERT_EQ(o->countx.ubound(), 11);        // x = 150, 145, ..., 100
    const std::vector<QPoint> dots = dottedArrowDots(*o);
    ASSERT_EQ(dots.size(), 9u);
    EXPECT_EQ(dots.front(), QPoint(140, 100));
    EXPECT_EQ(dots.back(), QPoint(100, 100));
    EXPECT_EQ(pic.pixel(120, 100), Color(0xAA0000));
    EXPECT_EQ(pic.pixel(122, 100), kWhite); // no line between the dots
    EXPECT_EQ(runInRow(pic, 120, 100), 4);  // 4 pixels wide
}

TEST(DottedArrow, CurvedPathDotsSkipTheOriginAndTheFirstTwoPoints) {
    ShapePtr o = makePath(ObjectKind::dotArrow, {60, 200}, {260, 150}, Color(), QPoint(90, 40),
                          QPoint(220, 60));
    Picture pic(300, 300);
    paintDottedArrow(*o, pic.graphics(), {});
    const int n = o->countx.ubound();
    ASSERT_GT(n, 20);
    EXPECT_EQ(QPoint(o->countx[1], o->county[1]), QPoint(0, 0));
    EXPECT_EQ(QPoint(o->countx[2], o->county[2]), QPoint(260, 150));
    const std::vector<QPoint> dots = dottedArrowDots(*o);
    ASSERT_EQ(int(dots.size()), n - 3);
    EXPECT_EQ(dots.front(), QPoint(o->countx[4], o->county[4]));
}

TEST(DottedArrow, EdgeSamplesCarryNoDotAndAreNotCounted) {
    ShapePtr o = makePath(ObjectKind::dotArrow, {180, 100}, {200, 100});
    setSamples(*o, {{0, 0}, {200, 100}, {195, 100}, {190, 0}, {185, 100}, {180, 100}});
    EXPECT_EQ(dottedArrowDots(*o), (std::vector<QPoint>{{185, 100}, {180, 100}}));
    ShapePtr left = makePath(ObjectKind::dotArrow, {0, 20}, {0, 120});
    Picture pic(200, 200);
    paintDottedArrow(*left, pic.graphics(), {});
    EXPECT_TRUE(dottedArrowDots(*left).empty()); // at x = 0 no dot at all
    ShapePtr shortOne = makePath(ObjectKind::dotArrow, {100, 100}, {106, 100});
    Picture head(200, 200);
    paintDottedArrow(*shortOne, head.graphics(), {});
    EXPECT_TRUE(dottedArrowDots(*shortOne).empty());
    for (const QPoint& p : inkedPixels(head))
        ASSERT_LT(distance(p, {106, 100}), 10);
}

TEST(DottedArrow, PrintCopyDotsAreScaled) {
    ShapePtr o = makePath(ObjectKind::dotArrow, {20, 50}, {80, 50});
    ShapePtr copy = printCopyOf(*o, 4);
    Picture page(400, 400);
    paintDottedArrow(*copy, page.graphics(), printing(4));
    const std::vector<QPoint> dots = dottedArrowDots(*copy);
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.front(), QPoint(280, 200)); // two intervals of 20 from P2
    EXPECT_EQ(runInRow(page, dots.back().x(), 200), 16);
    // A screen object painted while printing keeps its 4-pixel dots.
    Picture screen(100, 100);
    paintDottedArrow(*o, screen.graphics(), printing(4));
    EXPECT_EQ(runInRow(screen, 40, 50), 4);
}

TEST(CircleArrow, DotsWalkFromTheEndToWithinNinePixelsOfTheStart) {
    ShapePtr o = makePath(ObjectKind::circleArrow, {100, 100}, {400, 100}, Color(0x0000AA));
    const std::vector<QPoint> dots = circleArrowDots(*o);
    ASSERT_GE(dots.size(), 50u);
    ASSERT_LE(dots.size(), 62u);
    EXPECT_EQ(dots.front(), QPoint(400, 100));
    for (std::size_t i = 1; i < dots.size(); ++i)
        ASSERT_GE(distance(dots[i], dots[i - 1]), 4) << i; // 5 apart before rounding
    EXPECT_LE(distance(dots.back(), {100, 100}), 9);
    EXPECT_GT(distance(dots[dots.size() - 2], {100, 100}), 9);

    Picture pic(500, 200);
    paintCircleArrow(*o, pic.graphics(), {});
    EXPECT_EQ(o->cot, Round(dots.size() / 2.0));
    EXPECT_EQ(QPoint(o->cotx, o->coty), dots[std::size_t(o->cot - 1)]);
    EXPECT_EQ(pic.pixel(dots[10].x(), dots[10].y()), Color(0x0000AA));
    EXPECT_NE(pic.pixel(98, 100), kWhite); // the ring at P1
    // On a print copy the same arrow is drawn at the page scale.
    ShapePtr copy = printCopyOf(*o, 4);
    const std::vector<QPoint> page = circleArrowDots(*copy, 4);
    EXPECT_NEAR(double(page.size()), double(dots.size()), 3);
    EXPECT_EQ(page.front(), QPoint(1600, 400));
}

TEST(CircleArrow, ShortOrCornerArrowsPaintWhatTheyCan) {
    struct Case {
        const char* name;
        QPoint p1, p2;
        std::size_t dots;
    };
    const Case cases[] = {
        {"end within a dot of the start", {100, 100}, {105, 100}, 1},
        {"start near the origin", {5, 5}, {100, 100}, 0},
        // The rest of the curve stays within a dot of P2: the walk cannot go on.
        {"short path at the corner", {1, 9}, {1, 4}, 0},
    };
    for (const Case& c : cases) {
        ShapePtr o = makePath(ObjectKind::circleArrow, c.p1, c.p2, Color(0x000000));
        EXPECT_EQ(circleArrowDots(*o).size(), c.dots) << c.name;
        Picture pic(200, 200);
        EXPECT_NO_THROW(paintCircleArrow(*o, pic.graphics(), {})) << c.name;
        EXPECT_EQ(o->cot, c.dots == 1 ? 1 : 0) << c.name;
        EXPECT_EQ(QPoint(o->cotx, o->coty), c.p2) << c.name;
        // The head is drawn: ink behind P2 (the head points along C1 -> P2).
        EXPECT_FALSE(inkedPixels(pic).empty()) << c.name;
    }
}

TEST(CircleArrow, StyleOfRingAndDots) {
    ShapePtr o = makePath(ObjectKind::circleArrow, {100, 100}, {300, 100}, Color(0x00AA00));
    o->borderclr = Color(0xAA0000);
    Picture pic(400, 200);
    paintCircleArrow(*o, pic.graphics(), {});
    const Color ring = pic.pixel(98, 100); // ring outline: border colour
    EXPECT_GT(ring.red(), ring.green() + 60);
    EXPECT_EQ(ring.green(), ring.blue());
    const std::vector<QPoint> dots = circleArrowDots(*o);
    EXPECT_EQ(pic.pixel(dots[20].x(), dots[20].y()), Color(0x00AA00)); // dots: fill colour
    // The second dot is painted white (under the head, which reaches 16 behind P2).
    o->fillop = 0;
    Picture faint(400, 200);
    paintCircleArrow(*o, faint.graphics(), {});
    EXPECT_EQ(faint.pixel(dots[20].x(), dots[20].y()), kWhite);
}

TEST(BarArrow, LevelExample) {
    ShapePtr o = makePath(ObjectKind::rectArrow, {100, 100}, {190, 100}, Color(0x006600),
                          QPoint(130, 100), QPoint(160, 100));
    Picture pic(300, 200);
    paintBarArrow(*o, pic.graphics(), {});
    EXPECT_EQ(o->interval, 9);
    ASSERT_EQ(o->countx.ubound(), 11);
    double angle = 0;
    const std::vector<PathBar> bars = barArrowBars(*o, angle);
    ASSERT_EQ(bars.size(), 5u);
    const int xs[] = {172, 154, 136, 118, 100};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(bars[i].centre, QPoint(xs[i], 100));
        EXPECT_DOUBLE_EQ(bars[i].rotation, 360 / 57.2958);
    }
    // 15.75 long along the path, 12 across it.
    EXPECT_EQ(pic.pixel(154, 95), Color(0x006600));
    EXPECT_EQ(pic.pixel(154, 92), kWhite);
    EXPECT_EQ(pic.pixel(160, 100), Color(0x006600));
    EXPECT_EQ(pic.pixel(163, 100), kWhite); // the gap to the next bar
}

TEST(BarArrow, UprightExample) {
    ShapePtr o = makePath(ObjectKind::rectArrow, {200, 100}, {200, 163});
    Picture pic(300, 300);
    paintBarArrow(*o, pic.graphics(), {});
    ASSERT_EQ(o->countx.ubound(), 8);
    double angle = 0;
    const std::vector<PathBar> bars = barArrowBars(*o, angle);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].centre, QPoint(200, 145));
    EXPECT_EQ(bars[1].centre, QPoint(200, 127));
    EXPECT_EQ(bars[2].centre, QPoint(200, 109));
    EXPECT_DOUBLE_EQ(bars[2].rotation, 270 / 57.2958);
    EXPECT_DOUBLE_EQ(angle, 270 / 57.2958);
    EXPECT_NE(pic.pixel(200, 120), kWhite); // upright: long side along the path
    EXPECT_EQ(pic.pixel(190, 127), kWhite);
}

TEST(BarArrow, PrintCopyAndKeptSamples) {
    ShapePtr o = makePath(ObjectKind::rectArrow, {100, 100}, {190, 100}, Color(), QPoint(130, 100),
                          QPoint(160, 100));
    ShapePtr copy = printCopyOf(*o, 4);
    Picture page(900, 600);
    paintBarArrow(*copy, page.graphics(), printing(4));
    EXPECT_EQ(copy->interval, 36);
    double angle = 0;
    const std::vector<PathBar> bars = barArrowBars(*copy, angle);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[1].centre, QPoint(616, 400));
    EXPECT_NEAR(runInRow(page, 616, 400), 63, 1); // 1.75 x 36

    // Existing samples are used as they are, with bars as wide as the current interval.
    setSamples(*o, {{190, 100}, {170, 100}, {150, 100}});
    o->interval = 20;
    Picture pic(300, 200);
    paintBarArrow(*o, pic.graphics(), {});
    EXPECT_EQ(o->interval, 20);
    EXPECT_EQ(o->countx.ubound(), 3);
    EXPECT_NEAR(runInRow(pic, 150, 100), 35, 1);
}

TEST(BarArrow, FewSamplesDrawOnlyTheHeadTurnedLikeTheLastBar) {
    ShapePtr o = makePath(ObjectKind::rectArrow, {100, 100}, {110, 100});
    setSamples(*o, {{110, 100}, {101, 100}});
    Picture pic(200, 200);
    paintBarArrow(*o, pic.graphics(), {});
    for (const QPoint& p : inkedPixels(pic))
        ASSERT_LT(distance(p, {110, 100}), 17);
    // C1 on P2 of an upright arrow: the head takes the last bar's turn (a quarter turn
    // anticlockwise), so it points left.
    ShapePtr up = makePath(ObjectKind::rectArrow, {200, 100}, {200, 163}, Color(), QPoint(200, 120),
                           QPoint(200, 163));
    Picture turned(300, 300);
    paintBarArrow(*up, turned.graphics(), {});
    EXPECT_NE(turned.pixel(193, 163), kWhite);
    EXPECT_EQ(turned.pixel(200, 173), kWhite);
}

using PathPaintFailures = CanvasFixture;

TEST_F(PathPaintFailures, AFailingPathIsSkippedAndTheGraphicsKeptForTheNext) {
    host().opened = true;
    canvas().fieldtype = kNoPitch;
    ShapePtr broken = makePath(ObjectKind::dotArrow, {20, 20}, {80, 20});
    setSamples(*broken, {{80, 20}, {75, 20}, {70, 20}, {65, 20}});
    broken->county.remove(4); // county shorter than countx
    canvas().objectList.append(broken);
    canvas().objectList.append(makePath(ObjectKind::straightArrow, {20, 60}, {80, 60}));
    Picture page(100, 100);
    Graphics& g = page.graphics();
    g.setForeColor(Color(0x345678));
    g.setPenWidth(1);
    EXPECT_THROW(canvas().drawObjectAt(g, 1), OutOfBoundsException);
    EXPECT_EQ(g.foreColor(), Color(0x345678)); // left as it was for the next object
    canvas().candraw(g);
    EXPECT_EQ(host().paintFailures, QStringList{QStringLiteral("Paint canvas Out Of Bounds")});
    EXPECT_EQ(page.pixel(50, 60), kBlack); // the next object is painted
}

TEST(CircleArrow, ALongWalkStopsWhereTheCurveLeavesTheSurfaceForGood) {
    // Far points: the curve crosses the surface once; the whole walk takes millions of steps
    // near P1. The bounded walk places the very dots the whole one places on the surface.
    const QRect reach(-8, -8, 628, 807);
    struct Case {
        const char* name;
        QPoint p1, c0, c1, p2;
        bool cut;
    } cases[] = {
        {"crosses from far away", {-9000, 9500}, {9800, -9700}, {300, 400}, {200, 300}, true},
        {"wholly beside the surface",
         {-9000, 9500},
         {-9800, -9700},
         {-3000, 400},
         {-200, 300},
         true},
        // Partly off the surface but short: walked whole, as before.
        {"ordinary, partly off", {-150, 100}, {0, 50}, {200, 50}, {300, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapePtr o = makePath(ObjectKind::circleArrow, c.p1, c.p2, Color(0x0000AA), c.c0, c.c1);
        const std::vector<QPoint> whole = circleArrowDots(*o);
        bool cut = false;
        const std::vector<QPoint> bounded = circleArrowDots(*o, 1, &reach, &cut);
        EXPECT_EQ(cut, c.cut);
        ASSERT_LE(bounded.size(), whole.size());
        EXPECT_TRUE(std::equal(bounded.begin(), bounded.end(), whole.begin()));
        for (std::size_t i = bounded.size(); i < whole.size(); ++i)
            ASSERT_FALSE(reach.contains(whole[i])) << i;
    }
}
