// Pitch markings: exact arguments at scale 1, pixels per type and scheme, print scale,
// and the failure frame.
#include "canvas/PitchExpr.h"
#include "canvas/PitchGround.h"
#include "canvas/PitchMarkings.h"
#include "canvas/PrintState.h"
#include "platform/Failures.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "support/Colors.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace pitch_markings_test {

using Args = std::array<int, 4>;

// Arguments of every marking at scale 1 on the 612 x 791 canvas (centre 306, 396).
const std::vector<Args> kScaleOne[8] = {
    {{99, 113, 415, 565},
     {254, 123, 104, 104},
     {254, 565, 104, 104},
     {184, 113, 243, 93},
     {184, 585, 243, 93},
     {184, 113, 243, 93},
     {184, 585, 243, 93},
     {234, 113, 143, 31},
     {234, 647, 143, 31},
     {264, 99, 264, 113},
     {264, 99, 348, 99},
     {348, 99, 348, 113},
     {264, 692, 264, 678},
     {264, 692, 348, 692},
     {348, 692, 348, 678},
     {99, 396, 513, 396},
     {254, 344, 104, 104},
     {303, 173, 309, 173},
     {303, 619, 309, 619}},
    {{99, 113, 415, 286},
     {254, 123, 104, 104},
     {254, 344, 104, 104},
     {184, 113, 243, 93},
     {184, 399, 243, 60},
     {184, 113, 243, 93},
     {234, 113, 143, 31},
     {264, 99, 264, 113},
     {264, 99, 348, 99},
     {348, 99, 348, 113},
     {303, 173, 309, 173}},
    {{85, 116, 442, 351},
     {234, 169, 145, 145},
     {156, 146, 300, 137},
     {88, 146, 524, 146},
     {129, 146, 357, 138},
     {202, 146, 211, 49},
     {244, 128, 244, 146},
     {244, 128, 368, 128},
     {368, 128, 368, 146},
     {301, 238, 311, 238}},
    {{74, 125, 344, 542},
     {130, 304, 186, 186},
     {116, 186, 163, 420},
     {110, 127, 110, 665},
     {110, 176, 170, 440},
     {110, 267, 59, 258},
     {88, 321, 110, 321},
     {88, 321, 88, 471},
     {88, 471, 110, 471},
     {223, 390, 223, 402}},
    {{102, 156, 102, 662},
     {102, 156, 523, 156},
     {397, 174, 198, 198},
     {397, 545, 198, 198},
     {266, 157, 345, 175},
     {266, 645, 345, 145},
     {524, 146, 87, 500},
     {360, 156, 165, 60},
     {265, 156, 260, 177},
     {417, 142, 417, 156},
     {417, 142, 523, 142},
     {102, 644, 523, 644},
     {491, 273, 501, 273},
     {70, 128, 455, 538}},
    {{508, 156, 508, 637},
     {102, 156, 508, 156},
     {46, 168, 190, 190},
     {45, 521, 190, 190},
     {43, 157, 314, 163},
     {43, 612, 314, 163},
     {43, 146, 43, 500},
     {86, 156, 182, 55},
     {86, 156, 271, 165},
     {214, 142, 214, 156},
     {86, 142, 214, 142},
     {86, 611, 508, 611},
     {136, 263, 146, 263},
     {86, 126, 454, 513}},
    {{115, 148, 115, 634},
     {115, 171, 526, 171},
     {399, 82, 184, 184},
     {399, 431, 184, 184},
     {272, 466, 339, 175},
     {272, 48, 339, 100},
     {527, 146, 84, 500},
     {362, 580, 165, 55},
     {271, 465, 256, 170},
     {417, 634, 417, 648},
     {417, 648, 526, 648},
     {115, 634, 526, 634},
     {486, 523, 496, 523},
     {84, 148, 443, 516}},
    {{496, 149, 496, 633},
     {86, 633, 496, 633},
     {26, 76, 190, 190},
     {26, 429, 190, 190},
     {2, 466, 273, 163},
     {2, 48, 273, 100},
     {2, 146, 84, 500},
     {86, 579, 165, 55},
     {86, 465, 255, 169},
     {196, 633, 196, 649},
     {86, 649, 196, 649},
     {86, 171, 496, 171},
     {126, 524, 116, 524},
     {86, 148, 444, 514}},
};

// Packs a marking's four arguments into one Args, so a whole step compares at once against
// kScaleOne.
Args argsOf(const PitchMark& m) {
    return {m.a, m.b, m.c, m.d};
}

