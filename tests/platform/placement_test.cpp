// Centring one window over another: the half pixel is truncated toward zero. The screen that
// shows the main window, and a window centred on it and kept inside its free area.
#include "platform/Placement.h"

#include <gtest/gtest.h>

using namespace dy;

// Each expected point is the outer rectangle's top-left plus half the difference in size: for
// About, (1001-315)/2 = 343 and (824-300)/2 = 262; a window larger than the outer one gets a
// negative offset, so (800-1001)/2 = -100.5 gives -100.
TEST(Placement, CentredOver) {
    struct Case {
        const char* what;
        QRect outer;
        QSize own;
        // The top-left corner the centred window should take, in the same coordinates as outer.
        QPoint expected;
    } cases[] = {
        {"About over a 1001x824 main window", QRect(0, 0, 1001, 824), QSize(315, 300),
         QPoint(343, 262)},
        {"indicator: 358.5 and 371.5", QRect(0, 0, 1001, 824), QSize(284, 81), QPoint(358, 371)},
        {"main window moved", QRect(120, 40, 1001, 824), QSize(315, 300), QPoint(463, 302)},
        {"splash on a 1280x1024 screen", QRect(0, 0, 1280, 1024), QSize(477, 360),
         QPoint(401, 332)},
        {"bigger than the screen", QRect(0, 0, 800, 600), QSize(1001, 824), QPoint(-100, -112)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredOver(c.outer, c.own), c.expected) << c.what;
}

// The primary screen on the left, a smaller second one to its right, top edges level.
const std::vector<QRect> kSideBySide{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};

// The cases pick the screen the frame overlaps by the greatest area, not the greatest width. The
// frame at 1180,500 covers 100x500 of the primary but only 100x268 of the second, so screen 0
// wins.
TEST(Placement, ScreenShowingTheMainWindow) {
    struct Case {
        const char* what;
        std::vector<QRect> screens;
        QRect frame;
        // An index into screens. On a tie the earlier screen is chosen, and -1 means the frame
        // overlaps no screen.
        int expected;
    } cases[] = {
        {"on the primary screen", kSideBySide, QRect(100, 50, 1001, 824), 0},
        {"on the second screen", kSideBySide, QRect(1400, 10, 800, 600), 1},
        {"past the second screen's right edge", kSideBySide, QRect(1900, 100, 800, 600), 1},
        {"past the second screen's bottom edge", kSideBySide, QRect(1300, 500, 900, 824), 1},
        {"across the seam, most on the primary", kSideBySide, QRect(800, 0, 900, 600), 0},
        {"across the seam, most on the second", kSideBySide, QRect(1000, 0, 900, 600), 1},
        {"split evenly: the first", kSideBySide, QRect(1080, 0, 400, 600), 0},
        {"taller on the primary below the second's bottom", kSideBySide, QRect(1180, 500, 200, 500),
         0},
        {"on no screen", kSideBySide, QRect(3000, 0, 400, 300), -1},
        {"second screen left of the primary",
         {QRect(0, 0, 1280, 1024), QRect(-1920, -200, 1920, 1080)},
         QRect(-1500, -100, 1001, 824),
         1},
        {"stacked below the primary",
         {QRect(0, 0, 1280, 1024), QRect(0, 1024, 1280, 1024)},
         QRect(100, 900, 1001, 824),
         1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(screenShowing(c.frame, c.screens), c.expected) << c.what;
}

// The window is centred on the rectangle CentreOn names, then its top-left is pulled back into the
// free area. With the panel on the right, 1280+(1024-700)/2 = 1442 becomes 2080-700 = 1380.
TEST(Placement, CentredOnScreenKeptInsideItsFreeArea) {
    // The second screen with a 24-pixel panel at its top.
    const ScreenArea second{QRect(1280, 0, 1024, 768), QRect(1280, 24, 1024, 744)};
    struct Case {
        const char* what;
        ScreenArea screen;
        // Whole centres on the full screen rectangle and Available on the free one. The free area
        // bounds the result either way, as the case whose centre falls under the panel shows.
        CentreOn area;
        QSize own;
        // Where the window is larger than the free area in one direction, that coordinate is the
        // free area's edge, so a 1100x800 window lands at 1280,24.
        QPoint expected;
    } cases[] = {
        {"whole area of the second screen", second, CentreOn::Whole, QSize(400, 300),
         QPoint(1592, 234)},
        {"free area of the second screen", second, CentreOn::Available, QSize(400, 300),
         QPoint(1592, 246)},
        {"the centre falls under the panel", second, CentreOn::Whole, QSize(400, 740),
         QPoint(1592, 24)},
        {"larger than the screen: its free area's corner", second, CentreOn::Whole,
         QSize(1100, 800), QPoint(1280, 24)},
        {"only taller than the screen", second, CentreOn::Whole, QSize(300, 900), QPoint(1642, 24)},
        {"only wider than the screen", second, CentreOn::Available, QSize(1200, 200),
         QPoint(1280, 296)},
        {"screen up and left of the origin",
         {QRect(-1024, -200, 1024, 768), QRect(-1024, -200, 1024, 768)},
         CentreOn::Whole,
         QSize(400, 300),
         QPoint(-712, 34)},
        {"panel on the right edge",
         {QRect(1280, 0, 1024, 768), QRect(1280, 0, 800, 768)},
         CentreOn::Whole,
         QSize(700, 300),
         QPoint(1380, 234)},
        {"exactly the free area", second, CentreOn::Available, QSize(1024, 744), QPoint(1280, 24)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredOnScreen(c.screen, c.area, c.own), c.expected) << c.what;
}

// The window is centred over the main view as in centredOver, then kept inside the available
// rectangle. Across the seam, 900+343 = 1243 is cut to 1280-315 = 965.
TEST(Placement, CentredOverTheMainWindowKeptInsideTheMainScreen) {
    // The main screen is the primary one (0,0 1280x1024, a 24-pixel panel at its top) unless
    // said otherwise; About is 315x300, the working indicator 284x81.
    const QRect primary(0, 24, 1280, 1000);
    // The second screen has no panel, so its full rectangle serves as its free area.
    const QRect second(1280, 0, 1024, 768);
    struct Case {
        const char* what;
        QRect mainView; // the main window's drawing area
        // The free area the result must stay within. A corner that would fall left of or above it
        // snaps to its edge, so -900+358 = -542 becomes 0.
        QRect available;
        QSize own;
        QPoint expected;
    } cases[] = {
        {"About over the main window: its formula", QRect(120, 40, 1001, 824), primary,
         QSize(315, 300), QPoint(463, 302)},
        {"About, main window across the seam, most on the primary", QRect(900, 40, 1001, 824),
         primary, QSize(315, 300), QPoint(965, 302)},
        {"About, main window past the second's bottom edge", QRect(1400, 300, 1001, 824), second,
         QSize(315, 300), QPoint(1743, 468)},
        {"About, main window mostly off the right edge", QRect(1180, 500, 1001, 824), primary,
         QSize(315, 300), QPoint(965, 724)},
        {"About, main window mostly above the top", QRect(100, -700, 1001, 824), primary,
         QSize(315, 300), QPoint(443, 24)},
        {"indicator, main window across the seam", QRect(900, 40, 1001, 824), primary,
         QSize(284, 81), QPoint(996, 411)},
        {"indicator, main window mostly off the left edge", QRect(-900, 300, 1001, 824), primary,
         QSize(284, 81), QPoint(0, 671)},
        {"indicator, main window mostly off the second's right edge", QRect(2100, 100, 1001, 824),
         second, QSize(284, 81), QPoint(2020, 471)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredOverKeptInside(c.mainView, c.available, c.own), c.expected) << c.what;
}
