// Direction code, heading rule, the angles of bars and feet, and the side points.
#include "shapes/arrows/PathHeading.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

using namespace dy;

namespace arrows_heading_test {
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const double kA45 = std::atan(1.0) * 180 / 3.14; // the tables' a for a 45 degree step
constexpr double kTurn = 57.2958;
} // namespace arrows_heading_test

using namespace arrows_heading_test;

TEST(PathHeading, QuadrantCodesEveryDirectionFromAPoint) {
    struct Case {
        int xb, yb, code;
    };
    const Case cases[] = {{20, 0, 1},  {20, 20, 2}, {0, 20, 3}, {0, 0, 4},  {10, 0, 5},
                          {10, 20, 6}, {20, 10, 7}, {0, 10, 8}, {10, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(quadrant(10, 10, c.xb, c.yb), c.code) << c.xb << "," << c.yb;
    // Compares without forming differences: the extremes do not overflow.
    EXPECT_EQ(quadrant(kMin, kMax, kMax, kMin), 1);
    EXPECT_EQ(quadrant(kMax, kMin, kMin, kMax), 3);
}

TEST(PathHeading, HeadingRuleTable) {
    struct Case {
        const char* name;
        int tx, ty;
        double heading;
    };
    const double m45 = std::atan(1.0);
    const Case cases[] = {
        {"right", 20, 10, 1.57},
        {"left", 0, 10, -1.57},
        {"up (not exactly 0)", 10, 0, std::numbers::pi / 2 - 1.57},
        {"down (not exactly pi)", 10, 20, std::numbers::pi / 2 + 1.57},
        {"down and right", 20, 20, m45 + 1.57},
        {"up and right", 20, 0, 1.57 - m45},
        {"up and left", 0, 0, m45 - 1.57},
        {"down and left", 0, 20, (1.57 - m45) + 3.14},
    };
    for (const Case& c : cases) {
        double angle = 99;
        EXPECT_TRUE(headingRule(10, 10, c.tx, c.ty, angle)) << c.name;
        EXPECT_NEAR(angle, c.heading, 1e-12) << c.name;
    }
    double up = 0, down = 0, downLeft = 0;
    headingRule(5, 9, 5, 2, up);
    headingRule(5, 2, 5, 9, down);
    headingRule(10, 10, 0, 20, downLeft);
    EXPECT_NEAR(up, 0.0008, 0.00005);
    EXPECT_NEAR(down, 3.1408, 0.00005);
    EXPECT_NEAR(downLeft, 3.925, 0.0005);
}

TEST(PathHeading, HeadingRuleKeepsTheAngleForOnePointAndTakesTheExtremes) {
    double angle = 0.3;
    EXPECT_FALSE(headingRule(7, 7, 7, 7, angle));
    EXPECT_EQ(angle, 0.3);
    EXPECT_TRUE(headingRule(kMin, 0, kMax, 0, angle));
    EXPECT_DOUBLE_EQ(angle, 1.57);
    EXPECT_TRUE(headingRule(0, kMax, 0, kMin, angle));
    EXPECT_NEAR(angle, 0.0008, 0.00005);
}

TEST(PathHeading, BarRotationsFollowTheTable) {
    // r = (270 - w) / 57.2958; the expected r in degrees as the table reads.
    struct Case {
        int dx, dy;
        double rDegrees;
    };
    const Case cases[] = {
        {1, 1, 180 + kA45}, {1, -1, 180 - kA45}, {-1, -1, kA45}, {-1, 1, 360 - kA45},
        {5, 0, 180},        {-5, 0, 360},        {0, -5, 270},   {0, 5, 90},
    };
    for (const Case& c : cases) {
        double w = 0;
        ASSERT_TRUE(barStepDegrees(c.dx, c.dy, w));
        EXPECT_NEAR((270 - w) / kTurn, c.rDegrees / kTurn, 1e-9) << c.dx << "," << c.dy;
    }
    double keep = 12;
    EXPECT_FALSE(barStepDegrees(0, 0, keep));
    EXPECT_EQ(keep, 12);
}

TEST(PathHeading, FootRotationsFollowTheTableAndUprightStepsTheirNeighbours) {
    // Rotation (360 - w) / 57.2958.
    struct Case {
        int dx, dy;
        double rotation;
    };
    const Case cases[] = {
        {5, 0, 270 / kTurn},          // a step to the right
        {-5, 0, 450 / kTurn},         // to the left
        {1, 1, (270 + kA45) / kTurn}, // down and right
        {0, 5, 360 / kTurn},          // straight down: as down and very slightly right
        {0, -5, 180 / kTurn},         // straight up: as up and very slightly right
    };
    for (const Case& c : cases) {
        double w = 0;
        ASSERT_TRUE(footStepDegrees(c.dx, c.dy, w));
        EXPECT_NEAR((360 - w) / kTurn, c.rotation, 1e-9) << c.dx << "," << c.dy;
    }
    // An upright step turns the foot like the nearly upright steps on either side.
    const auto rotation = [](int dx, int dy) {
        double w = 0;
        footStepDegrees(dx, dy, w);
        return (360 - w) / kTurn;
    };
    const auto apart = [](double a, double b) {
        return std::abs(std::remainder(a - b, 2 * std::numbers::pi));
    };
    for (int dy : {-1000, 1000}) {
        EXPECT_LT(apart(rotation(0, dy), rotation(1, dy)), 0.01) << dy;
        EXPECT_LT(apart(rotation(0, dy), rotation(-1, dy)), 0.01) << dy;
    }
}

TEST(PathHeading, SidePointsLieFivePixelsAcrossTheStep) {
    const double h = 5 / std::sqrt(2.0);
    EXPECT_NEAR(getcontrolx("lefthand", 0, 0, 10, 10), h, 1e-12);
    EXPECT_NEAR(getcontroly("lefthand", 0, 0, 10, 10), -h, 1e-12);
    EXPECT_NEAR(getcontrolx("righthand", 0, 0, 10, 10), -h, 1e-12);
    EXPECT_NEAR(getcontroly("righthand", 0, 0, 10, 10), h, 1e-12);
    EXPECT_NEAR(getcontrolx("LeftHand", 100, 100, 110, 110), 100 + h, 1e-12);
    // Right of a step to the right on the screen is below it.
    EXPECT_GT(getcontroly("righthand", 0, 0, 10, 1), 4.9);
    for (const char* side : {"lefthand", "righthand", "middle", ""}) {
        EXPECT_EQ(getcontrolx(side, 0, 0, 10, 0), 0) << side;
        EXPECT_EQ(getcontroly(side, 0, 0, 0, 10), 0) << side;
    }
    EXPECT_EQ(getcontrolx("middle", 0, 0, 10, 10), 0);
    EXPECT_EQ(getcontroly(nullptr, 0, 0, 10, 10), 0);
}