// What a probe pixel should show.
enum class Ink { Line, Ground, Black };

// One pixel to check on the canvas pitch of a type, with the ink it should show and a label that
// names it when the check fails.
struct Probe {
    int type;
    int x, y;
    Ink ink;
    const char* what;
};

// These positions come from kScaleOne. For example, type 0's left touch line at x = 99 is the left
// side of its first rectangle, and its halfway line at y = 396 is the step {99, 396, 513, 396}.
// Type 8 has no markings, so its probes see only the ground.
const Probe kProbes[] = {
    {0, 99, 300, Ink::Line, "left touch line"},
    {0, 306, 396, Ink::Line, "halfway line"},
    {0, 306, 99, Ink::Line, "back of the top goal"},
    {0, 306, 173, Ink::Line, "top penalty spot"},
    {0, 306, 226, Ink::Line, "top arc outside the box"},
    {0, 254, 175, Ink::Ground, "top arc circle erased inside the box"},
    {0, 306, 344, Ink::Line, "top of the centre circle"},
    {0, 306, 300, Ink::Ground, "open pitch"},
    {0, 50, 50, Ink::Ground, "outside the pitch"},
    {1, 150, 398, Ink::Line, "halfway line as the outline's lower side"},
    {1, 306, 344, Ink::Line, "top of the centre circle"},
    {1, 306, 447, Ink::Ground, "lower centre circle erased"},
    {1, 200, 420, Ink::Ground, "strip below the halfway line"},
    {1, 99, 500, Ink::Ground, "no outline below the halfway line"},
    {2, 85, 300, Ink::Black, "frame"},
    {2, 300, 146, Ink::Line, "goal line"},
    {2, 306, 313, Ink::Line, "arc below the box"},
    {2, 234, 241, Ink::Ground, "arc circle erased inside the box"},
    {2, 306, 128, Ink::Line, "back of the goal"},
    {2, 306, 238, Ink::Line, "penalty spot"},
    {3, 74, 200, Ink::Black, "frame"},
    {3, 110, 200, Ink::Line, "goal line"},
    {3, 315, 397, Ink::Line, "arc right of the box"},
    {3, 223, 304, Ink::Ground, "arc circle erased inside the box"},
    {3, 223, 396, Ink::Line, "penalty spot"},
    {3, 88, 400, Ink::Line, "back of the goal"},
    {4, 70, 300, Ink::Black, "frame"},
    {4, 102, 300, Ink::Line, "touch line"},
    {4, 524, 200, Ink::Black, "shared inner side"},
    {4, 300, 644, Ink::Line, "halfway line"},
    {4, 496, 742, Ink::Ground, "centre circle erased beyond the halfway line"},
    {4, 496, 273, Ink::Line, "penalty spot"},
    {4, 580, 300, Ink::Ground, "beyond the inner side"},
    {5, 86, 300, Ink::Black, "frame and shared inner side"},
    {5, 508, 300, Ink::Line, "touch line"},
    {5, 300, 156, Ink::Line, "goal line"},
    {5, 300, 611, Ink::Line, "halfway line"},
    {5, 46, 263, Ink::Ground, "arc circle erased beyond the inner side"},
    {5, 141, 263, Ink::Line, "penalty spot"},
    {6, 84, 300, Ink::Black, "frame"},
    {6, 115, 300, Ink::Line, "touch line"},
    {6, 300, 171, Ink::Line, "halfway line"},
    {6, 300, 634, Ink::Line, "goal line"},
    {6, 526, 600, Ink::Black, "shared inner side"},
    {6, 491, 523, Ink::Line, "penalty spot"},
    {7, 496, 300, Ink::Line, "touch line"},
    {7, 300, 633, Ink::Line, "goal line"},
    {7, 300, 171, Ink::Line, "halfway line"},
    {7, 86, 300, Ink::Black, "shared inner side"},
    {7, 26, 524, Ink::Ground, "arc circle erased beyond the inner side"},
    {7, 121, 524, Ink::Line, "penalty spot"},
    {8, 306, 396, Ink::Ground, "no pitch: centre"},
    {8, 99, 300, Ink::Ground, "no pitch: touch line"},
};

// Matches the ground painted at the canvas band height of 71: white for scheme 0, bands for scheme
// 2 (row 300 is band 4, so green) and green for all other schemes.
Color groundAt(int scheme, int y) {
    if (scheme == 0) return kWhite;
    if (scheme == 2) return stripeBandColor(y / 71);
    return kPitchGreen;
}

