// Pixel rules of the vector shapes drawn through Graphics::drawObject.
#include "platform/Graphics.h"
#include "platform/VectorShapes.h"
#include "support/Colors.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace dy;
using namespace dy::test;

namespace vectorshapes_test {
const Color kRed(0xFF0000);
const Color kBlue(0x0000FF);
constexpr double kPi = std::numbers::pi;

// Bounding box and count of the pixels that are not white.
int marked(const Picture& pic, QRect* box = nullptr) {
    int n = 0;
    QRect r;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (pic.pixel(x, y) != kWhite) {
                ++n;
                // `r` starts as a null QRect, and uniting a null rect with another gives the
                // other, so the box grows from the first marked pixel.
                r = r.united(QRect(x, y, 1, 1));
            }
    // A picture with no marked pixels leaves the box null.
    if (box) *box = r;
    return n;
}

bool dark(const Picture& pic, int x, int y) {
    // Only the red channel is tested, so black and blue both count as dark while red does not;
    // this tolerates the grey pixels on antialiased edges.
    return pic.pixel(x, y).red() < 128;
}

// The triangle is 16 high and 10 wide: tip at (0, -8) and base along y = 8 from x = -5 to 5.
FigureShape headUp() { // the common arrow head, tip up
    FigureShape f;
    f.addLine(0, -8, 5, 8);
    f.addLine(5, 8, -5, 8);
    f.addLine(-5, 8, 0, -8);
    return f;
}
} // namespace vectorshapes_test

using namespace vectorshapes_test;

TEST(VectorShapes, NewShapesDefaults) {
    RectShape r;
    FigureShape f;
    CurveShape c;
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.rotation, 0);
    EXPECT_EQ(r.scale, 1);
    EXPECT_EQ(r.fill, 100);
    // FigureShape shares this zero border default with RectShape, which is why an area-less piece
    // of a figure draws nothing unless border is raised.
    EXPECT_EQ(r.border, 0); // closed shapes show no outline until asked
    EXPECT_EQ(f.border, 0);
    EXPECT_EQ(c.border, 100); // a curve is its outline
    EXPECT_EQ(c.borderWidth, 1);
    EXPECT_EQ(c.order, 0);
}

TEST(VectorShapes, RectangleFillsItsBoxAroundTheOrigin) {
    Picture pic(60, 60);
    RectShape r(10, 6);
    r.fillColor = kRed;
    pic.graphics().drawObject(r, 30, 30);
    QRect box;
    // A 10×6 box centred on (30, 30) covers 60 pixels, starting at 30 - 5 = 25 and 30 - 3 = 27.
    EXPECT_EQ(marked(pic, &box), 60);
    EXPECT_EQ(box, QRect(25, 27, 10, 6));
    EXPECT_EQ(pic.pixel(25, 27), kRed);
    // The last filled pixel is at 25 + 9 = 34 and 27 + 5 = 32, so the box has no extra column or
    // row.
    EXPECT_EQ(pic.pixel(34, 32), kRed);
}

TEST(VectorShapes, RectangleOutlineLiesInsideTheBox) {
    struct Case {
        double width;
        int inside;
    };
    // In each case the outline is as many pixels thick inside the box as it is wide: width 1 gives
    // 1, width 2 gives 2.
    for (const Case c : {Case{1, 1}, Case{2, 2}}) {
        Picture pic(60, 60);
        RectShape r(12, 8);
        r.fillColor = kRed;
        r.borderColor = kBlue;
        r.border = 100;
        r.borderWidth = c.width;
        pic.graphics().drawObject(r, 30, 30);
        QRect box;
        marked(pic, &box);
        // The outline does not grow the box: a 12×8 box about (30, 30) stays at (24, 26).
        EXPECT_EQ(box, QRect(24, 26, 12, 8)) << c.width;
        for (int i = 0; i < c.inside; ++i) {
            EXPECT_EQ(pic.pixel(24 + i, 30), kBlue) << c.width;
            // The right edge column is 24 + 12 - 1 = 35, so counting inward from it mirrors
            // counting from 24.
            EXPECT_EQ(pic.pixel(35 - i, 30), kBlue) << c.width;
            EXPECT_EQ(pic.pixel(30, 26 + i), kBlue) << c.width;
        }
        EXPECT_EQ(pic.pixel(24 + c.inside, 30), kRed) << c.width;
        EXPECT_EQ(pic.pixel(30, 30), kRed) << c.width;
    }
}

TEST(VectorShapes, OvalIsInscribedInItsBox) {
    Picture pic(60, 60);
    OvalShape o(20, 12);
    o.fillColor = kRed;
    o.borderColor = kBlue;
    o.border = 100;
    pic.graphics().drawObject(o, 30, 30);
    QRect box;
    marked(pic, &box);
    // Antialiasing can leave an edge column of the 20-wide box unmarked, so the oval only has to
    // fit inside the box and reach 19 wide.
    EXPECT_TRUE(QRect(20, 24, 20, 12).contains(box));
    EXPECT_GE(box.width(), 19);
    EXPECT_EQ(pic.pixel(30, 30), kRed);
    EXPECT_EQ(pic.pixel(20, 24), kWhite); // corners of the box stay empty
    EXPECT_EQ(pic.pixel(39, 35), kWhite);
}

