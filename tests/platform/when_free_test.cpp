// Work that comes later waits until nothing holds the program, runs once however often it was
// asked for meanwhile, and a word whose context went first is never told. A word stands in
// front of the window it concerns while that is shown, else in front of the main window.
#include "platform/ScriptedUiServices.h"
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
    auto coach = std::make_shared<ScriptedUiServices>();
    const std::shared_ptr<UiServices> before = installUiServices(coach);
    const auto restore = qScopeGuard([&] { installUiServices(before); });

    int opened = 0;
    WhenFree retry(WhenFree::Waits::ForFree, [&] { ++opened; });
    tellLater("test", {QStringLiteral("told"), {}, false, {}});
    auto* gone = new QObject;
    tellLater("test", {QStringLiteral("dropped"), {}, false, {}}, gone);
    retry.request();
    QTest::qWait(250);
    retry.request(); // asked again while it waits
    QTest::qWait(250);
    EXPECT_EQ(opened, 0) << "ran while the program was held";
    EXPECT_TRUE(coach->laterWords.isEmpty()) << "told while the program was held";
    delete gone;

    held = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened > 0 && !coach->laterWords.isEmpty(); }, 2000));
    QTest::qWait(300);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(coach->laterWords, QStringList{"told"});
    EXPECT_FALSE(retry.waiting());
}

TEST(WhenFree, AWordStandsInFrontOfTheWindowItConcerns) {
    QWidget main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    installCoachHooks({[] { return true; }, [&] { return &main; }});
    const auto removeHooks = qScopeGuard([] { installCoachHooks({}); });
    auto coach = std::make_shared<ScriptedUiServices>();
    const std::shared_ptr<UiServices> before = installUiServices(coach);
    const auto restore = qScopeGuard([&] { installUiServices(before); });
    QList<QWidget*> inFrontOf;
    coach->onLaterWord = [&](const QString&, QWidget* window) { inFrontOf.append(window); };

    QWidget form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWidget hidden;
    auto* field = new QWidget(&form);
    int closed = 0;
    tellLater("test", {QStringLiteral("form"), field, true, [&] { ++closed; }});
    tellLater("test", {QStringLiteral("hidden"), &hidden, false, {}});
    tellLater("test", {QStringLiteral("main"), {}, false, {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return coach->laterWords.size() == 3; }, 2000));
    EXPECT_EQ(inFrontOf, (QList<QWidget*>{&form, &main, &main}));
    EXPECT_EQ(closed, 1) << "the coach closed it";
    EXPECT_EQ(coach->beeps, 1);
}
