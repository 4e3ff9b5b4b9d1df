// The colour well: its two looks, double clicks and the swatch drag.
#include "FakeServices.h"
#include "controls/Colorwellclass.h"
#include "platform/Input.h"

#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;

namespace colorwell_test {

// kBlack is the frame colour. kWell and kInterior are given to every well makeWell builds, and
// kOther is a third colour for fore-colour checks.
const Color kBlack(0u), kWell(0x3366CCu), kInterior(0xA3A3A3u), kOther(0x11AA22u);

// The caller owns the returned well (tests wrap it in unique_ptr). open() comes last, after the
// colours and border type are set.
Colorwellclass* makeWell(const QString& name, int size, bool border = false) {
    auto* w = new Colorwellclass;
    w->setObjectName(name);
    w->resize(size, size);
    w->wellcolor = kWell;
    w->interiorcolor = kInterior;
    w->isbordertype = border;
    w->open();
    return w;
}

// A plain well has a one-pixel black frame on every edge and corner, with wellcolor filling
// everything from (1,1) to (18,18).
TEST(Colorwell, PlainWellIsAFramedSquare) {
    std::unique_ptr<Colorwellclass> w(makeWell("Colorwellclass1", 20));
    const QImage& img = w->image();
    for (auto [x, y] : {std::pair{0, 0}, {19, 0}, {0, 19}, {19, 19}, {10, 0}, {0, 10}})
        EXPECT_EQ(pixelOf(img, x, y), kBlack) << x << "," << y;
    for (auto [x, y] : {std::pair{1, 1}, {18, 18}, {10, 10}})
        EXPECT_EQ(pixelOf(img, x, y), kWell) << x << "," << y;
}

// Checked on the left, right and top edges at the middle: pixel 0 is black, 1 to 3 are wellcolor,
// 4 is black and 5 starts the interior.
TEST(Colorwell, BorderWellRingsFromTheEdgeInwards) {
    std::unique_ptr<Colorwellclass> w(makeWell("Colorcanvas2", 32, true));
    const QImage& img = w->image();
    // One black pixel, a band of three in the well colour, one black, then the interior.
    const Color expected[] = {kBlack, kWell, kWell, kWell, kBlack, kInterior};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pixelOf(img, i, 16), expected[i]) << "column " << i;
        EXPECT_EQ(pixelOf(img, 31 - i, 16), expected[i]) << "column " << 31 - i;
        EXPECT_EQ(pixelOf(img, 16, i), expected[i]) << "row " << i;
    }
    EXPECT_EQ(pixelOf(img, 26, 26), kInterior); // 22 by 22 from (5, 5)
    // Column 27 is 31-4, where the inner black ring of the far side begins.
    EXPECT_EQ(pixelOf(img, 27, 27), kBlack);
}

// fillrectcolor paints with wellcolor and leaves that as the fore colour. fillbdrctclr paints only
// the band in the current fore colour and keeps it, leaving the inner black ring and the interior
// alone.
TEST(Colorwell, FillHelpersAndTheForeColour) {
    std::unique_ptr<Colorwellclass> w(makeWell("colorcanvas1", 32, true));
    Graphics& g = w->graphics();
    g.setForeColor(kOther);
    w->fillrectcolor(g); // always wellcolor
    EXPECT_EQ(pixelOf(w->image(), 2, 2), kWell);
    EXPECT_EQ(g.foreColor(), kWell);

    g.setForeColor(kOther);
    w->fillbdrctclr(g); // the band in the surface's fore colour
    EXPECT_EQ(pixelOf(w->image(), 2, 2), kOther);
    EXPECT_EQ(pixelOf(w->image(), 4, 10), kBlack);
    EXPECT_EQ(pixelOf(w->image(), 10, 10), kInterior);
    EXPECT_EQ(g.foreColor(), kOther);

    // A repaint shows wellcolor in the band whatever the fore colour was.
    g.setForeColor(kOther);
    w->refreshSurface();
    EXPECT_EQ(pixelOf(w->image(), 2, 2), kWell);
}

// Names are matched without regard to case. colorcanvas1 to 3 map to 1 to 3, and Colorwellclass n
// maps to n+3 for n from 1 to 12 (10 gives 13). Anything else, including 13, 0, a leading zero or
// an empty name, gives 0.
TEST(Colorwell, DragNumbersByName) {
    const std::pair<const char*, int> cases[] = {
        {"colorcanvas1", 1},     {"Colorcanvas2", 2},      {"COLORCANVAS3", 3},
        {"Colorwellclass1", 4},  {"Colorwellclass10", 13}, {"Colorwellclass12", 15},
        {"Colorwellclass13", 0}, {"Colorwellclass0", 0},   {"Colorwellclass01", 0},
        {"colorcanvas4", 0},     {"PrefWell1", 0},         {"", 0}};
    for (auto [name, n] : cases)
        EXPECT_EQ(Colorwellclass::dragNumberFor(name), n) << name;
}

