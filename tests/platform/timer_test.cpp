// Timers: modes, periods, and actions that throw.
#include "platform/EventGuard.h"
#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace dy;

// The period is set before the mode because setting a period alone never starts the timer;
// switching the mode to Single is what starts it.
TEST(Timer, SingleShotFiresOnceThenIsOff) {
    Timer t;
    int fired = 0;
    t.setAction([&] { ++fired; });
    t.setPeriod(5);
    t.setMode(Timer::Mode::Single);
    EXPECT_TRUE(t.isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 2000));
    // With a 5 ms period, about eight more periods pass in this wait, so a second firing would
    // show here if Single repeated.
    QTest::qWait(40);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.mode(), Timer::Mode::Off);
    EXPECT_FALSE(t.isRunning());
}

TEST(Timer, MultipleRepeatsUntilSwitchedOff) {
    Timer t;
    int fired = 0;
    t.setAction([&] { ++fired; });
    t.setPeriod(2);
    t.setMode(Timer::Mode::Multiple);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 3; }, 2000));
    t.setMode(Timer::Mode::Off);
    // The count is taken right after switching off; 30 ms at a 2 ms period would allow about
    // fifteen more firings if it were still running.
    const int stopped = fired;
    QTest::qWait(30);
    EXPECT_EQ(fired, stopped);
}

TEST(Timer, NothingHappensWhileOffAndPeriodAloneDoesNotStartIt) {
    Timer t;
    int fired = 0;
    t.setAction([&] { ++fired; });
    t.setPeriod(1);
    QTest::qWait(20);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(t.isRunning());
}

TEST(Timer, ChangingThePeriodStartsTheCountdownAfresh) {
    Timer t;
    int fired = 0;
    t.setAction([&] { ++fired; });
    t.setPeriod(60000);
    t.setMode(Timer::Mode::Single);
    // A one-minute countdown is already under way, so a firing within the 2 s wait only comes if
    // the 5 ms period restarts the countdown.
    t.setPeriod(5); // the main window does this to the splash-release timer
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 2000));
}

TEST(Timer, AnExceptionInTheActionIsReportedAndGoesNoFurther) {
    QStringList reports;
    // The handler writes into `reports`, a local, so the previous handler is put back before this
    // scope ends.
    auto previous = setUncaughtHandler([&](const char* where, std::exception_ptr e) {
        reports << QString::fromLatin1(where) + QLatin1Char(':') +
                       QString::fromStdString(describeException(e));
    });
    Timer t;
    t.setName(QStringLiteral("Probe"));
    t.setAction([] { throw std::runtime_error("boom"); });
    t.setPeriod(1);
    t.setMode(Timer::Mode::Single);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reports.isEmpty(); }, 2000));
    setUncaughtHandler(previous);
    // Exactly one report reads "name:message": the throw stayed inside the handler, and Single
    // mode did not fire again.
    EXPECT_EQ(reports, QStringList{QStringLiteral("Probe:boom")});
}

TEST(Timer, ATimerWithoutActionFiresHarmlessly) {
    Timer t;
    t.setPeriod(1);
    t.setMode(Timer::Mode::Single);
    // With no action set, the timer returning to Off shows that the firing ran to its end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.mode() == Timer::Mode::Off; }, 2000));
}
