// Centring one window over another: the half pixel is truncated toward zero.
#include "platform/Placement.h"

#include <gtest/gtest.h>

using namespace dy;

TEST(Placement, CentredOver) {
    struct Case {
        const char* what;
        QRect outer;
        QSize own;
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
