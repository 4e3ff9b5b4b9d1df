// The live tick clock counts from a fixed point (the steady clock's), not from first use.
#include "platform/Input.h"

#include <QDateTime>
#include <chrono>
#include <ctime>
#include <gtest/gtest.h>

using namespace dy;

TEST(LiveClock, TicksCountSixtiethsFromBoot) {
    setTickClock(nullptr); // the live clock
    timespec ts{};
    ASSERT_EQ(clock_gettime(CLOCK_MONOTONIC, &ts), 0);
    const std::int64_t expected = (std::int64_t(ts.tv_sec) * 60 + ts.tv_nsec * 60 / 1000000000);
    const std::int32_t first = tickClock().ticks();
    EXPECT_NEAR(double(first), double(std::int32_t(std::uint32_t(expected))), 2.0);
    // Well away from 0 on any machine that has been up for more than a second.
    EXPECT_GT(first, 59);
    const double us = tickClock().microseconds();
    EXPECT_NEAR(us / 1e6, double(ts.tv_sec), 2.0);
}

TEST(LiveClock, DateSecondsAreTheDateAndTime) {
    setTickClock(nullptr);
    const double now = double(QDateTime::currentSecsSinceEpoch());
    EXPECT_NEAR(tickClock().dateSeconds(), now, 2.0);
}
