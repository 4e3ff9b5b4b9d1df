// On two monitors (X.Org's dummy driver, tests/support/run-under-xvfb.sh with
// DRILLYARD_TEST_SCREENS=two: DUMMY0, 1280x1024, the primary one on the left; DUMMY1, 1024x768,
// right of it) the monitors change while the program's windows are on them: one turned off
// (the primary one included: X moves the other to 0,0), a mode made smaller, a maximised main
// window restored afterwards. Every window, the modal rename too, then lies wholly on a
// monitor the X server has (`xrandr --listmonitors`, not Qt's screens), and About and
// Preferences opened afterwards open on one. A window the coach left partly off an edge that a
// change does not touch (an output's property set, a monitor plugged in, a minimised window
// restored with no change between) stays where it was, to the pixel. The rows under xfwm4 run
// with DRILLYARD_TEST_WM=xfwm4 as well.
#include "app/AboutDrillyard.h"
#include "controls/PopupControls.h"
#include "desktop/DesktopFixture.h"
#include "desktop/HeldWindowManager.h"
#include "desktop/ModalWatchdog.h"
#include "desktop/XTools.h"
#include "platform/ui/QtUiServices.h"
#include "platform/ui/X11.h"
#include "windows/EditMarkerListName.h"
#include "windows/HelpAndFeedback.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

using namespace dy;
using namespace dy::test;

namespace monitor_unplugged_test {

// Where the program's windows are when the monitors change.
enum class Windows {
    NearTheRightEdge, // the main window, Help and Custom Font Size against the monitor's
                      // right edge, the modal rename open
    AcrossTheSeam,    // the main window alone, most of it on the right monitor
    TitleBarAbove,    // the main window alone on the monitor, its title bar above its top
                      // edge: the change takes nothing from it
    Maximised,        // the main window across the seam, maximised onto the left monitor,
                      // restored after the change
};

struct Row {
    const char* name;
    Windows windows;
    const char* on;     // the monitor the windows are on
    QStringList change; // xrandr's arguments
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.name;
}

QString monitorsText(const std::vector<XMonitor>& monitors) {
    QStringList text;
    for (const XMonitor& monitor : monitors)
        text << monitor.output + QLatin1Char(' ') + frameText(monitor.area);
    return text.join(QStringLiteral("; "));
}

// The main window shown at 760x560 on two monitors; afterwards, the monitors as the runner made
// them.
class TwoMonitors : public DesktopWindowTest {
protected:
    std::shared_ptr<UiServices> scripted;

    void SetUp() override {
        DesktopWindowTest::SetUp();
        ASSERT_EQ(listMonitors().size(), 2u) << "runs with DRILLYARD_TEST_SCREENS=two";
        runX(QStringLiteral("xrandr"),
             {QStringLiteral("--addmode"), QStringLiteral("DUMMY1"), QStringLiteral("800x600")});
        // The modal one shows through the program's real dialogs.
        scripted = installUiServices(std::make_shared<QtUiServices>());
        ASSERT_TRUE(activatedAsAsked(w)) << "the main window came up active";
        w->resize(760, 560);
    }
    void TearDown() override {
        delete AboutDrillyard::existing();
        // The monitors back as the runner made them, for what runs next on this server.
        runX(QStringLiteral("xrandr"),
             {QStringLiteral("--output"), QStringLiteral("DUMMY0"), QStringLiteral("--mode"),
              QStringLiteral("1280x1024"), QStringLiteral("--pos"), QStringLiteral("0x0"),
              QStringLiteral("--primary"), QStringLiteral("--output"), QStringLiteral("DUMMY1"),
              QStringLiteral("--mode"), QStringLiteral("1024x768"), QStringLiteral("--pos"),
              QStringLiteral("1280x0")});
        installUiServices(scripted);
        DesktopWindowTest::TearDown();
    }

    static QRect monitorArea(const QString& output) {
        for (const XMonitor& monitor : listMonitors())
            if (monitor.output == output) return monitor.area;
        ADD_FAILURE() << "no monitor " << output.toStdString();
        return {};
    }
    // Moves the window until its frame lies at `topLeft`, as the window manager shows it.
    static void moveTo(QWidget* window, QPoint topLeft) {
        window->move(topLeft);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == topLeft; }, 5000))
            << window->windowTitle().toStdString() << " at "
            << frameText(window->frameGeometry()).toStdString();
    }
};

QStringList turnedOff(const char* output) {
    return {QStringLiteral("--output"), QString::fromLatin1(output), QStringLiteral("--off")};
}

