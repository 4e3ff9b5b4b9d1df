// Straight arrow, curved arrow and line, pressure line.
#include "shapes/PathTestSupport.h"
#include "support/CanvasFixture.h"

#include "shapes/arrows/PathPainters.h"

#include <cmath>

using namespace dy;
using namespace dy::test;

namespace arrows_lines_test {

// Inked pixels of one column (x) or one row (y) of a picture.
int inkInColumn(const Picture& pic, int x) {
    // Counts every pixel down column x that is not kWhite, whatever its colour, so a one-pixel
    // horizontal stroke gives 1 and an arrow head crossing the column gives more.
    int n = 0;
    for (int y = 0; y < pic.height(); ++y)
        n += pic.pixel(x, y) != kWhite;
    return n;
}
// The row version of the count, used for upright strokes such as the pressure line's bar.
int inkInRow(const Picture& pic, int y) {
    int n = 0;
    for (int x = 0; x < pic.width(); ++x)
        n += pic.pixel(x, y) != kWhite;
    return n;
}

// Compares the two pictures' images as a whole, so a single differing pixel makes the result
// false.
bool samePixels(const Picture& a, const Picture& b) {
    return a.image() == b.image();
}

} // namespace arrows_lines_test

using namespace arrows_lines_test;

// Line sizes 1, 7 and 24 must all leave a one-pixel stroke, so the line size never thickens the
// straight arrow's shaft when drawn through draw().
TEST(StraightArrow, ThinLineIntoItsHeadAtEveryLineSize) {
    for (int size : {1, 7, 24}) {
        ShapePtr o = makePath(ObjectKind::straightArrow, {10, 50}, {80, 50}, Color(0x0000FF));
        o->setLineSize(size);
        Picture pic(100, 100);
        o->draw(pic.graphics());
        // Columns stop at 70, short of P2 at x 80, because the head widens the ink near the tip.
        for (int x = 10; x < 70; ++x)
            ASSERT_EQ(inkInColumn(pic, x), 1) << size << " x " << x;
        EXPECT_EQ(pic.pixel(40, 50), Color(0x0000FF));
        EXPECT_EQ(pic.pixel(80, 50), Color(0x0000FF)); // the line runs over the head
        // Column 76 is 4 pixels behind the tip, where the head is already wider than 4 pixels.
        EXPECT_GT(inkInColumn(pic, 76), 4);            // the head around P2
        // The middle of its box is the hover target.
        EXPECT_EQ(o->cotx, 45);
        EXPECT_EQ(o->coty, 50);
    }
}

TEST(StraightArrow, PrintCopyAndScreenObjectWhilePrinting) {
    ShapePtr o = makePath(ObjectKind::straightArrow, {10, 50}, {80, 50});
    ShapePtr copy = printCopyOf(*o, 4);
    Picture page(400, 400);
    paintStraightArrow(*copy, page.graphics(), printing(4));
    // At scale 4 the shaft runs from x 40 to 320, and column 150 lies well inside it.
    EXPECT_EQ(inkInColumn(page, 150), 4); // a 4-pixel line
    // The head, four times its size: 40 wide at its base 32 behind P2 = (320, 200).
    EXPECT_NEAR(inkInColumn(page, 300), 40 * 52 / 64.0, 2);
    // The copy's hover target is scaled too: 45 * 4 = 180.
    EXPECT_EQ(copy->cotx, 180);
    // A screen object painted while printing keeps a thin line but gets the scaled head.
    Picture screen(400, 400);
    // The unscaled object keeps its tip at x 80. With a head four times larger, column 62 lies
    // inside the head, 18 pixels behind the tip.
    paintStraightArrow(*o, screen.graphics(), printing(4));
    EXPECT_EQ(inkInColumn(screen, 40), 1);
    EXPECT_GT(inkInColumn(screen, 62), 20);
}

// The colour and pen sizes are set to distinctive values before painting, so any value the painter
// leaves behind shows up in the checks below.
TEST(StraightArrow, PaintLeavesTheGraphicsAsItFoundIt) {
    ShapePtr o = makePath(ObjectKind::straightArrow, {10, 50}, {10, 50});
    Picture pic(100, 100);
    Graphics& g = pic.graphics();
    g.setForeColor(Color(0x445566));
    g.setPenWidth(5);
    g.setPenHeight(6);
    paintStraightArrow(*o, g, printing(4));
    EXPECT_EQ(g.foreColor(), Color(0x445566));
    EXPECT_EQ(g.penWidth(), 5);
    EXPECT_EQ(g.penHeight(), 6);
    // P1 = P2: the head points up.
    EXPECT_NE(pic.pixel(10, 50 - 20), kWhite);
    EXPECT_EQ(pic.pixel(10, 50 + 40), kWhite);
}

