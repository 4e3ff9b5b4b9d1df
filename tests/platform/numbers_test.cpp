/*
 * Table tests for the number helpers. The first table covers converting a double to int by
 * truncation, rounding and flooring, with NaN and out-of-range input. The other two read the
 * leading number of some text, once with a plain fallback value and once with an optional that
 * tells whether there was a number at all.
 */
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
    // Round takes halves away from zero (2.5→3, −2.5→−3, −0.5→−1). 791/11 ≈ 71.909 gives 71, 72
    // and 71. NaN gives 0, and ±1e12 saturates at the int32 bounds.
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

TEST(Numbers, LeadingNumberTable) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"14abc", 14}, {"x", 0},       {"", 0},     {"-3", -3},   {"+7", 7},
        {"  12", 12},  {"10.5", 10.5}, {".5", 0.5}, {"14pt", 14}, {"1e2x", 100},
        {"2e", 2},     {"-", 0},       {"5x", 5},   {"1e999", 0}, {"٣", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Numbers, LeadingValueSaysWhetherThereIsOneAndKeepsAnOverflow) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"14abc", 14},      {" -2.5e1", -25},    {"x", std::nullopt},
        {"", std::nullopt}, {"-", std::nullopt}, {"٣", std::nullopt},
        {"1e999", inf},     {"-1e999", -inf},    {"1e-999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingValue(QString::fromUtf8(c.text)), c.value) << c.text;
}