TEST(VectorShapes, RotationTurnsClockwiseAboutTheOrigin) {
    struct Case {
        double angle;
        QPoint tip;
        QPoint empty;
    };
    // The tip is 8 from the origin, so each `tip` point is 5 along the turned tip direction. Each
    // `empty` point is 9 the other way, beyond the base at 8. At π/2 clockwise, (0, -8) turns to
    // (8, 0), giving (34, 30) and (21, 30).
    const Case cases[] = {
        {0, {30, 25}, {30, 39}},        // tip up
        {kPi / 2, {34, 30}, {21, 30}},  // tip right
        {kPi, {30, 34}, {30, 21}},      // tip down
        {-kPi / 2, {25, 30}, {39, 30}}, // tip left
    };
    for (const Case& c : cases) {
        Picture pic(60, 60);
        FigureShape f = headUp();
        f.fillColor = kBlack;
        f.rotation = c.angle;
        pic.graphics().drawObject(f, 30, 30);
        EXPECT_TRUE(dark(pic, c.tip.x(), c.tip.y())) << c.angle;
        EXPECT_EQ(pic.pixel(c.empty.x(), c.empty.y()), kWhite) << c.angle;
    }
}

TEST(VectorShapes, ScaleActsAboutTheOriginAndXYMoveIt) {
    Picture pic(60, 60);
    RectShape r(4, 4);
    r.fillColor = kRed;
    r.scale = 2;
    r.x = 3;
    r.y = -2;
    pic.graphics().drawObject(r, 30, 30);
    QRect box;
    // 4×4 scaled by 2 is 8×8 = 64 pixels. The centre lands at (30 + 3, 30 - 2) = (33, 28), so x
    // and y move the shape unscaled, and the box starts at 33 - 4 = 29 and 28 - 4 = 24.
    EXPECT_EQ(marked(pic, &box), 64);
    EXPECT_EQ(box, QRect(29, 24, 8, 8));
}

TEST(VectorShapes, OpacitiesArePercentages) {
    Picture pic(60, 60);
    RectShape r(10, 10);
    r.fillColor = kRed;
    r.fill = 50;
    pic.graphics().drawObject(r, 30, 30);
    const Color c = pic.pixel(30, 30);
    EXPECT_EQ(c.red(), 255);
    // Red at 50% over white keeps red at 255 and takes green to about 255 / 2 ≈ 128.
    EXPECT_NEAR(c.green(), 128, 2);

    Picture none(60, 60);
    RectShape empty(10, 10);
    empty.fill = 0;
    none.graphics().drawObject(empty, 30, 30);
    FigureShape clear = headUp();
    clear.fill = 0;
    clear.border = 150; // clamped to 100, but the width is 0
    clear.borderWidth = 0;
    none.graphics().drawObject(clear, 30, 30);
    // A zero fill, and an outline of zero width, each leave the picture untouched whatever their
    // colour or opacity.
    EXPECT_EQ(marked(none), 0);
}

TEST(VectorShapes, FigureClosesItselfAndStartsAnOutlineAtAGap) {
    Picture pic(60, 60);
    FigureShape f; // two sides of a triangle; the third is implied
    f.addLine(0, 0, 20, 0);
    f.addLine(20, 0, 20, 20);
    f.addLine(30, 30, 40, 30); // a separate piece (degenerate: a line, no area)
    pic.graphics().drawObject(f, 10, 10);
    // The two sides and the implied closing side make the triangle (10, 10), (30, 10), (30, 30),
    // so (25, 12) is inside it and (12, 25) is below its diagonal.
    EXPECT_TRUE(dark(pic, 25, 12));       // inside the closed triangle
    EXPECT_EQ(pic.pixel(12, 25), kWhite); // beyond its diagonal
    QRect box;
    marked(pic, &box);
    // The separate piece would land at (40, 40)–(50, 40); it has no area and the figure's border
    // defaults to 0, so it marks nothing and the box stays within the triangle.
    EXPECT_TRUE(QRect(10, 10, 21, 21).contains(box));
}

TEST(VectorShapes, FigureOutlineFramesItsFill) {
    Picture pic(60, 60);
    FigureShape f;
    f.addLine(0, 0, 20, 0);
    f.addLine(20, 0, 20, 10);
    f.addLine(20, 10, 0, 10);
    f.fillColor = kRed;
    f.borderColor = kBlue;
    f.border = 100;
    pic.graphics().drawObject(f, 10, 10);
    // A one-pixel outline covers the pixels of its corners, both ends included.
    EXPECT_EQ(pic.pixel(10, 10), kBlue);
    // The rectangle runs from (10, 10) to (30, 20), closed by its implied fourth side, and the far
    // corner pixel is drawn too. That is why the box is 21×11, not 20×10.
    EXPECT_EQ(pic.pixel(30, 20), kBlue);
    EXPECT_EQ(pic.pixel(20, 15), kRed);
    QRect box;
    marked(pic, &box);
    EXPECT_EQ(box, QRect(10, 10, 21, 11));
}