// Painting the arrow fills its samples in countx. They must match, index by index, the samples
// that generatepoints gives an identical twin when called directly with 5, 5, 0 as its last
// arguments, even though the arrow's endgap is 9.
TEST(CurvedPaths, SampledOnceWithGapAndIntervalFive) {
    ShapePtr o = makePath(ObjectKind::curvedArrow, {50, 200}, {250, 150}, Color(), QPoint(80, 50),
                          QPoint(200, 60));
    ASSERT_EQ(o->endgap, 9);
    ShapePtr twin = makePath(ObjectKind::curvedArrow, {50, 200}, {250, 150}, Color(),
                             QPoint(80, 50), QPoint(200, 60));
    twin->generatepoints(50, 200, 250, 150, 80, 50, 200, 60, 5, 5, 0);
    Picture pic(300, 300);
    paintCurvedArrow(*o, pic.graphics(), {});
    // countx is indexed from 1 to ubound(), which is why the loop below starts at 1.
    ASSERT_GT(o->countx.ubound(), 10);
    ASSERT_EQ(o->countx.ubound(), twin->countx.ubound());
    for (int i = 1; i <= o->countx.ubound(); ++i)
        ASSERT_EQ(o->countx[i], twin->countx[i]);
    EXPECT_EQ(o->cotx, twin->cotx);
    EXPECT_EQ(o->coty, twin->coty);
    // Samples already present are kept.
    setSamples(*o, {{1, 2}, {3, 4}});
    paintCurvedLine(*o, pic.graphics(), {});
    // A count of 2 shows that paintCurvedLine did not resample a path that already had samples.
    EXPECT_EQ(o->countx.ubound(), 2);
}

// Away from P2 (260, 180) the two pictures must match pixel for pixel. Inside a radius of 20, more
// than 40 pixels must differ, and only the head can account for them.
TEST(CurvedPaths, LineAndArrowShareTheStrokeOnlyTheArrowHasAHead) {
    const auto make = [](std::int32_t kind) {
        return makePath(kind, {40, 200}, {260, 180}, Color(0x880000), QPoint(60, 40),
                        QPoint(240, 60));
    };
    ShapePtr arrow = make(ObjectKind::curvedArrow), line = make(ObjectKind::curvedLine);
    Picture a(300, 300), l(300, 300);
    paintCurvedArrow(*arrow, a.graphics(), {});
    paintCurvedLine(*line, l.graphics(), {});
    int headOnly = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            const bool nearHead = std::hypot(x - 260, y - 180) < 20;
            if (!nearHead) {
                ASSERT_EQ(a.pixel(x, y), l.pixel(x, y)) << x << "," << y;
            }
            headOnly += nearHead && a.pixel(x, y) != l.pixel(x, y);
        }
    EXPECT_GT(headOnly, 40);
    // The border colour and opacity change nothing; the fill opacity fades the stroke.
    line->borderclr = Color(0x00FF00);
    line->borderop = 0;
    Picture l2(300, 300);
    paintCurvedLine(*line, l2.graphics(), {});
    EXPECT_TRUE(samePixels(l, l2));
    line->fillop = 0;
    Picture none(300, 300);
    paintCurvedLine(*line, none.graphics(), {});
    // With fillop at 0 no pixel is inked, so the stroke's opacity comes from fillop and not from
    // borderop.
    EXPECT_TRUE(inkedPixels(none).empty());
}

TEST(CurvedPaths, PrintCopyStrokeIsScaled) {
    ShapePtr o = makePath(ObjectKind::curvedLine, {10, 20}, {90, 20});
    ShapePtr copy = printCopyOf(*o, 4);
    Picture page(400, 200);
    paintCurvedLine(*copy, page.graphics(), printing(4));
    // The copy's line runs from x 40 to 360 at scale 4. Column 200 shows the stroke is 4 pixels
    // thick.
    EXPECT_EQ(inkInColumn(page, 200), 4);
    Picture screen(100, 100);
    paintCurvedLine(*o, screen.graphics(), printing(4)); // not a copy: 1 pixel
    EXPECT_EQ(inkInColumn(screen, 50), 1);
}

