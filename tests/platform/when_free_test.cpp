// Work that comes later waits until nothing holds the program, runs once however often it was
// asked for meanwhile, and a message whose window went first is never told.
#include "platform/ui/WhenFree.h"

#include <QScopeGuard>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace dy;

TEST(WhenFree, RunsOnceWhenNothingHoldsTheProgram) {
    QWidget window; // the coach is in the program
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    bool held = true;
    installCoachHooks({[&] { return !held; }, [&] { return &window; }});
    const auto removeHooks = qScopeGuard([] { installCoachHooks({}); });

    int opened = 0;
    WhenFree retry(WhenFree::Waits::ForFree, [&] { ++opened; });
    int told = 0;
    tellWhenFree("test", [&] { ++told; });
    auto* gone = new QObject;
    tellWhenFree(
        "test", [&] { ++told; }, gone);
    retry.request();
    QTest::qWait(250);
    retry.request(); // asked again while it waits
    QTest::qWait(250);
    EXPECT_EQ(opened + told, 0) << "ran while the program was held";
    delete gone;

    held = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened > 0 && told > 0; }, 2000));
    QTest::qWait(300);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(retry.waiting());
}