TEST(VectorShapes, StraightCurveCoversThePixelsOfItsPath) {
    struct Case {
        double width;
        int top;
        int rows;
    };
    // The line runs along y = 20. Width 1 covers row 20, width 2 covers rows 19–20, and width 3
    // covers rows 19–21. Columns 12 to 38 stay clear of the ends, so any end caps do not matter.
    for (const Case c : {Case{1, 20, 1}, Case{2, 19, 2}, Case{3, 19, 3}}) {
        Picture pic(60, 60);
        CurveShape line;
        line.x2 = 30;
        line.borderColor = kBlack;
        line.borderWidth = c.width;
        pic.graphics().drawObject(line, 10, 20);
        for (int x = 12; x < 39; ++x)
            for (int r = 0; r < c.rows; ++r)
                ASSERT_EQ(pic.pixel(x, c.top + r), kBlack) << c.width << " x " << x;
        EXPECT_EQ(pic.pixel(25, c.top - 1), kWhite) << c.width;
        EXPECT_EQ(pic.pixel(25, c.top + c.rows), kWhite) << c.width;
    }
    Picture upright(60, 60);
    CurveShape v;
    v.y2 = 30;
    // A curve's defaults (border 100, width 1) draw a line from (20, 10) to (20, 40) without
    // setting them, exactly one column wide at x = 20.
    upright.graphics().drawObject(v, 20, 10);
    QRect box;
    marked(upright, &box);
    EXPECT_EQ(box.left(), 20);
    EXPECT_EQ(box.width(), 1);
}

TEST(VectorShapes, CubicCurvePassesThroughItsMidpoint) {
    Picture pic(60, 60);
    CurveShape c;
    // Order 2 with two control points makes this the cubic of the test's name.
    c.order = 2;
    c.x2 = 40;
    c.controlX = {0, 40};
    c.controlY = {-40, -40};
    pic.graphics().drawObject(c, 10, 50);
    // B(0.5) = (20, -30) relative to the start.
    EXPECT_TRUE(dark(pic, 30, 20));
    // The curve bulges upward to y = 20, and (30, 40) lies between it and its chord; it stays
    // white because a curve is not filled.
    EXPECT_EQ(pic.pixel(30, 40), kWhite);

    Picture none(60, 60);
    c.borderWidth = 0;
    none.graphics().drawObject(c, 10, 50);
    c.borderWidth = 1;
    c.border = 0;
    none.graphics().drawObject(c, 10, 50);
    // A zero width and a zero border opacity each draw nothing.
    EXPECT_EQ(marked(none), 0);
}

TEST(VectorShapes, PictureShapeIsCentredTurnedAndScaledThroughItsMask) {
    auto pic = Picture::create(4, 2);
    pic->graphics().setForeColor(kRed);
    pic->graphics().fillRect(0, 0, 4, 2);
    // Only the mask pixel is set; the picture itself stays red there.
    pic->mask().setPixel(0, 0, kWhite); // hides one corner

    Picture plain(60, 60);
    PixmapShape s(pic);
    plain.graphics().drawObject(s, 30, 30);
    QRect box;
    // Of the 4×2 = 8 pixels, the masked corner leaves 7. The picture is centred on (30, 30), so it
    // starts at 30 - 2 = 28 and 30 - 1 = 29.
    EXPECT_EQ(marked(plain, &box), 7);
    EXPECT_EQ(box, QRect(28, 29, 4, 2));
    EXPECT_EQ(plain.pixel(28, 29), kWhite);

    Picture turned(60, 60);
    s.rotation = kPi / 2;
    s.scale = 2;
    turned.graphics().drawObject(s, 30, 30);
    marked(turned, &box);
    // A quarter turn makes the 4×2 picture 2×4, and scale 2 makes it 4×8; centred on (30, 30),
    // that starts at (28, 26).
    EXPECT_EQ(box, QRect(28, 26, 4, 8)); // now 4 wide and 8 high
    EXPECT_EQ(turned.pixel(30, 30), kRed);

    Picture nothing(10, 10);
    // A PixmapShape made with no picture draws nothing and does not fail.
    nothing.graphics().drawObject(PixmapShape(), 5, 5);
    EXPECT_EQ(marked(nothing), 0);
}

TEST(VectorShapes, GraphicsOpacityAppliesToShapes) {
    Picture pic(20, 20);
    pic.graphics().setOpacity(0.5);
    RectShape r(10, 10);
    r.fillColor = kBlack;
    pic.graphics().drawObject(r, 10, 10);
    // Black drawn at half opacity over white leaves red near 128.
    EXPECT_NEAR(pic.pixel(10, 10).red(), 128, 2);
}
