// A launcher that fails after View > Open My Drawings returned is told once the coach is free
// and back in the program: never while another program has the keyboard (the main window asks
// for attention meanwhile) and never in the middle of a drag on the drawing.
#include "desktop/XTools.h"
#include "mainwindow/DocumentFixture.h"
#include "platform/ui/QtUiServices.h"
#include "support/EnvGuard.h"
#include "support/FakeLauncher.h"

#include <QGuiApplication>
#include <QTest>
#include <optional>

using namespace dy;
using namespace dy::test;

namespace late_failure_test {

// The scripted user, with addresses handed to the desktop's launcher found on PATH.
struct UserWithLauncher : ScriptedUiServices {
    void openUrl(const QUrl& url, std::function<void()> failed) override {
        urlsOpened.append(url);
        QtUiServices().openUrl(url, std::move(failed));
    }
};

// How things stood when a message was told.
struct Told {
    QString text;
    bool programActive;
    bool pressHeld;
};

class LateFailure : public DocumentFixture {
protected:
    std::shared_ptr<UserWithLauncher> coach = std::make_shared<UserWithLauncher>();
    FakeLauncher launcher{QByteArray(kWaitsForStop) + "; exit 3"}; // xdg-open: no program
    std::optional<EnvGuard> path;
    QList<Told> told;

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "runs on an X display (tests/support/run-under-xvfb.sh)";
        DocumentFixture::SetUp();
        installUiServices(coach);
        path.emplace("PATH", QFile::encodeName(launcher.folder()) + ':' + qgetenv("PATH"));
        coach->onMessage = [this](const QString& text) {
            told.append({text, QGuiApplication::applicationState() == Qt::ApplicationActive,
                         w->Canvas1()->pressHeld()});
        };
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // The launcher fails now; true once the program has seen it end.
    bool launcherFails() {
        launcher.stop();
        return QTest::qWaitFor([this] { return launcher.reaped(); }, 10000) &&
               (QTest::qWait(400), true); // a few of the waiting message's tries
    }
    bool toldOnce() {
        return QTest::qWaitFor([this] { return !told.isEmpty(); }, 5000) &&
               (QTest::qWait(400), told.size() == 1);
    }
    QString stateOfMainWindow() const {
        return runX(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                              QStringLiteral("_NET_WM_STATE")});
    }
};

TEST_F(LateFailure, WaitsWhileAnotherProgramHasTheKeyboard) {
    w->_ViewOpenmyDrawings_Action();
    ASSERT_TRUE(QTest::qWaitFor([this] { return launcher.started(); }, 10000));
    OtherProgram other;
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000));

    ASSERT_TRUE(launcherFails());
    EXPECT_TRUE(told.isEmpty()) << "told while away";
    EXPECT_EQ(runX(QStringLiteral("xdotool"),
                   {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")})
                  .trimmed(),
              QStringLiteral("Elsewhere"));
    EXPECT_TRUE(stateOfMainWindow().contains(QLatin1String("_NET_WM_STATE_DEMANDS_ATTENTION")))
        << stateOfMainWindow().toStdString();

    activateFromTaskbar(w);
    ASSERT_TRUE(toldOnce()) << told.size();
    EXPECT_TRUE(told[0].programActive);
    EXPECT_TRUE(told[0].text.contains(QLatin1String("could not be shown")));
    EXPECT_EQ(coach->beeps, 1);
}

TEST_F(LateFailure, WaitsForTheEndOfADragOnTheDrawing) {
    canvas().addObject(ObjectKind::attacker, 200, 300, 10, 24);
    const shapeClass& player = *canvas().objectList[1];
    w->_ViewOpenmyDrawings_Action();
    ASSERT_TRUE(QTest::qWaitFor([this] { return launcher.started(); }, 10000));

    const QPoint grip = w->Canvas1()->mapToGlobal(QPoint(205, 310));
    const auto moveTo = [](QPoint p) {
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    };
    moveTo(grip);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    moveTo(grip + QPoint(20, 10));
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->Canvas1()->pressHeld(); }, 5000));

    ASSERT_TRUE(launcherFails());
    EXPECT_TRUE(told.isEmpty()) << "told in the middle of the drag";

    moveTo(grip + QPoint(40, 20));
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(toldOnce()) << told.size();
    EXPECT_FALSE(told[0].pressHeld);
    EXPECT_EQ(QPoint(player.left, player.top), QPoint(240, 320)) << "ends where released";
}

} // namespace late_failure_test