// Line ink is green on the white scheme 0 and white on the coloured schemes. Ground falls out of
// the switch and takes the ground colour at the probe's row.
Color expected(const Probe& p, int scheme) {
    switch (p.ink) {
    case Ink::Line:
        return scheme == 0 ? kPitchGreen : kWhite;
    case Ink::Black:
        return kBlack;
    case Ink::Ground:
        break;
    }
    return groundAt(scheme, p.y);
}

// Ground of the scheme, then the markings at scale 1 on the canvas.
PicturePtr canvasPitch(int type, int scheme, PrintState& print) {
    auto pic = Picture::create(612, 791);
    // The ground goes down first at the canvas band height, so the markings are drawn over it as
    // on the canvas.
    paintPitchGround(pic->graphics(), scheme, stripeBandHeight(791));
    drawPitchMarkings(&pic->graphics(), type, 1.0, PitchStyle{scheme, {}}, print);
    return pic;
}

} // namespace pitch_markings_test

using namespace pitch_markings_test;

// cy comes out as 396 from 791 rows (395.5), so the half row is rounded up. Types 8, 9 and -1
// produce no steps at all.
TEST(PitchMarkings, ScaleOneArgumentsOfEveryType) {
    const PitchVars v = pitchVars(612, 791, 1.0, false);
    EXPECT_DOUBLE_EQ(v.cx, 306);
    EXPECT_DOUBLE_EQ(v.cy, 396);
    for (int type = 0; type < 8; ++type) {
        const auto marks = pitchMarks(type, v);
        ASSERT_EQ(marks.size(), kScaleOne[type].size()) << "type " << type;
        for (std::size_t i = 0; i < marks.size(); ++i)
            EXPECT_EQ(argsOf(marks[i]), kScaleOne[type][i]) << "type " << type << " step " << i + 1;
    }
    for (int type : {8, 9, -1})
        EXPECT_TRUE(pitchMarks(type, v).empty()) << type;
}

// In the quadrant types 4 to 7, the fifth to seventh steps repaint ground with the fill pen, and
// the last step is the black frame. For type 4 that frame is {70, 128, 455, 538}, which the frame
// probe at x = 70 hits.
TEST(PitchMarkings, QuadrantGroundRepaintsAndFrameComeInOrder) {
    const PitchVars v = pitchVars(612, 791, 1.0, false);
    for (int type = 4; type <= 7; ++type) {
        const auto marks = pitchMarks(type, v);
        for (std::size_t i = 4; i <= 6; ++i) {
            EXPECT_EQ(marks[i].kind, MarkKind::Ground) << type;
            EXPECT_EQ(marks[i].pen, MarkPen::Fill) << type;
        }
        EXPECT_EQ(marks.back().kind, MarkKind::Rect) << type;
        EXPECT_EQ(marks.back().pen, MarkPen::Black) << type;
    }
}

TEST(PitchMarkings, ProbePixelsOfEveryTypeInEveryScheme) {
    for (int scheme = 0; scheme < 3; ++scheme) {
        for (int type = 0; type <= 8; ++type) {
            // A fresh PrintState per picture, because drawPitchMarkings writes the multipliers
            // into it.
            PrintState print;
            const auto pic = canvasPitch(type, scheme, print);
            for (const Probe& p : kProbes) {
                if (p.type != type) continue;
                EXPECT_EQ(pic->pixel(p.x, p.y).rgb, expected(p, scheme).rgb)
                    << "type " << type << " scheme " << scheme << ": " << p.what << " at " << p.x
                    << "," << p.y;
            }
        }
    }
}

TEST(PitchMarkings, StripesRunUnbrokenThroughTheRepaintedBoxes) {
    PrintState print;
    const auto pic = canvasPitch(0, 2, print);
    // Band boundary at row 142 crosses the top penalty box (rows 113..205).
    EXPECT_EQ(pic->pixel(300, 141), stripeBandColor(1));
    EXPECT_EQ(pic->pixel(300, 142), stripeBandColor(2));
    // Half field: the strip below the halfway line crosses the boundary at row 426.
    const auto half = canvasPitch(1, 2, print);
    EXPECT_EQ(half->pixel(250, 425), stripeBandColor(5));
    EXPECT_EQ(half->pixel(250, 426), stripeBandColor(6));
}