// A well with a manual clock and recorded double clicks.
struct WellFixture : ::testing::Test {
    // Installed as the services provider for the whole fixture, so the well's drag and drop calls
    // land here.
    FakeServices services;
    std::shared_ptr<ManualInput> input = std::make_shared<ManualInput>();
    std::shared_ptr<TickClock> oldClock;
    std::unique_ptr<Colorwellclass> well{makeWell("Colorwellclass3", 20)};
    int doubles = 0;

    void SetUp() override {
        // The previous clock is kept and put back in TearDown, so later tests are not left with
        // the manual one.
        oldClock = setTickClock(input);
        input->now = 1000;
        // Counts double clicks; returning false leaves the event unclaimed.
        well->bindEvent("doubleclicked", [this](EventArgs&) {
            ++doubles;
            return false;
        });
    }
    void TearDown() override { setTickClock(oldClock); }

    // A full click at (x, y) at tick t.
    void click(int t, int x, int y) {
        input->now = t;
        well->pressAt(x, y);
        well->releaseAt(x, y);
    }
};

TEST_F(WellFixture, FirstPressIsAFirstClick) {
    // firstclick, firstx and firsty start at 0; the clock counts from boot, so a first press
    // at the well's corner is long after tick 0.
    input->now = 5000;
    well->pressAt(2, 2);
    EXPECT_EQ(doubles, 0);
    // The press records its tick in firstclick and hands wellcolor to services as the drag swatch,
    // ready for a drag.
    EXPECT_EQ(well->firstclick, 5000);
    EXPECT_EQ(services.dragswatch(), kWell);
}

// A second click is a double click only when it comes within 14 ticks (15 fails) and each offset
// is under 5 in size, in either direction. t advances by 100 per case, so clicks from different
// cases never pair.
TEST_F(WellFixture, DoubleClickTable) {
    struct Case {
        int dt, dx, dy;
        bool isDouble;
    };
    const Case cases[] = {{14, 4, 4, true},   {15, 0, 0, false}, {0, 5, 0, false}, {0, 0, 5, false},
                          {14, -4, -4, true}, {0, -5, 0, false}, {1, 0, 0, true}};
    int t = 10000;
    for (const Case& c : cases) {
        t += 100;
        doubles = 0;
        click(t, 10, 10);
        click(t + c.dt, 10 + c.dx, 10 + c.dy);
        EXPECT_EQ(doubles, c.isDouble ? 1 : 0) << c.dt << " " << c.dx << " " << c.dy;
        EXPECT_FALSE(well->dubclick); // the mark never outlives its double click
    }
}

// Both time and distance are measured from the first click, not the previous one: 2010 is 10 ticks
// after 2000.
TEST_F(WellFixture, ThirdPressMeasuresFromTheFirstClick) {
    click(2000, 10, 10);
    click(2005, 13, 13);
    ASSERT_EQ(doubles, 1);
    click(2010, 12, 7); // 3 from the first click's x, 3 from its y: a double click again
    EXPECT_EQ(doubles, 2);
    click(2012, 15, 10); // 5 from the first click: a new first click
    EXPECT_EQ(doubles, 2);
    EXPECT_EQ(well->firstx, 15);
}

// A press that completes a double click is claimed but takes no drag colour. Release then drops
// nothing, and the stale drag number and swatch are still reset, to 0 and black.
TEST_F(WellFixture, DoubleClickStartsNoDrag) {
    click(3000, 10, 10);
    input->now = 3005;
    services.setDragswatch(kOther);
    services.setDragon(7); // left over from elsewhere
    services.dropAnswer = true;
    EXPECT_TRUE(well->pressAt(10, 10));
    EXPECT_EQ(services.dragswatch(), kOther); // no drag colour taken
    well->dragAt(15, 15);
    well->releaseAt(15, 15);
    EXPECT_FALSE(services.calls.contains("dropswatch"));
    EXPECT_EQ(services.dragon(), 0);
    EXPECT_EQ(services.dragswatch(), kBlack);
}

