// On two monitors (X.Org's dummy driver, tests/support/run-under-xvfb.sh with
// DRILLYARD_TEST_SCREENS=two): the right monitor, showing the main window and windows of each
// kind, is turned off as a cable pulled; every window comes wholly onto the left one, where
// About then opens too.
#include "app/AboutDrillyard.h"
#include "controls/PopupControls.h"
#include "desktop/DesktopFixture.h"
#include "desktop/XTools.h"
#include "platform/ui/QtUiServices.h"
#include "windows/EditMarkerListName.h"
#include "windows/HelpAndFeedback.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace dy;
using namespace dy::test;

namespace monitor_unplugged_test {

const QString kRightOutput = QStringLiteral("DUMMY1");

QString frameText(const QRect& frame) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

class TwoScreensUnplugged : public DesktopWindowTest {
protected:
    QScreen* right = nullptr;
    std::shared_ptr<UiServices> scripted;

    void SetUp() override {
        DesktopWindowTest::SetUp();
        const QList<QScreen*> screens = QGuiApplication::screens();
        ASSERT_EQ(screens.size(), 2) << "runs with DRILLYARD_TEST_SCREENS=two";
        right = screens[0] == QGuiApplication::primaryScreen() ? screens[1] : screens[0];
        // The modal one shows through the program's real dialogs.
        scripted = installUiServices(std::make_shared<QtUiServices>());
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, 5000));
        w->resize(760, 560);
        w->move(right->geometry().topLeft() + QPoint(200, 150));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return right->geometry().contains(w->frameGeometry()); }, 5000))
            << "the main window is on the right monitor";
    }
    void TearDown() override {
        delete AboutDrillyard::existing();
        // The monitor back, right of the other, for what runs next on this server.
        runX(QStringLiteral("xrandr"),
             {QStringLiteral("--output"), kRightOutput, QStringLiteral("--mode"),
              QStringLiteral("1024x768"), QStringLiteral("--right-of"), QStringLiteral("DUMMY0")});
        EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::screens().size() == 2; }, 5000));
        installUiServices(scripted);
        DesktopWindowTest::TearDown();
    }

    static bool framed(const QWidget* window) {
        return window && window->isVisible() && window->windowHandle() &&
               window->windowHandle()->isExposed() && window->frameGeometry() != window->geometry();
    }
    static void unplugRight() {
        runX(QStringLiteral("xrandr"),
             {QStringLiteral("--output"), kRightOutput, QStringLiteral("--off")});
    }
    // Waits a few seconds for every window to lie wholly on the one screen left, and a
    // moment more, so that no later move by the window manager goes unseen.
    static void expectAllOnTheScreenLeft(const QList<QWidget*>& windows) {
        ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::screens().size() == 1; }, 5000))
            << "the right monitor went away";
        const QRect left = QGuiApplication::primaryScreen()->availableGeometry();
        const auto allInside = [&] {
            return std::all_of(windows.begin(), windows.end(), [&](const QWidget* window) {
                return left.contains(window->frameGeometry());
            });
        };
        (void)QTest::qWaitFor(allInside, 5000); // told below, window by window
        QTest::qWait(500);
        for (const QWidget* window : windows)
            EXPECT_TRUE(left.contains(window->frameGeometry()))
                << window->windowTitle().toStdString() << " at "
                << frameText(window->frameGeometry()).toStdString() << ", the screen left "
                << frameText(left).toStdString();
    }
};

TEST_F(TwoScreensUnplugged, EveryWindowComesOntoTheMonitorLeft) {
    showHelpWindow();
    w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1); // Custom Font Size
    QWidget* help = nullptr;
    QWidget* fontSize = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            help = shownWindow(QStringLiteral("Help"));
            fontSize = shownWindow(QStringLiteral("Custom Font Size"));
            return framed(help) && framed(fontSize);
        },
        5000));
    // Each pushed against the right monitor's right edge, as a coach may leave them.
    help->move(right->geometry().right() - help->frameGeometry().width() + 1, 60);
    fontSize->move(right->geometry().right() - fontSize->frameGeometry().width() + 1, 500);

    bool checked = false;
    QTimer::singleShot(0, [&] {
        QWidget* rename = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                rename = shownWindow(QStringLiteral("Change Markerlist Name"));
                return framed(rename) && right->geometry().contains(rename->frameGeometry());
            },
            5000))
            << "the rename opened on the right monitor";
        ASSERT_TRUE(right->geometry().contains(help->frameGeometry()));
        ASSERT_TRUE(right->geometry().contains(fontSize->frameGeometry()));

        unplugRight();
        expectAllOnTheScreenLeft({w, help, fontSize, rename});
        checked = true;
        rename->close();
    });
    askMarkerListName({}); // returns once closed
    ASSERT_TRUE(checked);

    // About, opened now, centres over the main window on the screen left.
    AboutDrillyard& about = AboutDrillyard::instance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return framed(&about); }, 5000));
    expectAllOnTheScreenLeft({&about});
}

TEST_F(TwoScreensUnplugged, AMainWindowAcrossTheSeamComesWhollyOntoTheMonitorLeft) {
    // Across the seam, most of it on the right monitor, which then goes.
    w->move(right->geometry().left() - 200, 300);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return w->frameGeometry().left() < right->geometry().left(); }, 5000));
    unplugRight();
    expectAllOnTheScreenLeft({w});
}

} // namespace monitor_unplugged_test