// Even the types with no steps set the pen to the scale (2.0 gives 2 x 2) and overwrite both print
// multipliers, which were 7, with 2.0. Type 0's final pen colour is not checked. For the others it
// is expected to be white under scheme 1.
TEST(PitchMarkings, FrameSetsPenColourAndMultipliersForAnyType) {
    for (int type : {0, 8, 9, -1}) {
        Picture pic(612, 791);
        Graphics& g = pic.graphics();
        PrintState print;
        print.printmultx = print.printmulty = 7;
        drawPitchMarkings(&g, type, 2.0, PitchStyle{1, {}}, print);
        EXPECT_EQ(g.penWidth(), 2) << type;
        EXPECT_EQ(g.penHeight(), 2) << type;
        EXPECT_DOUBLE_EQ(print.printmultx, 2.0) << type;
        EXPECT_DOUBLE_EQ(print.printmulty, 2.0) << type;
        if (type != 0) {
            EXPECT_EQ(g.foreColor(), kWhite) << type;
        }
    }
}

TEST(PitchMarkings, PrintScaleCentresThePitchOnTheSurface) {
    // 300 dpi: a surface four times the canvas, pen 4, halfway line on row H / 2.
    Picture pic(2448, 3164);
    PrintState print;
    print.printison = true;
    paintPitchGround(pic.graphics(), 1, stripeBandHeight(3164));
    drawPitchMarkings(&pic.graphics(), 0, 4.0, PitchStyle{1, {}}, print);
    EXPECT_EQ(pic.graphics().penWidth(), 4);
    EXPECT_EQ(pic.pixel(1000, 1581), kPitchGreen);
    // Rows 1582 to 1585 are the line's row and the three more rows the 4-pixel pen covers.
    for (int row = 1582; row <= 1585; ++row)
        EXPECT_EQ(pic.pixel(1000, row), kWhite) << row;
    EXPECT_EQ(pic.pixel(1000, 1586), kPitchGreen);
    // From cx - 828 to cx + 828, plus the pen hanging right.
    EXPECT_EQ(pic.pixel(395, 1583), kPitchGreen);
    // 828 is 207 * 4, the half length 306 - 99 at scale 1 scaled up, so the line starts at 1224 -
    // 828 = 396.
    EXPECT_EQ(pic.pixel(396, 1583), kWhite);
    EXPECT_EQ(pic.pixel(2055, 1583), kWhite);
    EXPECT_EQ(pic.pixel(2056, 1583), kPitchGreen);

    // Off the print path the centre row is 396 s whatever the surface.
    print.printison = false;
    // Step 16 is the halfway line. With printing off, cy is 396 * 4.0 = 1584 rather than 4000 / 2.
    const auto marks = pitchMarks(0, pitchVars(2448, 4000, 4.0, print.printison));
    EXPECT_EQ(marks[15].b, 1584);
}

TEST(PitchMarkings, FractionalScaleKeepsTheWrittenGrouping) {
    // At a printer scale the right-hand quadrant's offset is floored from the centre.
    const double s = 600.0 / 72;
    const PitchVars v = pitchVars(5100, 6600, s, true);
    const auto marks = pitchMarks(5, v);
    // F is half of cx - 220 s, floored, with cx = 5100 / 2 = 2550. For s = 600 / 72 that is
    // floor((2550 - 1833.33) / 2) = 358, and the step then ends at toInt32(358 + 2258.33).
    const int f = Floor((2550 - 220 * s) / 2);
    EXPECT_EQ(marks[4].a, f);
    EXPECT_EQ(marks[4].c, toInt32(f + 271 * s));
    EXPECT_EQ(marks[6].c, toInt32(2550 - 220 * s - f));
    EXPECT_EQ(pitchMarks(7, v)[4].a, toInt32(2 * s));
}

// Under the striped scheme the hook is called once for each of the two penalty areas, with the
// scale and the same rectangles that kScaleOne gives for them.
TEST(PitchMarkings, StripedSchemeRepaintsThroughTheCanvasHook) {
    std::vector<Args> seen;
    PitchStyle style{2, [&](Graphics&, int x, int y, int w, int h, double scale) {
                         seen.push_back({x, y, w, h});
                         EXPECT_DOUBLE_EQ(scale, 1.0);
                     }};
    Picture pic(612, 791);
    PrintState print;
    drawPitchMarkings(&pic.graphics(), 0, 1.0, style, print);
    const std::vector<Args> want = {{184, 113, 243, 93}, {184, 585, 243, 93}};
    EXPECT_EQ(seen, want);
}