// dragon stays 0 while the pointer is still at the press point and becomes the well's drag number
// once it moves away. When droplocation agrees, release calls dropswatch, cleardrops and
// paintcolors in that order, then resets the drag state.
TEST_F(WellFixture, SwatchDragDropsOnAnotherWell) {
    input->now = 4000;
    well->pressAt(5, 5);
    EXPECT_EQ(services.dragswatch(), kWell);
    well->dragAt(5, 5);
    EXPECT_EQ(services.dragon(), 0);
    well->dragAt(40, 12);
    EXPECT_EQ(services.dragon(), 6); // Colorwellclass3
    services.dropAnswer = true;
    well->releaseAt(40, 12);
    EXPECT_EQ(services.calls,
              QStringList({"droplocation(40,12)", "dropswatch", "cleardrops", "paintcolors"}));
    EXPECT_EQ(services.dragon(), 0);
    EXPECT_EQ(services.dragswatch(), kBlack);
}

// No drop happens without motion, when the pointer ends back at the press point, or when
// droplocation says no; the drag state is reset in every case.
TEST_F(WellFixture, ReleasesThatDropNothing) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> drags;
        bool dropAnswer;
    };
    const Case cases[] = {
        {"no motion", {}, true},
        {"drags at the press point", {{5, 5}, {5, 5}}, true},
        {"back to the press point", {{30, 5}, {5, 5}}, true},
        {"outside every well", {{30, 5}}, false},
    };
    int t = 5000;
    for (const Case& c : cases) {
        services.calls.clear();
        services.dropAnswer = c.dropAnswer;
        t += 100;
        input->now = t;
        well->pressAt(5, 5);
        for (auto [x, y] : c.drags)
            well->dragAt(x, y);
        // Release at the last drag's x; y is 5 in every case.
        well->releaseAt(c.drags.empty() ? 5 : c.drags.back().first, 5);
        EXPECT_FALSE(services.calls.contains("dropswatch")) << c.what;
        EXPECT_FALSE(services.calls.contains("cleardrops")) << c.what;
        EXPECT_EQ(services.dragon(), 0) << c.what;
        EXPECT_EQ(services.dragswatch(), kBlack) << c.what;
    }
}

// A name with drag number 0 never sets dragon, so release does not drop even though droplocation
// would agree.
TEST_F(WellFixture, AWellWithoutADragNumberNeverDrops) {
    std::unique_ptr<Colorwellclass> hidden(makeWell("PrefsWell", 20));
    input->now = 6000;
    services.dropAnswer = true;
    hidden->pressAt(5, 5);
    hidden->dragAt(50, 50);
    EXPECT_EQ(services.dragon(), 0);
    hidden->releaseAt(50, 50);
    EXPECT_FALSE(services.calls.contains("dropswatch"));
}

// The exception from dropswatch leaves releaseAt, yet dragon and dragswatch are still reset, so
// the reset has to happen whether or not the drop succeeds.
TEST_F(WellFixture, FailingDropStillResetsTheDragState) {
    input->now = 7000;
    services.dropAnswer = true;
    services.onDropswatch = [] { throw OutOfBoundsException(); };
    well->pressAt(5, 5);
    well->dragAt(30, 30);
    EXPECT_THROW(well->releaseAt(30, 30), OutOfBoundsException);
    EXPECT_EQ(services.dragon(), 0);
    EXPECT_EQ(services.dragswatch(), kBlack);
}

// Nil Object, Out Of Bounds and Type Mismatch each produce one message naming the failure; any
// other exception is swallowed without a message. In every case the press is declined, left
// unclaimed, and dubclick is cleared.
TEST_F(WellFixture, FailingDoubleClickHandlerShowsTheMessageAndDeclines) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { throw NilObjectException(); }, "colorwellmousedown Nil Object"},
        {[] { throw OutOfBoundsException(); }, "colorwellmousedown Out Of Bounds"},
        {[] { throw TypeMismatchException(); }, "colorwellmousedown Type Mismatch"},
        {[] { throw std::runtime_error("other"); }, nullptr},
    };
    int t = 8000;
    for (const auto& [thrower, message] : cases) {
        services.messages.clear();
        well->bindEvent("doubleclicked", [&](EventArgs&) -> bool {
            thrower();
            return false;
        });
        t += 100;
        click(t, 10, 10);
        // Same point, 2 ticks after the click, so the press is a double click and the throwing
        // handler runs.
        input->now = t + 2;
        EXPECT_FALSE(well->pressAt(10, 10));
        EXPECT_FALSE(well->mousePressClaimed());
        EXPECT_EQ(services.messages, message ? QStringList{message} : QStringList{});
        EXPECT_FALSE(well->dubclick);
    }
}

} // namespace colorwell_test

using namespace colorwell_test;
