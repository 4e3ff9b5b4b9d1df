// Starting the desktop's launcher: an error it ends with soon after its start is told, a
// launcher that keeps running took the request whatever it ends with later, and
// QtUiServices hands addresses to the xdg-open found on PATH.
#include "platform/DesktopLaunch.h"
#include "platform/ScriptedUiServices.h"
#include "platform/ui/QtUiServices.h"

#include "support/EnvGuard.h"
#include "support/FakeLauncher.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;
using namespace std::chrono_literals;

TEST(DesktopLaunch, AnErrorWithinTheAnswerTimeIsToldOnce) {
    const struct {
        const char* body;
        std::chrono::milliseconds answerTime;
        int failures;
    } cases[] = {
        {"exit 0", 10s, 0},
        {"exit 3", 10s, 1},            // xdg-open: no program for the address
        {"kill -TERM $$", 10s, 1},     // ended by a signal
        {"sleep 1; exit 4", 200ms, 0}, // ran past the answer time: it took the request
    };
    for (const auto& c : cases) {
        FakeLauncher launcher(c.body);
        int failures = 0;
        ASSERT_TRUE(startLauncher(launcher.path(), {QStringLiteral("file:///a%20b")}, c.answerTime,
                                  [&] { ++failures; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return launcher.reaped(); }, 10000)) << c.body;
        EXPECT_EQ(failures, c.failures) << c.body;
        EXPECT_EQ(launcher.arguments(), QByteArray("file:///a%20b"));
    }
    int failures = 0;
    EXPECT_FALSE(
        startLauncher(QStringLiteral("/nonexistent/xdg-open"), {}, 10s, [&] { ++failures; }));
    EXPECT_EQ(failures, 0); // said by the caller, at once
}

// xdg-open on PATH that cannot show the folder is told, with a beep, as a word that comes
// later; one that keeps running showed it.
TEST(QtUiServices, AFolderXdgOpenCannotShowIsToldAndOneItKeepsShowingIsNot) {
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/tmp/My Drawings"));
    const QString failure = QStringLiteral("not shown");
    QWidget window; // the coach is in the program: a failure told later waits for that
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto coach = std::make_shared<ScriptedUiServices>();
    const std::shared_ptr<UiServices> before = installUiServices(coach);
    const auto restore = qScopeGuard([&] { installUiServices(before); });
    {
        FakeLauncher noFileManager("exit 3");
        test::EnvGuard path("PATH",
                            QFile::encodeName(noFileManager.folder()) + ':' + qgetenv("PATH"));
        QtUiServices().openUrl(folder, failure);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !coach->laterWords.isEmpty(); }, 10000));
        QTest::qWait(300);
        EXPECT_EQ(coach->laterWords, QStringList{failure});
        EXPECT_TRUE(coach->messages.isEmpty()) << "no message box";
        EXPECT_EQ(coach->beeps, 1);
        EXPECT_EQ(noFileManager.arguments(), folder.toEncoded());
    }
    coach->laterWords.clear();
    FakeLauncher fileManager(kWaitsForStop);
    test::EnvGuard path("PATH", QFile::encodeName(fileManager.folder()) + ':' + qgetenv("PATH"));
    QtUiServices().openUrl(folder, failure);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.started(); }, 10000));
    QTest::qWait(500);
    EXPECT_TRUE(coach->laterWords.isEmpty());
    fileManager.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.reaped(); }, 10000));
    QTest::qWait(300);
    EXPECT_TRUE(coach->laterWords.isEmpty());
}
