// The pure helpers of the program-wide state: yieldtime and the date as digits.
#include "app/DateModule.h"
#include "app/Module1.h"
#include "platform/Input.h"

#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace dy;

TEST(Module1, YieldtimePausesAtMostOnceInEveryIntervalPlusOneTicks) {
    struct Step {
        std::int32_t now; // ticks when yieldtime(10, 20) is called
        bool pauses;
    } steps[] = {
        {5000, true},  // the first call of a run pauses: lastupdate starts at 0
        {5001, false}, // within ten ticks of the end of that pause (5001)
        {5011, false}, // lastupdate 5001 + 10 is not less than 5011
        {5012, true},  // 20 ms is one tick: lastupdate 5013
        {5013, false}, {5024, true},
    };
    auto clock = std::make_shared<ManualInput>();
    auto previous = setTickClock(clock);
    resetModule1();
    int pauses = 0;
    for (const Step& s : steps) {
        clock->now = s.now;
        Module1().yieldtime(10, 20);
        const bool paused = clock->delayCalls > pauses;
        pauses = clock->delayCalls;
        EXPECT_EQ(paused, s.pauses) << "at tick " << s.now;
        if (paused) {
            EXPECT_EQ(Module1().lastupdate, s.now + 1); // the tick count after the pause
        }
    }
    EXPECT_EQ(clock->delayedMs, 60);
    setTickClock(previous);
    resetModule1();
}

TEST(Module1, TheFirstCallOfARunPausesOnTheLiveClock) {
    // The live clock counts from boot, so the first call finds lastupdate (0) long past.
    resetModule1();
    QElapsedTimer timer;
    timer.start();
    Module1().yieldtime(10, 20);
    EXPECT_GE(timer.elapsed(), 15);
    EXPECT_NE(Module1().lastupdate, 0);
    resetModule1();
}

TEST(DateModule, DatetowordDate) {
    struct Case {
        QDate date;
        const char* digits;
    } cases[] = {
        {QDate(2009, 3, 12), "20090312"},
        {QDate(2010, 1, 5), "20100105"},
        {QDate(2009, 12, 31), "20091231"},
        {QDate(999, 7, 4), "9990704"}, // fewer digits before the year 1000
    };
    for (const auto& c : cases)
        EXPECT_EQ(datetoworddate(c.date), QString::fromLatin1(c.digits));
}