// pressureBar(*o, 10) gives the two ends of a bar of half-length 10, centred on P2 (100, 100), at
// right angles to C1 -> P2, with coordinates rounded to whole pixels.
TEST(PressureLine, BarWorkedExamples) {
    // P2 = (100, 100); C1 placed to give each case.
    struct Case {
        const char* name;
        QPoint c1;
        QPoint from, to;
    };
    // At 45 degrees each offset is 10 / sqrt 2, about 7.07, which rounds to 7. With C1 on P2 there
    // is no direction, and the bar comes out upright. Below S = 0.1 the bar stays exactly level at
    // x 90 to 110. At S = 0.1 its x span shrinks to 91 to 109 while y stays 100. At S = -0.1 the
    // from and to ends swap sides.
    const Case cases[] = {
        {"C1 straight above", {100, 60}, {90, 100}, {110, 100}},
        {"C1 level to the left", {60, 100}, {100, 90}, {100, 110}},
        {"C1 on P2", {100, 100}, {100, 90}, {100, 110}},
        {"down and right at 45", {80, 80}, {107, 93}, {93, 107}},
        {"S = 0.5", {95, 110}, {92, 96}, {108, 104}},
        {"S just under 0.1", {99, 111}, {90, 100}, {110, 100}},
        {"S = 0.1", {99, 110}, {91, 100}, {109, 100}},
        {"S = -0.1", {99, 90}, {109, 100}, {91, 100}},
    };
    for (const Case& c : cases) {
        ShapePtr o =
            makePath(ObjectKind::pressureLine, {20, 20}, {100, 100}, Color(), QPoint(30, 30), c.c1);
        const BarEnds bar = pressureBar(*o, 10);
        EXPECT_EQ(bar.from, c.from) << c.name;
        EXPECT_EQ(bar.to, c.to) << c.name;
    }
}

// C1 is swept round a circle of radius 300 about P2 (500, 500), one degree at a time, for
// half-lengths 10 and 40.
TEST(PressureLine, BarKeepsItsLengthAtEverySlope) {
    for (int r : {10, 40}) {
        for (int deg = 0; deg < 360; ++deg) {
            const double a = deg * std::numbers::pi / 180;
            const QPoint c1(toInt32(500 - 300 * std::cos(a)), toInt32(500 - 300 * std::sin(a)));
            ShapePtr o = makePath(ObjectKind::pressureLine, {100, 100}, {500, 500}, Color(),
                                  QPoint(200, 200), c1);
            const BarEnds bar = pressureBar(*o, r);
            const QPoint d = bar.to - bar.from;
            const double half = std::hypot(d.x(), d.y()) / 2;
            EXPECT_GE(half, r - 1.5) << "r " << r << " at " << deg;
            EXPECT_LE(half, r + 0.01) << "r " << r << " at " << deg;
            // At right angles to C1 -> P2.
            const double dot = d.x() * (500.0 - c1.x()) + d.y() * (500.0 - c1.y());
            // This ratio is the cosine of the angle between the bar and C1 -> P2. A limit of 0.15
            // allows for rounding the ends to pixels while still requiring a near right angle.
            EXPECT_LT(std::abs(dot) / (2 * half * 300), 0.15) << deg;
            // from + to equal to 2 * P2 means the bar is exactly centred, even after rounding.
            EXPECT_EQ(bar.from + bar.to, QPoint(1000, 1000)) << deg; // centred on P2
        }
    }
}

TEST(PressureLine, StrokeAndBarTwoPixelsWideNoHead) {
    ShapePtr o = makePath(ObjectKind::pressureLine, {20, 50}, {80, 50});
    Picture pic(100, 100);
    paintPressureLine(*o, pic.graphics(), {});
    // Both the stroke and the bar are 2 pixels thick on screen. Row 43 lies 7 pixels above the
    // line, so the only ink it crosses is the bar at x 80.
    EXPECT_EQ(inkInColumn(pic, 50), 2);   // the stroke
    EXPECT_EQ(inkInRow(pic, 43), 2);      // the upright bar across its end
    EXPECT_EQ(pic.pixel(90, 50), kWhite); // no head beyond P2
    ShapePtr copy = printCopyOf(*o, 4);
    Picture page(400, 400);
    paintPressureLine(*copy, page.graphics(), printing(4));
    // At scale 4 the 2-pixel stroke becomes 8 pixels, and so does the bar at x 320.
    EXPECT_EQ(inkInColumn(page, 200), 8);
    EXPECT_EQ(inkInRow(page, 170), 8);
    // Column 320 runs along the bar, which is 2 * 40 = 80 pixels long at this scale.
    EXPECT_GT(inkInColumn(page, 320), 70); // the bar: 2 x 40 long
}
