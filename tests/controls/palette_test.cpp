// The palette control: panel, caption, buttons by state, corner ticks and the reset.
#include "FakeServices.h"
#include "controls/ControlCanvas.h"
#include "platform/Failures.h"

#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;

namespace palette_test {

// Back, fill and border are the colours set on each test canvas; kTick is the ink expected at a
// button's corner tick.
const Color kBack(0xCACACAu), kFill(0xA3A3A3u), kBorder(0x7F7F7Fu), kTick(84, 84, 84);

struct Palette {
    ControlCanvas c;
    // labelalignment decides where the caption goes: 1 left, 2 centred, 3 right, and 0 or 4 no
    // caption.
    explicit Palette(int labelalignment = 2) {
        c.resize(180, 173);
        c.label = "Drawing";
        c.labelalignment = labelalignment;
        c.textfont = "System";
        c.textsize = 12;
        c.fillcolor = kFill;
        c.bordercolor = kBorder;
        c.cornerradius = 16;
        c.windowbackcolor = kBack;
        // open paints the buffer, so at() can read pixels as soon as construction is done.
        c.open();
    }
    // Reads the off-screen buffer, which is null before open.
    Color at(int x, int y) const { return c.bufferpic->pixel(x, y); }
    // Columns with caption ink in the caption's band (rows 6 to 21).
    std::pair<int, int> captionExtent() const {
        // A pixel with red below 0x60 counts as caption ink, since the back (0xCA), fill (0xA3)
        // and border (0x7F) are all lighter; lo and hi stay -1 when no ink is found.
        int lo = -1, hi = -1;
        for (int x = 1; x < 179; ++x)
            for (int y = 6; y <= 21; ++y)
                if (at(x, y).red() < 0x60) {
                    if (lo < 0) lo = x;
                    hi = x;
                }
        return {lo, hi};
    }
};

// Before open there is no buffer, and painting shows only the white back colour.
TEST(ControlCanvas, PaintBeforeOpenDrawsNothing) {
    ControlCanvas c;
    c.resize(40, 40);
    c.refreshSurface();
    EXPECT_FALSE(c.bufferpic);
    EXPECT_EQ(pixelOf(c.image(), 20, 20), Color(0xFFFFFFu)); // the back colour only
}

// candraw needs the buffer that open creates; called before open it throws NilObjectException.
TEST(ControlCanvas, CandrawBeforeOpenIsANilObjectFailure) {
    ControlCanvas c;
    c.resize(40, 40);
    EXPECT_THROW(c.candraw(), NilObjectException);
}

// The rounded outline leaves the corner pixels in the window back colour, while the midpoints of
// all four edges carry the border colour.
TEST(ControlCanvas, PanelWithoutButtons) {
    Palette p;
    EXPECT_EQ(p.at(0, 0), kBack); // outside the rounded corner
    EXPECT_EQ(p.at(179, 172), kBack);
    EXPECT_EQ(p.at(90, 0), kBorder); // the outline along the top
    EXPECT_EQ(p.at(0, 90), kBorder);
    EXPECT_EQ(p.at(179, 90), kBorder);
    EXPECT_EQ(p.at(90, 172), kBorder);
    EXPECT_EQ(p.at(90, 100), kFill);
    // What the buffer holds is what the control shows.
    EXPECT_EQ(pixelOf(p.c.image(), 90, 100), kFill);
    EXPECT_EQ(pixelOf(p.c.image(), 0, 0), kBack);
}

TEST(ControlCanvas, CaptionPlacementByAlignment) {
    Palette centred(2);
    const auto [lo, hi] = centred.captionExtent();
    ASSERT_GE(lo, 0);
    const int sw = centred.c.bufferpic->graphics().stringWidth("Drawing");
    // The centred caption should start near 90 minus half the string width: a width of 50, for
    // example, puts its first ink column near 65, within 2.
    EXPECT_NEAR(lo, 90 - sw / 2, 2);
    EXPECT_LE(hi, 90 + sw / 2 + 1);

    Palette left(1);
    // Left and right captions sit 10 pixels in from their edges, so the right caption's last
    // column is 180 - 10 - 1 = 169.
    EXPECT_NEAR(left.captionExtent().first, 10, 2);
    Palette right(3);
    EXPECT_NEAR(right.captionExtent().second, 180 - 10 - 1, 2);
    for (int none : {0, 4}) {
        Palette hidden(none);
        EXPECT_EQ(hidden.captionExtent().first, -1) << none;
    }
}

TEST(ControlCanvas, CaptionBaselineIsOneAndAHalfSizes) {
    Palette p;
    int lowest = -1;
    // Only rows above 30 count, so nothing drawn lower down can raise the result.
    for (int y = 0; y < 40; ++y)
        for (int x = 60; x < 120; ++x)
            if (p.at(x, y).red() < 0x60 && y < 30) lowest = std::max(lowest, y);
    // "Drawing" has a descender (g): ink reaches below the baseline at 18, not far.
    EXPECT_GE(lowest, 17);
    EXPECT_LE(lowest, 22);
}

// Builds a 32 by 32 button whose nine state pictures are solid reds 10, 20 and so on up to 90, one
// for each state from 0 to 8, plus a 32 by 96 green choice strip, so one sampled pixel shows which
// picture was drawn.
std::shared_ptr<CustomControlClass> button(int left, int top) {
    auto b = std::make_shared<CustomControlClass>();
    b->left = left;
    b->top = top;
    b->width = 32;
    b->height = 32;
    // Member pointers let the loop assign all nine pictures by index, in the order of states 0 to
    // 8.
    PicturePtr CustomControlClass::*pictures[] = {
        &CustomControlClass::upimage,     &CustomControlClass::downimage,
        &CustomControlClass::toggleimage, &CustomControlClass::up2image,
        &CustomControlClass::down2image,  &CustomControlClass::toggle2image,
        &CustomControlClass::up3image,    &CustomControlClass::down3image,
        &CustomControlClass::toggle3image};
    for (int s = 0; s < 9; ++s)
        b.get()->*pictures[s] = solidPicture(32, 32, Color(10 * (s + 1), 0, 0));
    b->choiceimage = solidPicture(32, 96, Color(0, 200, 0));
    return b;
}

TEST(ControlCanvas, EachStatePaintsItsPicture) {
    Palette p;
    auto b = button(10, 30);
    p.c.customcontrols.push_back(b);
    for (int state = -1; state <= 11; ++state) {
        b->state = state;
        p.c.candraw();
        // States 0 to 8 draw their picture, 9 draws the strip, and -1, 10 and 11 draw nothing over
        // the fill.
        const Color expected = state >= 0 && state <= 8 ? Color(10 * (state + 1), 0, 0)
                               : state == 9             ? Color(0, 200, 0)
                                                        : kFill;
        EXPECT_EQ(p.at(12, 32), expected) << "state " << state;
    }
}

TEST(ControlCanvas, LaterButtonsPaintOverEarlierOnes) {
    Palette p;
    // Buttons paint in list order: b, starting at x 20, covers a at (25, 40) with state 2's red
    // 30; once b draws nothing, a's red 10 shows through.
    auto a = button(10, 30), b = button(20, 30);
    a->state = 0;
    b->state = 2;
    p.c.customcontrols = {a, b};
    p.c.candraw();
    EXPECT_EQ(p.at(25, 40), Color(30, 0, 0));
    b->state = 10; // hidden under a's strip
    p.c.candraw();
    EXPECT_EQ(p.at(25, 40), Color(10, 0, 0));
}

TEST(ControlCanvas, CornerTickFollowsTheBoxEvenWhenHidden) {
    Palette p;
    auto b = button(10, 30);
    b->hascornertick = true;
    b->state = 10;
    p.c.customcontrols.push_back(b);
    p.c.candraw();
    // The tick is placed from the box's right edge (10 + 32 = 42) and bottom edge (30 + 32 = 62),
    // even at state 10, when the picture itself is not drawn; it is a six-pixel triangle whose
    // corner sits four pixels in from each edge.
    const int R = 42, B = 62;
    const std::pair<int, int> tick[] = {{R - 4, B - 4}, {R - 5, B - 4}, {R - 4, B - 5},
                                        {R - 6, B - 4}, {R - 4, B - 6}, {R - 5, B - 5}};
    for (auto [x, y] : tick)
        EXPECT_EQ(p.at(x, y), kTick) << x << "," << y;
    // Pixels just outside the triangle keep the fill colour.
    EXPECT_EQ(p.at(R - 6, B - 6), kFill);
    EXPECT_EQ(p.at(R - 3, B - 4), kFill);

    b->state = 9; // the strip open: the tick sits at the strip's lower right corner
    b->height = 96;
    p.c.candraw();
    EXPECT_EQ(p.at(10, 30), Color(0, 200, 0));
    EXPECT_EQ(p.at(R - 4, 30 + 96 - 4), kTick);
    EXPECT_EQ(p.at(R - 7, 30 + 96 - 4), Color(0, 200, 0));
}

TEST(ControlCanvas, ClearbuttonsReturnsButtonsToTheirGroupsUpState) {
    FakeServices s;
    Palette p;
    // Each state falls back to the first state of its group of three (0, 3 or 6), while 9, 10 and
    // 11 stay as they are.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 3}, {4, 3},   {5, 3},
                                         {6, 6}, {7, 6}, {8, 6}, {9, 9}, {10, 10}, {11, 11}};
    for (auto [from, to] : cases) {
        auto b = button(0, 0);
        b->state = from;
        p.c.customcontrols.push_back(b);
    }
    p.c.Clearbuttons();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(p.c.customcontrols[i]->state, cases[i].second) << "from " << cases[i].first;
    // Clearbuttons calls the services in exactly this order.
    EXPECT_EQ(s.calls, QStringList({"dropPendingPolygon", "Clearbuttonsnfields", "redraw",
                                    "tryingtodraw=0"}));
}

TEST(ControlCanvas, ClearbuttonsOnAnEmptyListStillResetsTheCanvas) {
    FakeServices s;
    Palette p;
    // With no buttons the canvas is not repainted, yet all four service calls still happen and
    // tryingtodraw ends false.
    const auto before = p.c.bufferpic->revision();
    p.c.Clearbuttons();
    EXPECT_EQ(p.c.bufferpic->revision(), before); // not repainted
    EXPECT_EQ(s.calls.size(), 4);
    EXPECT_FALSE(s.tryingtodraw);
}

TEST(ControlCanvas, OpenRaisesOpenAfterTheFirstPaint) {
    ControlCanvas c;
    c.resize(50, 50);
    c.fillcolor = kFill;
    bool sawBuffer = false;
    // Open is raised only after the first paint, so the handler already sees the fill colour in
    // the buffer.
    c.bindEvent("Open", [&](EventArgs&) {
        sawBuffer = c.bufferpic && c.bufferpic->pixel(25, 25) == kFill;
        return false;
    });
    c.open();
    EXPECT_TRUE(sawBuffer);
    c.open(); // once only
}

} // namespace palette_test

using namespace palette_test;
