// The pixel blend of turned and translucent boxes into the page picture.
#include "shapes/boxes/PrintBlend.h"
#include "support/Colors.h"

#include <QImage>
#include <QRect>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace figures_printblend_test {

// Sets only the form, place, size, turn and fill of a PrintedBox; the outline fields keep their
// defaults unless a test sets them.
PrintedBox box(BoxForm form, int l, int t, int w, int h, double rot, Color fill, double f) {
    PrintedBox b;
    b.form = form;
    b.left = l;
    b.top = t;
    b.width = w;
    b.height = h;
    b.rotation = rot;
    b.fillColor = fill;
    b.fillOpacity = f;
    return b;
}

// Bounding rectangle of every pixel no longer white, built by uniting one-pixel rects, so an
// untouched page gives the empty QRect(). When count is given, it receives the number of those
// pixels.
QRect changedArea(const Picture& page, int* count = nullptr) {
    QRect r;
    int n = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != kWhite) {
                r = r.united(QRect(x, y, 1, 1));
                ++n;
            }
    if (count) *count = n;
    return r;
}
} // namespace figures_printblend_test

using namespace figures_printblend_test;

// The 100 by 50 box at (100, 100) has its centre at (150, 125). A quarter turn swaps the half
// extents to 25 and 50, so x spans 125..175 and y 75..175. An eighth turn makes both half extents
// 75/√2 ≈ 53.0, so x spans 97..203 and y 72..178 after rounding.
TEST(PrintBlend, ExtremesOfTurnedBoxes) {
    struct Case {
        double rot;
        BoxExtremes want;
    };
    const Case cases[] = {
        {M_PI / 2, {75, 175, 125, 175}},
        {M_PI / 4, {72, 178, 97, 203}},
        {0, {100, 150, 100, 200}},
    };
    for (const auto& c : cases) {
        const BoxExtremes e = turnedBoxExtremes(100, 100, 100, 50, c.rot, 1000, 1000);
        EXPECT_EQ(e.left, c.want.left) << c.rot;
        EXPECT_EQ(e.right, c.want.right) << c.rot;
        EXPECT_EQ(e.top, c.want.top) << c.rot;
        EXPECT_EQ(e.bottom, c.want.bottom) << c.rot;
    }
}

TEST(PrintBlend, ExtremesNeverOverflow) {
    const int big = std::numeric_limits<int>::max();
    // Here left plus width is far past the int maximum; the test asks only that the extremes stay
    // in order.
    const BoxExtremes e = turnedBoxExtremes(big - 10, big - 10, big, big, 0.3, 100, 100);
    EXPECT_GE(e.right, e.left);
    EXPECT_GE(e.bottom, e.top);
}

// Each channel is the old value's share plus the fill's share, each truncated before they are
// added. On white, with fill (190, 43, 49) at 25, red is 191 + 47 = 238 (from 191.25 and 47.5),
// green 191 + 10 = 201 and blue 191 + 12 = 203. Blue 255 at 50 gives 127 + 127 = 254.
TEST(PrintBlend, ChannelTermsDropTheirFractions) {
    struct Case {
        Color fill;
        double f;
        Color want;
    };
    const Case cases[] = {
        {Color(0, 0, 255), 50, Color(127, 127, 254)},
        {Color(190, 43, 49), 25, Color(238, 201, 203)},
        {Color(12, 200, 99), 100, Color(12, 200, 99)},
        {Color(12, 200, 99), 0, kWhite},
    };
    for (const auto& c : cases) {
        Picture page(40, 40);
        blendBoxIntoPage(page.graphics(),
                         box(BoxForm::Rectangle, 5, 5, 20, 20, 0.0001, c.fill, c.f));
        EXPECT_EQ(page.pixel(15, 15), c.want) << c.f;
    }
}

// A 4 by 6 box at (10, 20) holds exactly 24 pixel centres, and no pixel outside it may change.
TEST(PrintBlend, AnUnturnedRectangleBlendsExactlyItsBox) {
    // Pixels are tested at their centres: columns 10..13, rows 20..25, as the outline frames.
    Picture page(40, 40);
    int count = 0;
    blendBoxIntoPage(page.graphics(),
                     box(BoxForm::Rectangle, 10, 20, 4, 6, 0, Color(0, 0, 255), 50));
    EXPECT_EQ(changedArea(page, &count), QRect(10, 20, 4, 6));
    EXPECT_EQ(count, 24);
}