TEST(PitchMarkings, DrawFieldReportsOnlyTheFirstFailureOfTheRun) {
    PrintState print;
    print.printmultx = print.printmulty = 3;
    QStringList shown;
    auto report = [&](const QString& m) { shown << m; };
    // A null surface fails at once with the nil-object message, before the multipliers are
    // written.
    drawField(nullptr, 0, 1.0, PitchStyle{0, {}}, print, report);
    EXPECT_EQ(shown, QStringList{"Drawfield Nil Object"});
    EXPECT_TRUE(print.errordrawingfield);
    EXPECT_DOUBLE_EQ(print.printmultx, 3); // failed before the multipliers were stored

    // A later failure in the middle of the markings: the call still returns, what was
    // drawn stays, and nothing more is shown.
    Picture pic(612, 791);
    paintPitchGround(pic.graphics(), 2, stripeBandHeight(791));
    PitchStyle failing{2,
                       [](Graphics&, int, int, int, int, double) { throw OutOfBoundsException(); }};
    // errordrawingfield is still set from the first call, so this failure is caught without a
    // second message. The multipliers, stored before the markings, now read 1.0.
    drawField(&pic.graphics(), 0, 1.0, failing, print, report);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(pic.pixel(99, 300), kWhite);              // outline, drawn before it
    // Row 396 lies in band 5, rows 355 to 425.
    EXPECT_EQ(pic.pixel(200, 396), stripeBandColor(5)); // halfway line, never drawn
    EXPECT_DOUBLE_EQ(print.printmultx, 1.0);
}

TEST(PitchMarkings, DrawFieldMessageNamesTheKind) {
    const struct {
        FailureKind kind;
        const char* message;
    } cases[] = {{FailureKind::NilObject, "Drawfield Nil Object"},
                 {FailureKind::OutOfBounds, "Drawfield Out Of Bounds"},
                 {FailureKind::TypeMismatch, "Drawfield Type Mismatch"}};
    for (const auto& c : cases) {
        PrintState print;
        QStringList shown;
        Picture pic(612, 791);
        // The hook throws the kind under test as soon as the markings reach a striped repaint, so
        // each kind maps to its own message.
        PitchStyle failing{
            2, [&](Graphics&, int, int, int, int, double) { throw Failure(c.kind, "x"); }};
        drawField(&pic.graphics(), 0, 1.0, failing, print, [&](const QString& m) { shown << m; });
        EXPECT_EQ(shown, QStringList{c.message});
    }
    // Any other kind: no message, but the run's one report is used up.
    PrintState print;
    QStringList shown;
    Picture pic(612, 791);
    PitchStyle other{2,
                     [](Graphics&, int, int, int, int, double) { throw std::runtime_error("x"); }};
    drawField(&pic.graphics(), 0, 1.0, other, print, [&](const QString& m) { shown << m; });
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(print.errordrawingfield);
}

// Names stand for the variables, a number followed by s is multiplied by the scale, and steps are
// applied left to right unless brackets group them. For example, W-(cx-40s)-s is 612 - (306 - 100)
// - 2.5 = 403.5, and arg converts the value with toInt32.
TEST(PitchExpr, EvaluatesLeftToRightWithTheWrittenGrouping) {
    PitchVars v;
    v.s = 2.5;
    v.cx = 306;
    v.cy = 990;
    v.W = 612;
    v.H = 1977;
    v.F = 43;
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"cx-207s", 306 - 207 * 2.5},
        {"(cy-283s)+10s", (990 - 283 * 2.5) + 10 * 2.5},
        {"W-(cx-40s)-s", (612 - (306 - 40 * 2.5)) - 2.5},
        {"H-(cy+249s)-s", (1977 - (990 + 249 * 2.5)) - 2.5},
        {"cx-220s-F", 306 - 220 * 2.5 - 43},
        {"F+271s", 43 + 271 * 2.5},
        {"cy", 990},
        {"415s", 415 * 2.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(PitchExpr(c.text).value(v), c.value) << c.text;
    EXPECT_EQ(PitchExpr("cx-207.5s").arg(v), toInt32(306 - 207.5 * 2.5));
}

TEST(PitchExpr, MalformedTextIsRejected) {
    // Each of these fails in the constructor: empty text, a trailing operator, an unclosed or
    // stray bracket, an unknown name, an unsupported '*', and two terms with no operator. Bad text
    // is therefore refused when the expression is built, not when it is evaluated.
    for (const char* bad : {"", "cx-", "(cx-3s", "cx)", "2q", "cx*2", "cx cy"})
        EXPECT_THROW(PitchExpr{bad}, std::invalid_argument) << bad;
}
