// Whole runs of the program over one data folder: what a run leaves in the preferences is
// what the next run starts with.
#include "ShellFixture.h"
#include "app/App.h"
#include "app/MenuTable.h"
#include "canvas/drawCanvasClass.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/Database.h"
#include "platform/MenuModel.h"
#include "shapes/PreferencesModule.h"
#include "support/NeverHang.h"

#include <QTimer>
#include <functional>

using namespace dy;
using dy::test::ShellTest;

namespace preferences_restart_test {

// Each runOnce builds and runs a whole App, so two calls in one test act like two starts of the
// program over the same database.
struct PreferencesRestartTest : ShellTest {
    // Runs the program until its main window is open, calls `atOpen` there, then quits
    // through File > Quit. Returns the exit status.
    int runOnce(const std::function<void(Window1&)>& atOpen) {
        // Defaults are reset first so that any value seen inside atOpen comes from what the
        // previous run stored, not from memory the earlier App left in this process.
        resetPreferenceDefaults(); // a new process
        int status = -1;
        {
            App app(AppOptions{-1, {}});
            QTimer poll;
            // The timer fires every 10 ms until the main window exists, is visible and
            // app.w1hasopened is set. It then stops itself, so atOpen and the quit each run
            // exactly once.
            QObject::connect(&poll, &QTimer::timeout, [&] {
                Window1* w = Window1::existing();
                if (!w || !w->isVisible() || !app.w1hasopened) return;
                poll.stop();
                atOpen(*w);
                // Quitting through the menu command follows the program's ordinary quit path, so
                // whatever that path saves is what the next run reads.
                Menu::instance().choose(QStringLiteral("FileQuit2"));
            });
            poll.start(10);
            // Declared before run(), so it stays alive for the whole event loop.
            const test::NeverHang neverHang(20000);
            status = app.run();
        }
        // The App has already been destroyed at the closing brace above, before flushDeletes runs.
        flushDeletes();
        return status;
    }
};

TEST_F(PreferencesRestartTest, ColoursPitchAndThemeSurviveQuitAndRestart) {
    ASSERT_EQ(runOnce([](Window1& w) {
                  EXPECT_TRUE(ViewTargets().checked()); // the seed row's targets
                  // The first run checks the seed values. It then changes one main-window colour
                  // and four preference values, and the second run expects each of them back. The
                  // field type is read back through the canvas model rather than the preference.
                  EXPECT_EQ(w.fillcolor, Color(0xFF6666u));
                  w.fillcolor = Color(0x13579Bu); // picked in the main window
                  PreferenceValues& p = PreferencesModule();
                  p.preffieldtype = 1;
                  p.prefPlayerTheme = 2;
                  p.prefOutlineCheckers = true;
                  p.colorwell[4] = Color(0x102030u);
              }),
              0);
    ASSERT_EQ(runOnce([](Window1& w) {
                  EXPECT_EQ(w.fillcolor, Color(0x13579Bu));
                  EXPECT_EQ(w.Canvas1()->model().fieldtype, 1);
                  EXPECT_EQ(PreferencesModule().prefPlayerTheme, 2);
                  EXPECT_TRUE(PreferencesModule().prefOutlineCheckers);
                  EXPECT_EQ(PreferencesModule().colorwell[4], Color(0x102030u));
              }),
              0);
    // Neither run may have shown the user any message.
    EXPECT_TRUE(user->messages.isEmpty());
}

TEST_F(PreferencesRestartTest, AnEmptiedSettingsTableComesBackAsTheSeedRowWithThisRunsChanges) {
    ASSERT_EQ(runOnce([](Window1&) {}), 0);
    {
        Database db(databasePath());
        ASSERT_TRUE(db.connect());
        // With every settings row deleted, the next run has to rebuild from the seed row and store
        // its own change. The third run must then see the seed values together with that change.
        ASSERT_TRUE(db.execute("DELETE FROM settings"));
    }
    ASSERT_EQ(runOnce([](Window1&) { PreferencesModule().preffieldtype = 1; }), 0);
    // Without this flag, a run that quit before atOpen ran would pass the test without checking
    // anything.
    bool opened = false;
    EXPECT_EQ(runOnce([&](Window1& w) {
                  opened = true;
                  EXPECT_EQ(w.PopupMenu2()->currentText(), QStringLiteral("Arial"));
                  EXPECT_EQ(w.PopupMenu1()->currentText(), QStringLiteral("12"));
                  EXPECT_EQ(w.Canvas1()->model().fieldscheme, 1); // the seed row's green
                  EXPECT_EQ(w.Canvas1()->model().fieldtype, 1);   // the last run's change
              }),
              0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(user->messages.isEmpty());
}

TEST_F(PreferencesRestartTest, AShortColourTableStillStartsAndQuits) {
    ASSERT_EQ(runOnce([](Window1&) {}), 0);
    {
        Database db(databasePath());
        ASSERT_TRUE(db.connect());
        // Only colour rows with serial 5 or lower remain. The run must still open and quit with
        // status 0, reading the colours shown.
        ASSERT_TRUE(db.execute("DELETE FROM colors WHERE serial > 5"));
    }
    bool opened = false;
    EXPECT_EQ(runOnce([&](Window1& w) {
                  opened = true;
                  EXPECT_EQ(w.textcolor, Color(0x444EECu));
                  EXPECT_EQ(PreferencesModule().colorwell[3], Color(0u));
              }),
              0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(user->messages.isEmpty());
}

} // namespace preferences_restart_test

using namespace preferences_restart_test;
