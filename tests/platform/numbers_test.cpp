#include "platform/Numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace dy;

TEST(Numbers, ConversionsTable) {
    struct Case {
        double in;
        int trunc, round, floor;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0.0, 0, 0, 0},
        {2.5, 2, 3, 2},
        {-2.5, -2, -3, -3},
        {1.49, 1, 1, 1},
        {-0.5, 0, -1, -1},
        {791.0 / 11, 71, 72, 71},
        {nan, 0, 0, 0},
        {1e12, INT32_MAX, INT32_MAX, INT32_MAX},
        {-1e12, INT32_MIN, INT32_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt32(c.in), c.trunc) << c.in;
        EXPECT_EQ(Round(c.in), c.round) << c.in;
        EXPECT_EQ(Floor(c.in), c.floor) << c.in;
    }
}
