// The opacity slider: thumb placement, hit test, drag values and the picture stand-ins.
#include "FakeServices.h"
#include "controls/SliderCanvasClass.h"

#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;

namespace slider_test {

const Color kTrack(0x202080u), kThumb(0xF0C000u);
// W and H are the control's size and T is the thumb's width; the thumb travels W - T = 96 pixels,
// so value v of maximum m puts its left edge near 96 * v / m.
constexpr int W = 109, H = 26, T = 13;

struct Slider {
    SliderCanvasClass s;
    // Both pictures are smaller than the control: the track is stretched to fill it and the thumb
    // to the full height.
    PicturePtr track = solidPicture(40, 8, kTrack);
    PicturePtr thumb = solidPicture(T, 10, kThumb);
    int changes = 0;
    explicit Slider(int value = 100, int maximum = 100, bool pictures = true) {
        // The picture sources are callbacks; passing empty ones makes the slider draw its own
        // track and thumb.
        if (pictures)
            s.setPictureSources([this] { return track; }, [this] { return thumb; });
        else
            s.setPictureSources({}, {});
        s.resize(W, H);
        s.value = value;
        s.maximum = maximum;
        s.bindEvent("valuechanged", [this](EventArgs&) {
            ++changes;
            return false;
        });
        s.open();
    }
    // The left edge of the thumb as painted (the first thumb-coloured column on row 13).
    int paintedThumbLeft() {
        // Returns -1 when no thumb-coloured pixel is found on row 13.
        for (int x = 0; x < W; ++x)
            if (pixelOf(s.image(), x, 13) == kThumb) return x;
        return -1;
    }
};

TEST(Slider, ThumbPlacementAndStretch) {
    // Value 50 of 100 gives 0.5 * 96 = 48.
    for (auto [value, left] : {std::pair{0, 0}, {100, W - T}, {50, 48}}) {
        Slider sl(value);
        EXPECT_EQ(sl.paintedThumbLeft(), left) << value;
        // The track fills the control; the thumb spans the full height, corners softened.
        EXPECT_EQ(pixelOf(sl.s.image(), value == 0 ? W - 1 : 0, 13), kTrack);
        EXPECT_EQ(pixelOf(sl.s.image(), left + 6, 1), kThumb);
        EXPECT_EQ(pixelOf(sl.s.image(), left + 6, H - 2), kThumb);
        EXPECT_EQ(pixelOf(sl.s.image(), left, 0), kTrack); // transparent corner
    }
}

// Assigning value only stores it: the picture updates on candraw, and the event fires only through
// triggerthevaluechange.
TEST(Slider, SettingTheValueAloneRepaintsNothing) {
    Slider sl(0);
    sl.s.value = 100;
    EXPECT_EQ(sl.paintedThumbLeft(), 0);
    EXPECT_EQ(sl.changes, 0);
    sl.s.candraw();
    EXPECT_EQ(sl.paintedThumbLeft(), W - T);
    EXPECT_EQ(sl.changes, 0);
    sl.s.triggerthevaluechange();
    EXPECT_EQ(sl.changes, 1);
}

// candrawchange paints the thumb at changevalue rather than at value, which stays 80.
TEST(Slider, CandrawchangePaintsTheSecondPosition) {
    Slider sl(80);
    sl.s.changevalue = 0;
    sl.s.candrawchange();
    EXPECT_EQ(sl.paintedThumbLeft(), 0);
    EXPECT_EQ(sl.s.value, 80);
}

// For each value and maximum, the hit test must accept the painted thumb's first and last columns
// at any height and refuse columns two pixels outside, so the drawing and the hit test agree on
// the thumb's position.
TEST(Slider, HitTestFindsTheThumbWherePainted) {
    for (auto [value, maximum] : {std::pair{100, 100}, {0, 100}, {25, 50}, {30, 60}}) {
        Slider sl(value, maximum);
        const int left = sl.paintedThumbLeft();
        ASSERT_GE(left, 0);
        EXPECT_TRUE(sl.s.iswithinthumb(left, 0)) << value << "/" << maximum;
        EXPECT_TRUE(sl.s.iswithinthumb(left + T - 1, 25)) << value << "/" << maximum;
        EXPECT_FALSE(sl.s.iswithinthumb(left - 2, 10)) << value << "/" << maximum;
        EXPECT_FALSE(sl.s.iswithinthumb(left + T + 1, 10)) << value << "/" << maximum;
    }
}

// A press beside the thumb returns false, and the drag and release that follow change nothing.
TEST(Slider, PressBesideTheThumbIsDeclined) {
    Slider sl(100);
    EXPECT_FALSE(sl.s.pressAt(10, 13));
    sl.s.dragAt(30, 13); // not a drag: nothing follows a declined press
    sl.s.releaseAt(30, 13);
    EXPECT_EQ(sl.s.value, 100);
    EXPECT_EQ(sl.changes, 0);
}

TEST(Slider, PressAndReleaseWithoutMotionChangesNothing) {
    Slider sl(50);
    ASSERT_TRUE(sl.s.pressAt(55, 13));
    sl.s.releaseAt(55, 13);
    EXPECT_EQ(sl.s.value, 50);
    EXPECT_EQ(sl.changes, 0);
}

TEST(Slider, ValueFromPositionTable) {
    // From value 50 (right edge R0 = int(13 + 0.5 * 96) = 61), pressed at x 55.
    struct Case {
        int dx;
        int value;
    };
    // Fractions are truncated: at dx -1 the right edge is 60, and (60 - 13) / 96 * 100 = 48.96
    // gives 48; dx -48 brings the edge to 13 (value 0) and dx 48 to 109 (value 100).
    const Case cases[] = {{-100, 0}, {-48, 0}, {-47, 1},  {-1, 48},  {1, 51},
                          {10, 60},  {47, 98}, {48, 100}, {200, 100}};
    for (const Case& c : cases) {
        Slider sl(50);
        ASSERT_TRUE(sl.s.pressAt(55, 13));
        sl.s.dragAt(55 + c.dx, 13);
        EXPECT_EQ(sl.s.value, c.value) << "dx " << c.dx;
        EXPECT_EQ(sl.changes, 1) << "dx " << c.dx;
        // Each drag raises exactly one event and repaints the thumb at thumbLeft of the new value.
        EXPECT_EQ(sl.paintedThumbLeft(), sl.s.thumbLeft(c.value)) << "dx " << c.dx;
    }
}

// With maximum 50, a drag of 96 pixels, the whole travel, takes the value from 25 to 50 and the
// thumb paints at the right end, so dragging and painting scale by the same maximum.
TEST(Slider, DragUsesTheMaximumLikeThePainting) {
    Slider sl(25, 50); // the thumb in the middle of the track
    ASSERT_TRUE(sl.s.pressAt(55, 13));
    sl.s.dragAt(55 + 96, 13);
    EXPECT_EQ(sl.s.value, 50);
    EXPECT_EQ(sl.paintedThumbLeft(), W - T);
}

// Every horizontal step raises valuechanged even when the value is clamped, and moving back to the
// press x restores the starting value; a move that leaves x unchanged raises nothing.
TEST(Slider, StepsEvenWithoutChangeRaiseAndReturnRestores) {
    Slider sl(100);
    ASSERT_TRUE(sl.s.pressAt(100, 13));
    sl.s.dragAt(120, 13); // past the right end: still 100, still an event
    EXPECT_EQ(sl.s.value, 100);
    EXPECT_EQ(sl.changes, 1);
    sl.s.dragAt(40, 13);
    EXPECT_LT(sl.s.value, 100);
    EXPECT_EQ(sl.changes, 2);
    sl.s.dragAt(100, 40); // back at the press's x (y ignored): the starting value
    EXPECT_EQ(sl.s.value, 100);
    EXPECT_EQ(sl.changes, 3);
    EXPECT_EQ(sl.paintedThumbLeft(), W - T);
    sl.s.dragAt(100, -20); // up or down only: nothing
    EXPECT_EQ(sl.changes, 3);
}

// With no pictures, the slider draws its own track across the full width and a thumb narrower than
// the control in a different colour; after a drag to the end, the thumb face shows near the right
// edge.
TEST(Slider, MissingPicturesFallBackToADrawnTrackAndThumb) {
    Slider sl(0, 100, false);
    EXPECT_GT(sl.s.thumbWidth(), 0);
    EXPECT_LT(sl.s.thumbWidth(), W);
    EXPECT_EQ(qAlpha(sl.s.image().pixel(W - 1, 13)), 255); // the track is drawn
    const Color thumbFace = pixelOf(sl.s.image(), 2, 13);
    const Color trackFace = pixelOf(sl.s.image(), W - 20, 13);
    EXPECT_NE(thumbFace, trackFace);
    ASSERT_TRUE(sl.s.pressAt(2, 13));
    sl.s.dragAt(2 + 200, 13);
    EXPECT_EQ(sl.s.value, 100);
    EXPECT_EQ(pixelOf(sl.s.image(), W - 3, 13), thumbFace);
}

// A maximum of 0 must still paint a thumb somewhere inside the control.
TEST(Slider, ZeroMaximumDoesNotDivideByZero) {
    Slider sl(50, 0);
    EXPECT_GE(sl.paintedThumbLeft(), 0);
}

} // namespace slider_test

using namespace slider_test;