// The centre is (105, 105) and the radius 5. Pixel (104, 100) has its centre at offset (-0.5,
// -4.5): 0.01 + 0.81 < 1, so it is inside. The corner pixel gives 0.81 + 0.81 > 1, so it is
// outside.
TEST(PrintBlend, EllipseInsideIsStrictAtPixelCentres) {
    Picture page(200, 200);
    blendBoxIntoPage(page.graphics(),
                     box(BoxForm::Ellipse, 100, 100, 10, 10, 0, Color(0, 0, 255), 50));
    EXPECT_NE(page.pixel(104, 100), kWhite); // centre (104.5, 100.5): inside
    EXPECT_EQ(page.pixel(100, 100), kWhite); // the box's corner pixel
    EXPECT_EQ(changedArea(page), QRect(100, 100, 10, 10));
}

TEST(PrintBlend, ATurnedBoxLeavesNoFringeOutsideItsOutline) {
    // Blend, then the outline in another colour: every blended pixel is under the outline or
    // inside it, on every side.
    for (double turn : {0.3, 1.1, 2.5, 4.0}) {
        SCOPED_TRACE(turn);
        PrintedBox b = box(BoxForm::Rectangle, 60, 70, 80, 50, turn, Color(0, 0, 255), 100);
        b.borderColor = Color(255, 0, 0);
        b.borderOpacity = 100;
        b.borderWidth = 1;
        Picture blendOnly(200, 200), outlined(200, 200);
        blendBoxIntoPage(blendOnly.graphics(), b);
        // The same box is printed at scale 1 with its outline in red; this picture is the wall the
        // flood below stops at.
        printBoxIntoPage(outlined.graphics(), b, 1.0);
        // Outside the outline: the pixels a flood from the page corner reaches.
        std::vector<char> outside(200 * 200, 0);
        std::vector<QPoint> todo{{0, 0}};
        // The flood starts at the corner pixel, which every turn leaves clear: the box's centre
        // (100, 95) lies much farther from it than the half diagonal of about 47.
        outside[0] = 1;
        while (!todo.empty()) {
            const QPoint p = todo.back();
            todo.pop_back();
            for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + d;
                if (q.x() < 0 || q.y() < 0 || q.x() >= 200 || q.y() >= 200) continue;
                // Any non-white pixel, fill or outline, stops the flood, so only pixels outside
                // the outline are marked.
                if (outside[q.y() * 200 + q.x()] || outlined.pixel(q.x(), q.y()) != kWhite)
                    continue;
                outside[q.y() * 200 + q.x()] = 1;
                todo.push_back(q);
            }
        }
        // A blended pixel that the flood reached lies outside the outline, and is counted as
        // fringe.
        int fringe = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (outside[y * 200 + x] && blendOnly.pixel(x, y) != kWhite) ++fringe;
        EXPECT_EQ(fringe, 0);
    }
}

TEST(PrintBlend, AZeroSizedBoxBlendsNothingButKeepsItsOutline) {
    for (auto size : {QSize(0, 30), QSize(30, 0)}) {
        PrintedBox b =
            box(BoxForm::Rectangle, 20, 20, size.width(), size.height(), 0, Color(0, 0, 255), 50);
        b.borderColor = Color(255, 0, 0);
        b.borderWidth = 1;
        // The test expects an outline opacity of 49.9 to paint nothing and one of 50 to paint the
        // outline.
        for (double op : {49.9, 50.0}) {
            b.borderOpacity = op;
            Picture page(80, 80);
            printBoxIntoPage(page.graphics(), b, 2.0);
            const QRect ink = changedArea(page);
            if (op < 50) {
                EXPECT_EQ(ink, QRect());
            } else {
                EXPECT_FALSE(ink.isEmpty());
                // With one side of zero size, the ink must be a line at most 3 pixels thin and at
                // least 29 long on the 30-pixel side, with no blended area.
                EXPECT_LE(std::min(ink.width(), ink.height()), 3); // a line, no blended area
                EXPECT_GE(std::max(ink.width(), ink.height()), 29);
            }
        }
    }
}

TEST(PrintBlend, TheOpacityIsHeldToItsRange) {
    // Opacity 150 is held to 100, giving the fill value. Opacity -20 is held to 0, and NaN is
    // taken as 0; both give the old value.
    EXPECT_EQ(blendChannel(200, 100, 150), 100);
    EXPECT_EQ(blendChannel(200, 100, -20), 200);
    EXPECT_EQ(blendChannel(200, 100, std::nan("")), 200);
}

TEST(PrintBlend, TurnedBoxFollowsItsRotation) {
    // A wide bar turned a quarter turn stands upright around the same centre.
    Picture page(200, 200);
    // The bar's centre is (100, 100); after a quarter turn it should stand about 20 wide and 100
    // high there.
    blendBoxIntoPage(page.graphics(),
                     box(BoxForm::Rectangle, 50, 90, 100, 20, M_PI / 2, Color(0, 0, 0), 100));
    const QRect r = changedArea(page);
    EXPECT_NEAR(r.center().x(), 100, 1);
    EXPECT_NEAR(r.center().y(), 100, 1);
    EXPECT_LT(r.width(), 25);
    EXPECT_GT(r.height(), 90);
}