class TwoScreensUnplugged : public TwoMonitors, public testing::WithParamInterface<Row> {
protected:
    // How far the window is shown, for a failure's message.
    static QString shownText(const QWidget* window) {
        if (!window) return QStringLiteral("not open");
        return QStringLiteral("%1, %2, frame %3, inside %4")
            .arg(window->isVisible() ? "visible" : "hidden")
            .arg(window->windowHandle() && window->windowHandle()->isExposed() ? "exposed"
                                                                               : "not exposed")
            .arg(frameText(window->frameGeometry()), frameText(window->geometry()));
    }
    static void change() { runX(QStringLiteral("xrandr"), GetParam().change); }
    // Waits a few seconds for every window to lie wholly on a monitor the X server has, and a
    // moment more, so that no later move by the window manager goes unseen.
    static void expectAllOnAMonitor(const QList<QWidget*>& windows) {
        const auto allOn = [&] {
            const std::vector<XMonitor> monitors = listMonitors();
            return std::all_of(windows.begin(), windows.end(), [&](const QWidget* window) {
                return monitorHolding(monitors, window->frameGeometry()) != nullptr;
            });
        };
        (void)QTest::qWaitFor(allOn, 5000); // told below, window by window
        QTest::qWait(500);
        const std::vector<XMonitor> monitors = listMonitors();
        for (const QWidget* window : windows)
            EXPECT_TRUE(monitorHolding(monitors, window->frameGeometry()))
                << window->windowTitle().toStdString() << " at "
                << frameText(window->frameGeometry()).toStdString() << ", the monitors "
                << monitorsText(monitors).toStdString();
    }

    // The main window, Help and Custom Font Size against the right edge of the monitor, the
    // modal rename over them; the change made while the rename holds the program.
    void changeUnderTheRename() {
        const QRect on = monitorArea(QString::fromLatin1(GetParam().on));
        moveTo(w, QPoint(on.right() - w->frameGeometry().width() - 20, on.top() + 150));
        showHelpWindow();
        w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1); // Custom Font Size
        QWidget* help = nullptr;
        QWidget* fontSize = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                help = shownWindow(QStringLiteral("Help"));
                fontSize = shownWindow(QStringLiteral("Custom Font Size"));
                return placed(help) && placed(fontSize);
            },
            kShownWithin));
        moveTo(help, QPoint(on.right() - help->frameGeometry().width() + 1, on.top() + 60));
        moveTo(fontSize,
               QPoint(on.right() - fontSize->frameGeometry().width() + 1, on.top() + 500));

        // The checks run inside the rename's modal loop; it is closed whatever they find.
        ModalWatchdog watchdog;
        bool checked = false;
        QTimer::singleShot(0, w, [&] {
            QWidget* rename = nullptr;
            const auto checks = [&] {
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        rename = shownWindow(QStringLiteral("Change Markerlist Name"));
                        return placed(rename) && on.contains(rename->frameGeometry());
                    },
                    kShownWithin))
                    << "the rename opened on " << GetParam().on;
                change();
                expectAllOnAMonitor({w, help, fontSize, rename});
                checked = true;
            };
            checks();
            if (rename) rename->close();
        });
        askMarkerListName({}); // returns once closed
        EXPECT_TRUE(checked);
    }

    void changeUnderATitleBarAbove() {
        const QRect on = monitorArea(QString::fromLatin1(GetParam().on));
        const QPoint above(on.left() + 100, on.top() - 60);
        w->move(above);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return frameOnX(w).value_or(QRect()).topLeft() == above; }, 5000))
            << "the main window at " << frameText(frameOnX(w).value_or(QRect())).toStdString();
        change();
        expectAllOnAMonitor({w});
    }

    void changeAcrossTheSeam() {
        const QRect right = monitorArea(QStringLiteral("DUMMY1"));
        moveTo(w, QPoint(right.left() - 200, 300));
        change();
        expectAllOnAMonitor({w});
    }

    // The main window across the seam, most of it on the left monitor, maximised there; the
    // right one changes; the main window restored afterwards, the window manager's restore
    // coming late.
    void changeMaximised() {
        const QRect left = monitorArea(QStringLiteral("DUMMY0"));
        moveTo(w, QPoint(left.right() - 500, 300));
        w->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return w->isMaximized() && left.contains(w->frameGeometry()); }, 5000))
            << "maximised onto DUMMY0, at " << frameText(w->frameGeometry()).toStdString();
        const QRect maximised = w->frameGeometry();
        change();
        QTest::qWait(3500); // the program's checks after the change are over
        // The window manager restores it late, as on a loaded machine: after the program's
        // first checks.
        auto* held = new HeldWindowManager;
        QTimer::singleShot(400, w, [held] { delete held; });
        w->showNormal();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !w->isMaximized() && w->frameGeometry() != maximised; }, 5000))
            << "restored by the window manager";
        expectAllOnAMonitor({w});
    }
};

