// Starting the desktop's launcher: an error it ends with soon after its start is told, a
// launcher that keeps running took the request whatever it ends with later, and
// QtUiServices hands addresses to the xdg-open found on PATH.
#include "platform/DesktopLaunch.h"
#include "platform/ui/QtUiServices.h"

#include "support/EnvGuard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

using namespace dy;
using namespace std::chrono_literals;

namespace desktop_launch_test {

// A launcher in a folder of its own: a shell script that notes its PID and its arguments,
// then runs `body`. Its "stop" file ends a launcher that waits for it.
class FakeLauncher {
public:
    explicit FakeLauncher(const QByteArray& body) {
        QFile script(path());
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n"
                     "echo \"$@\" > \"$0.args\"\n"
                     "echo $$ > \"$0.pid.new\" && mv \"$0.pid.new\" \"$0.pid\"\n" +
                     body + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString folder() const { return dir_.path(); }
    QString path() const { return dir_.filePath(QStringLiteral("xdg-open")); }
    QByteArray arguments() const { return read(QStringLiteral(".args")).trimmed(); }
    bool started() const { return !read(QStringLiteral(".pid")).isEmpty(); }
    // True once it has ended and been reaped (a process not yet reaped still exists).
    bool reaped() const {
        const pid_t pid = read(QStringLiteral(".pid")).trimmed().toInt();
        return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
    }
    void stop() const {
        QFile stopFile(path() + QStringLiteral(".stop"));
        stopFile.open(QIODevice::WriteOnly);
    }

private:
    QByteArray read(const QString& suffix) const {
        QFile f(path() + suffix);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

constexpr const char* kWaitsForStop = "while [ ! -e \"$0.stop\" ]; do sleep 0.05; done";

} // namespace desktop_launch_test

using namespace desktop_launch_test;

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

// xdg-open on PATH that cannot show the folder is told as no launcher would be; one that
// keeps running showed it.
TEST(QtUiServices, AFolderXdgOpenCannotShowIsToldAndOneItKeepsShowingIsNot) {
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/tmp/My Drawings"));
    {
        FakeLauncher noFileManager("exit 3");
        test::EnvGuard path("PATH",
                            QFile::encodeName(noFileManager.folder()) + ':' + qgetenv("PATH"));
        int failures = 0;
        QtUiServices().openUrl(folder, [&] { ++failures; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return noFileManager.reaped(); }, 10000));
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(noFileManager.arguments(), folder.toEncoded());
    }
    FakeLauncher fileManager(kWaitsForStop);
    test::EnvGuard path("PATH", QFile::encodeName(fileManager.folder()) + ':' + qgetenv("PATH"));
    int failures = 0;
    QtUiServices().openUrl(folder, [&] { ++failures; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.started(); }, 10000));
    QTest::qWait(500);
    EXPECT_EQ(failures, 0);
    fileManager.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileManager.reaped(); }, 10000));
    EXPECT_EQ(failures, 0);
}