TEST(PrintBlend, OffThePageIsClippedAndNeverTouched) {
    // Partly off every edge: only the page part changes; far off: nothing, no rows walked.
    Picture page(30, 30);
    int rows = 0;
    // The turned box covers the whole 30 by 30 page; the callback runs once per row walked, and
    // only the page's 30 rows may be walked.
    blendBoxIntoPage(page.graphics(),
                     box(BoxForm::Rectangle, -20, -20, 70, 70, 0.2, Color(0, 0, 0), 100),
                     [&] { ++rows; });
    EXPECT_EQ(page.pixel(0, 0), Color(0, 0, 0));
    EXPECT_EQ(page.pixel(29, 29), Color(0, 0, 0));
    EXPECT_EQ(rows, 30);

    Picture far(30, 30);
    // Ellipses thousands of pixels off to the left and below must leave the page white.
    blendBoxIntoPage(far.graphics(),
                     box(BoxForm::Ellipse, -5000, 10, 100, 100, 0.5, Color(0, 0, 0), 50));
    blendBoxIntoPage(far.graphics(),
                     box(BoxForm::Ellipse, 10, 5000, 100, 100, 0.5, Color(0, 0, 0), 50));
    EXPECT_EQ(changedArea(far), QRect());

    const int big = std::numeric_limits<int>::max();
    Picture huge(30, 30);
    // Boxes reaching the int limits must be handled without overflow; the test asks only that
    // these calls return.
    blendBoxIntoPage(huge.graphics(),
                     box(BoxForm::Rectangle, -big, -big, big, big, 0, Color(0, 0, 0), 50));
    blendBoxIntoPage(huge.graphics(),
                     box(BoxForm::Ellipse, 0, 0, big, big, 1.0, Color(0, 0, 0), 50));
    SUCCEED();
}

TEST(PrintBlend, EmptyBoxBlendsNothing) {
    for (auto form : {BoxForm::Rectangle, BoxForm::Ellipse}) {
        Picture page(50, 50);
        // Zero and negative widths, for both forms, leave the page white.
        blendBoxIntoPage(page.graphics(), box(form, 10, 10, 0, 20, 0.3, Color(0, 0, 0), 100));
        blendBoxIntoPage(page.graphics(), box(form, 10, 10, -20, 20, 0.3, Color(0, 0, 0), 100));
        EXPECT_EQ(changedArea(page), QRect());
    }
}

// A box 40 rows high at top 20 is expected to yield 41 times, once more than its rows, because
// rows are walked from top to top + height inclusive.
TEST(PrintBlend, YieldsAfterEveryRowWorkedOn) {
    Picture page(100, 100);
    int rows = 0;
    blendBoxIntoPage(page.graphics(),
                     box(BoxForm::Rectangle, 10, 20, 30, 40, 0, Color(0, 0, 0), 50),
                     [&] { ++rows; });
    EXPECT_EQ(rows, 41); // rows 20 to 60 of the bounding box
}

namespace figures_printblend_test {

// A page whose pixels take every channel value somewhere, so that the blend of each shows.
void paintPattern(Graphics& g, int w, int h) {
    // x and y are mixed into each channel differently, so neighbouring pixels differ and a blend
    // shows in every channel.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            g.setPixel(x, y,
                       Color((x * 7 + y * 13) & 0xFF, (x * 3 ^ y * 5) & 0xFF, (x + y * y) & 0xFF));
}

// The blend defined pixel by pixel over the whole page: the pixel centre tested against the
// box turned back, each channel blended through pixel() and setPixel().
void blendEveryPixel(Graphics& g, const PrintedBox& b) {
    // A box with no positive size blends nothing, as blendBoxIntoPage is expected to behave.
    if (b.width <= 0 || b.height <= 0) return;
    const double cx = b.left + b.width / 2.0, cy = b.top + b.height / 2.0;
    // The cosine and sine of the negated turn rotate a pixel's offset back into the box's unturned
    // frame.
    const double c = std::cos(-b.rotation), s = std::sin(-b.rotation);
    const double a2 = (b.width / 2.0) * (b.width / 2.0), b2 = (b.height / 2.0) * (b.height / 2.0);
    for (int i = 0; i < g.height(); ++i)
        for (int j = 0; j < g.width(); ++j) {
            // Offsets from the box centre are taken at the pixel centre, (j + 0.5, i + 0.5).
            const double dx = double(j) + 0.5 - cx, dy = double(i) + 0.5 - cy;
            const double u = dx * c - dy * s, v = dy * c + dx * s;
            // Both forms use strict comparisons, so a pixel centre exactly on the edge or on the
            // ellipse counts as outside.
            const bool in = b.form == BoxForm::Ellipse
                                ? u * u / a2 + v * v / b2 < 1.0
                                : b.left < cx + u && cx + u < double(b.left) + b.width &&
                                      b.top < cy + v && cy + v < double(b.top) + b.height;
            if (!in) continue;
            // The raw fillOpacity is passed on, so out-of-range and NaN opacities get whatever
            // clamping blendChannel applies.
            const Color old = g.pixel(j, i);
            g.setPixel(j, i,
                       Color(blendChannel(old.red(), b.fillColor.red(), b.fillOpacity),
                             blendChannel(old.green(), b.fillColor.green(), b.fillOpacity),
                             blendChannel(old.blue(), b.fillColor.blue(), b.fillOpacity)));
        }
}

} // namespace figures_printblend_test

