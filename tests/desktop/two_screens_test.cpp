// On two monitors (X.Org's dummy driver, tests/support/run-under-xvfb.sh with
// DRILLYARD_TEST_SCREENS=two) with the main window moved to the right one, each window the
// program opens later comes up wholly on that monitor, the modal ones too.
#include "controls/PopupControls.h"
#include "desktop/DesktopFixture.h"
#include "desktop/ModalWatchdog.h"
#include "desktop/XTools.h"
#include "platform/ui/QtUiServices.h"
#include "windows/Drawings.h"
#include "windows/EditMarkerListName.h"
#include "windows/HelpAndFeedback.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace dy;
using namespace dy::test;

namespace two_screens_test {

struct OpenedWindow {
    const char* title;
    std::function<void()> open; // as the program opens it; a modal one returns once closed
};

class TwoScreens : public DesktopWindowTest {
protected:
    QScreen* right = nullptr;

    void SetUp() override {
        DesktopWindowTest::SetUp();
        const QList<QScreen*> screens = QGuiApplication::screens();
        ASSERT_EQ(screens.size(), 2) << "runs with DRILLYARD_TEST_SCREENS=two";
        right = screens[0] == QGuiApplication::primaryScreen() ? screens[1] : screens[0];
        ASSERT_GT(right->geometry().left(), QGuiApplication::primaryScreen()->geometry().left());
        ASSERT_TRUE(activatedAsAsked(w)) << "the main window came up active";
        // Small enough to fit the right monitor, a little in from its corner.
        w->resize(760, 560);
        w->move(right->geometry().topLeft() + QPoint(60, 40));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return right->geometry().contains(w->frameGeometry()); }, kShownWithin))
            << "the main window is on the right monitor";
    }

    // Opens the window, finds where the window manager showed it, closes it once it has the
    // keys, as a coach closes it. A modal one closed sooner, before the window manager gave it
    // the X focus (Qt counts it active before that), leaves Qt with no active window while the
    // X focus stays on the main window, and asking for that one then changes nothing.
    QRect frameWhenShown(const OpenedWindow& row) {
        QRect frame;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* window = shownWindow(QString::fromLatin1(row.title));
            // Once it is mapped and the window manager framed it.
            if (!placed(window)) return;
            watch.stop();
            frame = frameOnX(window).value_or(QRect());
            EXPECT_TRUE(activatedAsAsked(window)) << "it took the keys; " << keysOnX();
            window->close();
        });
        watch.start();
        ModalWatchdog watchdog; // a modal one never seen framed is closed all the same
        row.open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isValid(); }, kShownWithin))
            << "the window showed";
        watch.stop();
        // Gone, and the window manager done with it: while a modal one is still up, Qt hands the
        // main window's focus on to it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !shownWindow(QString::fromLatin1(row.title)) &&
                       !QApplication::activeModalWidget();
            },
            kShownWithin));
        EXPECT_TRUE(settled());
        return frame;
    }
};

TEST_F(TwoScreens, WindowsOpenOnTheMonitorOfTheMainWindow) {
    // The modal ones show through the program's real dialogs.
    const std::shared_ptr<UiServices> scripted =
        installUiServices(std::make_shared<QtUiServices>());
    const OpenedWindow windows[] = {
        {"Change Markerlist Name", [] { askMarkerListName({}); }},
        {"Help", [] { showHelpWindow(); }},
        {"Custom Font Size",
         [this] { w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1); }},
        {"Preferences", [this] { w->_EditPreferences_Action(); }},
        {"Label Lists Editor", [this] { w->_EditLabelLists_Action(); }},
        {"New List", [] { NewList::showWindow(); }},
        {"Edit Formations", [this] { w->_EditFormations_Action(); }},
        {"Bug Report", [] { showBugReportForm(); }},
        {"Feature Request", [] { showFeatureRequestForm(); }},
        {"Drawings", [] { showDrawings(); }},
    };
    for (const OpenedWindow& row : windows) {
        SCOPED_TRACE(row.title);
        const QRect frame = frameWhenShown(row);
        EXPECT_TRUE(right->geometry().contains(frame))
            << "at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height();
        EXPECT_TRUE(activatedAsAsked(w)) << keysOnX();
    }
    installUiServices(scripted);
}

// Help left by the coach sticking out past the right monitor's edge stays there when the main
// window is maximised and restored: a restore checks the restored window only.
TEST_F(TwoScreens, AWindowLeftPartlyOffStaysWhenAnotherIsRestored) {
    showHelpWindow();
    QWidget* help = placedWindow(QStringLiteral("Help"));
    ASSERT_NE(help, nullptr);
    const auto helpFrame = [&] { return frameOnX(help).value_or(QRect()); };
    const QPoint parked(right->geometry().right() - 200, right->geometry().top() + 100);
    help->move(parked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return helpFrame().topLeft() == parked; }, 5000))
        << "Help at " << frameText(helpFrame()).toStdString();
    w->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->isMaximized(); }, 5000));
    QTest::qWait(300);
    w->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->isMaximized(); }, 5000));
    QTest::qWait(1500); // the restore lands, and the checks it brings are over
    EXPECT_EQ(helpFrame().topLeft(), parked) << "Help at " << frameText(helpFrame()).toStdString();
    help->close();
}

} // namespace two_screens_test