TEST_P(TwoScreensUnplugged, EveryWindowLiesOnAMonitorTheXServerHas) {
    switch (GetParam().windows) {
    case Windows::NearTheRightEdge:
        changeUnderTheRename();
        break;
    case Windows::TitleBarAbove:
        changeUnderATitleBarAbove();
        break;
    case Windows::AcrossTheSeam:
        changeAcrossTheSeam();
        break;
    case Windows::Maximised:
        changeMaximised();
        break;
    }
    if (HasFatalFailure()) return;
    // Opened now, About centres over the main window and Preferences on its monitor.
    AboutDrillyard& about = AboutDrillyard::instance();
    w->_EditPreferences_Action();
    QWidget* preferences = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            preferences = shownWindow(QStringLiteral("Preferences"));
            return placed(&about) && placed(preferences);
        },
        kShownWithin))
        << "About " << shownText(&about).toStdString() << "; Preferences "
        << shownText(preferences).toStdString();
    expectAllOnAMonitor({&about, preferences});
}

const Row kRows[] = {
    {"RightOffWindowsOnIt", Windows::NearTheRightEdge, "DUMMY1", turnedOff("DUMMY1")},
    {"PrimaryOffWindowsOnIt", Windows::NearTheRightEdge, "DUMMY0", turnedOff("DUMMY0")},
    {"PrimaryOffWindowsOnTheOther", Windows::NearTheRightEdge, "DUMMY1", turnedOff("DUMMY0")},
    {"RightModeSmaller",
     Windows::NearTheRightEdge,
     "DUMMY1",
     {QStringLiteral("--output"), QStringLiteral("DUMMY1"), QStringLiteral("--mode"),
      QStringLiteral("800x600")}},
    {"RightOffMainWindowAcrossTheSeam", Windows::AcrossTheSeam, "DUMMY1", turnedOff("DUMMY1")},
    {"RightOffMainWindowsTitleBarAbove", Windows::TitleBarAbove, "DUMMY0", turnedOff("DUMMY1")},
};
INSTANTIATE_TEST_SUITE_P(TwoScreens, TwoScreensUnplugged, testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

// xfwm4 restores a maximised window to its place before, on the monitor gone.
const Row kXfwm4Rows[] = {
    {"RightOffMaximisedRestored", Windows::Maximised, "DUMMY0", turnedOff("DUMMY1")},
    {"PrimaryOffWindowsOnTheOther", Windows::NearTheRightEdge, "DUMMY1", turnedOff("DUMMY0")},
    {"RightOffMainWindowsTitleBarAbove", Windows::TitleBarAbove, "DUMMY0", turnedOff("DUMMY1")},
};
INSTANTIATE_TEST_SUITE_P(Xfwm4TwoScreens, TwoScreensUnplugged, testing::ValuesIn(kXfwm4Rows),
                         [](const auto& row) { return std::string(row.param.name); });

// What happens while windows lie partly off an edge of the monitors.
enum class Event {
    PropertySet,       // an output's property set: the monitors as they were
    QueriedAfterASet,  // the outputs queried (`xrandr -q`) after a property was set before
                       // the windows were placed: RandR's screen-change and output
                       // notifications, the monitors as they were
    PluggedIn,         // the right monitor turned on beside the left one alone
    MinimisedRestored, // the main window minimised and restored, the monitors as they were
};

struct PartlyOffRow {
    const char* name;
    Event event;
    QPoint main;                // where the coach left the main window's frame
    std::optional<QPoint> help; // and Help's, when it is open
};

std::ostream& operator<<(std::ostream& out, const PartlyOffRow& row) {
    return out << row.name;
}

class TwoScreensPartlyOff : public TwoMonitors, public testing::WithParamInterface<PartlyOffRow> {
protected:
    static QPoint frameNow(const QWidget* window) {
        return frameOnX(window).value_or(QRect()).topLeft();
    }
    // DUMMY0's width in millimetres set to another value: an output property.
    static void setAnOutputProperty() {
        static const QRegularExpression width(QStringLiteral(R"(WIDTH_MM:\s*(\d+))"));
        const QRegularExpressionMatch now =
            width.match(runX(QStringLiteral("xrandr"), {QStringLiteral("--props")}));
        const int next = now.hasMatch() ? now.captured(1).toInt() + 1 : 300;
        runX(QStringLiteral("xrandr"),
             {QStringLiteral("--output"), QStringLiteral("DUMMY0"), QStringLiteral("--set"),
              QStringLiteral("WIDTH_MM"), QString::number(next)});
    }
    static std::string pointText(QPoint point) {
        return QStringLiteral("%1,%2").arg(point.x()).arg(point.y()).toStdString();
    }
};

TEST_P(TwoScreensPartlyOff, AWindowTheChangeTookNothingFromStays) {
    const PartlyOffRow& row = GetParam();
    if (row.event == Event::PluggedIn) {
        runX(QStringLiteral("xrandr"), turnedOff("DUMMY1"));
        ASSERT_TRUE(QTest::qWaitFor([] { return listMonitors().size() == 1; }, 5000));
    }
    if (row.event == Event::QueriedAfterASet) setAnOutputProperty();
    QList<QWidget*> windows{w};
    QList<QPoint> places{row.main};
    if (row.help) {
        showHelpWindow();
        QWidget* help = placedWindow(QStringLiteral("Help"));
        ASSERT_NE(help, nullptr);
        windows << help;
        places << *row.help;
    }
    for (qsizetype i = 0; i < windows.size(); ++i)
        windows[i]->move(places[i]);
    const auto anyMoved = [&] {
        for (qsizetype i = 0; i < windows.size(); ++i)
            if (frameNow(windows[i]) != places[i]) return true;
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anyMoved(); }, 5000))
        << "the window manager shows the frames where they were put: the main window at "
        << frameText(frameOnX(w).value_or(QRect())).toStdString();

    switch (row.event) {
    case Event::PropertySet:
        setAnOutputProperty();
        break;
    case Event::QueriedAfterASet:
        runX(QStringLiteral("xrandr"), {QStringLiteral("-q")});
        break;
    case Event::PluggedIn:
        runX(QStringLiteral("xrandr"),
             {QStringLiteral("--output"), QStringLiteral("DUMMY1"), QStringLiteral("--mode"),
              QStringLiteral("1024x768"), QStringLiteral("--right-of"), QStringLiteral("DUMMY0")});
        ASSERT_TRUE(QTest::qWaitFor([] { return listMonitors().size() == 2; }, 5000));
        break;
    case Event::MinimisedRestored:
        minimise(w);
        ASSERT_TRUE(QTest::qWaitFor([this] { return w->isMinimized(); }, 5000));
        activateFromTaskbar(w);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !w->isMinimized() && exposed(w); }, 5000));
        {
            // Openbox shows the restore by moving the frame in from elsewhere, once it has
            // mapped it again: the frame lands first and rests there a moment.
            QElapsedTimer resting;
            resting.start();
            (void)QTest::qWaitFor(
                [&] {
                    if (anyMoved()) resting.restart();
                    return resting.elapsed() >= 500;
                },
                3000);
        }
        break;
    }
    // The program's checks after a change or a restore are over within three seconds.
    (void)QTest::qWaitFor(anyMoved, 3500); // told below, window by window
    for (qsizetype i = 0; i < windows.size(); ++i)
        EXPECT_EQ(pointText(frameNow(windows[i])), pointText(places[i]))
            << windows[i]->windowTitle().toStdString();
}

// DUMMY0 is 1280x1024 at 0,0; DUMMY1 1024x768 right of it, up to x 2304.
const PartlyOffRow kPartlyOffRows[] = {
    {"PropertySetMainOffTheLeft", Event::PropertySet, {-400, 150}, std::nullopt},
    {"PropertySetMainOffTheRightOfTheRightOne", Event::PropertySet, {2004, 150}, {{-150, 500}}},
    {"QueriedAfterASetMainOffTheBottom", Event::QueriedAfterASet, {200, 800}, std::nullopt},
    {"PluggedInMainOffTheLeftHelpOffTheBottom", Event::PluggedIn, {-400, 150}, {{600, 900}}},
    {"PluggedInMainOffTheBottomHelpOffTheLeft", Event::PluggedIn, {200, 800}, {{-150, 300}}},
    {"MinimisedRestoredMainOffTheLeft", Event::MinimisedRestored, {-400, 150}, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(TwoScreens, TwoScreensPartlyOff, testing::ValuesIn(kPartlyOffRows),
                         [](const auto& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(Xfwm4TwoScreens, TwoScreensPartlyOff, testing::ValuesIn(kPartlyOffRows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace monitor_unplugged_test