TEST(PrintBlend, GivesThePixelsOfTheBlendDefinedPixelByPixel) {
    // Turned and unturned, thin, partly off the page and covering it, every opacity case; on
    // a picture, on a plain image, and on a picture of another format (blended pixel by pixel).
    constexpr int kW = 150, kH = 110;
    const auto R = BoxForm::Rectangle, E = BoxForm::Ellipse;
    // The last three boxes carry opacities of 150, -20 and NaN to check that the blend holds them
    // to its range.
    const PrintedBox boxes[] = {
        box(R, 30, 20, 80, 50, 0.3, Color(0, 0, 255), 50),
        box(E, 30, 20, 80, 50, 1.1, Color(190, 43, 49), 25),
        box(R, 40, 10, 60, 90, M_PI / 4, Color(12, 200, 99), 100),
        box(E, 40, 10, 61, 91, M_PI / 2, Color(255, 255, 255), 75),
        // Quarter and half turns put pixel centres on the edges: rounding decides them.
        box(R, 40, 10, 61, 90, M_PI / 2, Color(100, 0, 200), 50),
        box(R, 41, 11, 60, 91, -M_PI / 2, Color(100, 0, 200), 50),
        box(E, 30, 20, 81, 51, M_PI, Color(100, 0, 200), 50),
        box(R, 50, 30, 3, 70, 2.5, Color(1, 2, 3), 60),
        box(E, 50, 30, 70, 1, 4.0, Color(250, 128, 7), 40),
        box(R, -40, -30, 100, 80, -0.4, Color(0, 0, 0), 33.3),
        box(E, 90, 60, 120, 100, 0.7, Color(200, 100, 50), 66.6),
        box(R, -50, -50, 250, 210, 0.05, Color(80, 160, 240), 10),
        box(E, -80, -80, 310, 270, 3.0, Color(255, 0, 128), 99.5),
        box(R, 20, 20, 100, 60, 0, Color(9, 99, 199), 50),
        box(E, 20, 20, 100, 60, 0, Color(9, 99, 199), 50),
        box(R, 30, 20, 80, 50, 0.0001, Color(0, 255, 0), 150),
        box(E, 30, 20, 80, 50, 5.5, Color(0, 255, 0), -20),
        box(R, 30, 20, 80, 50, 1.3, Color(0, 255, 0), std::nan("")),
    };
    for (const PrintedBox& b : boxes) {
        SCOPED_TRACE(testing::Message()
                     << int(b.form) << " " << b.left << "," << b.top << " " << b.width << "x"
                     << b.height << " turned " << b.rotation << " at " << b.fillOpacity);
        Picture want(kW, kH), picture(kW, kH), otherFormat(kW, kH);
        // After converting to ARGB32, this picture has a pixel format different from the others,
        // so the blend must work through that format too.
        otherFormat.mutableImage().convertTo(QImage::Format_ARGB32);
        // A bare RGB32 image, painted through a Graphics made on it directly, with no Picture
        // around it.
        QImage image(kW, kH, QImage::Format_RGB32);
        Graphics onImage(&image);
        for (Graphics* g :
             {&want.graphics(), &picture.graphics(), &onImage, &otherFormat.graphics()})
            paintPattern(*g, kW, kH);
        blendEveryPixel(want.graphics(), b);
        blendBoxIntoPage(picture.graphics(), b);
        blendBoxIntoPage(onImage, b);
        blendBoxIntoPage(otherFormat.graphics(), b);
        EXPECT_EQ(picture.image(), want.image());
        EXPECT_EQ(image, want.image());
        // Converted back to RGB32 before the comparison, since QImage equality also compares the
        // format.
        EXPECT_EQ(otherFormat.image().convertToFormat(QImage::Format_RGB32), want.image());
    }
}
