// The striped ground and the stripe repaint share one band rule.
#include "canvas/PitchGround.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "shapes/PreferencesModule.h"
#include "support/Colors.h"

#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;

namespace pitch_ground_test {
// A distinct pen colour set before painting, so a test can check that the foreground colour
// afterwards is this pen again.
const Color kPen(0x123456);
} // namespace pitch_ground_test

using namespace pitch_ground_test;

// The band height is the surface height divided by 11 with the fraction dropped: 791 gives 71
// (from 71.9), 3164 gives 287 and 10 gives 0.
TEST(PitchGround, BandHeightOfTheCanvasIs71) {
    EXPECT_EQ(stripeBandHeight(791), 71);
    EXPECT_EQ(stripeBandHeight(3164), 287);
    EXPECT_EQ(stripeBandHeight(10), 0);
}

// Odd bands 1 to 9 are light, odd bands past 9 are not, and -1 is expected to be light too. So the
// rule only bounds the band from above.
TEST(PitchGround, LightBandsAreTheOddOnesUpToNine) {
    const struct {
        int band;
        bool light;
    } cases[] = {{0, false},  {1, true},   {2, false},  {7, true}, {9, true},
                 {10, false}, {11, false}, {13, false}, {-1, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(isLightBand(c.band), c.light) << c.band;
        EXPECT_EQ(stripeBandColor(c.band), c.light ? kPitchLight : kPitchGreen) << c.band;
    }
}

// Schemes 0, 1 and 5 paint one colour everywhere, and scheme 2 follows the rows. Row 639 is 9 *
// 71, the first row of the last light band, 710 starts band 10, and 781 is in band 11.
TEST(PitchGround, CanvasGroundPerScheme) {
    // Row probes on the 612 x 791 canvas: bands of 71, light at 1, 3, 5, 7, 9 only.
    const struct {
        int row;
        Color striped;
    } rows[] = {{0, kPitchGreen},   {70, kPitchGreen},  {71, kPitchLight},  {141, kPitchLight},
                {142, kPitchGreen}, {639, kPitchLight}, {709, kPitchLight}, {710, kPitchGreen},
                {780, kPitchGreen}, {781, kPitchGreen}, {790, kPitchGreen}};
    for (int scheme : {0, 1, 2, 5}) {
        Picture pic(612, 791);
        paintPitchGround(pic.graphics(), scheme, stripeBandHeight(791));
        for (const auto& r : rows) {
            const Color want = scheme == 0 ? kWhite : scheme == 2 ? r.striped : kPitchGreen;
            EXPECT_EQ(pic.pixel(300, r.row), want) << "scheme " << scheme << " row " << r.row;
        }
    }
}

TEST(PitchGround, StripeRepaintFillsByBandAndRestoresThePen) {
    // The case from row 130 with height 30 crosses the boundary at row 142: row 141 is in light
    // band 1, and row 159 is in band 2.
    const struct {
        const char* name;
        int y, h;
        int probeRow;
        Color want;
    } cases[] = {
        {"inside an odd band", 75, 20, 80, kPitchLight},
        {"inside an even band", 150, 20, 160, kPitchGreen},
        {"across bands, top part", 130, 30, 141, kPitchLight},
        {"across bands, bottom part", 130, 30, 159, kPitchGreen},
        {"whole middle band", 60, 200, 200, kPitchGreen},
        {"band 11 and below stays green", 775, 11, 785, kPitchGreen},
    };
    for (const auto& c : cases) {
        Picture pic(100, 791);
        Graphics& g = pic.graphics();
        g.setForeColor(kPen);
        paintStripes(g, 10, c.y, 50, c.h, stripeBandHeight(791));
        EXPECT_EQ(pic.pixel(20, c.probeRow), c.want) << c.name;
        EXPECT_EQ(pic.pixel(9, c.probeRow), kWhite) << c.name << ": left of the rectangle";
        EXPECT_EQ(pic.pixel(20, c.y - 1), kWhite) << c.name << ": above the rectangle";
        EXPECT_EQ(pic.pixel(20, c.y + c.h), kWhite) << c.name << ": below the rectangle";
        EXPECT_EQ(g.foreColor(), kPen) << c.name;
    }
}

// Row 142 would open band 2, so a repaint ending on the boundary must leave it untouched.
TEST(PitchGround, RectangleEndingOnABandBoundaryPaintsNoRowBeyondIt) {
    Picture pic(40, 791);
    paintStripes(pic.graphics(), 0, 100, 40, 42, 71); // rows 100..141, boundary at 142
    EXPECT_EQ(pic.pixel(5, 141), kPitchLight);
    EXPECT_EQ(pic.pixel(5, 142), kWhite);
}

// A band height of 0 still paints. The repaint and the striped ground both give plain pitch green,
// and the pen is restored.
TEST(PitchGround, LowSurfaceIsFilledInPitchGreen) {
    Picture pic(30, 10);
    Graphics& g = pic.graphics();
    g.setForeColor(kPen);
    paintStripes(g, 0, 0, 30, 10, stripeBandHeight(10));
    EXPECT_EQ(pic.pixel(15, 5), kPitchGreen);
    EXPECT_EQ(g.foreColor(), kPen);
    paintPitchGround(g, 2, stripeBandHeight(10));
    EXPECT_EQ(pic.pixel(15, 9), kPitchGreen);
}

// The rectangle spans rows -2000000000 to 99999999, far beyond both ends of the surface. The call
// must return and the visible rows must still take their usual bands: row 0 band 0, row 71 band 1,
// row 790 band 11.
TEST(PitchGround, HugeRectangleFinishesAndPaintsTheSurface) {
    Picture pic(20, 791);
    paintStripes(pic.graphics(), 0, -2000000000, 20, 2100000000, 71);
    EXPECT_EQ(pic.pixel(5, 0), kPitchGreen);
    EXPECT_EQ(pic.pixel(5, 71), kPitchLight);
    EXPECT_EQ(pic.pixel(5, 790), kPitchGreen);
}
