// Records what the switch watch is fed while a coach switches windows under the window manager
// the runner started (tests/support/record-switches.sh runs it under each): one file for each
// act, in $DRILLYARD_RECORD_DIR, replayed by tests/platform/switch_replay_test.cpp. Custom Font
// Size has the keys, the main window is behind it; each act is done through the X server as the
// coach does it, and ends with a way back where it needs one to show what the watch says then.
#include "controls/PopupControls.h"
#include "desktop/DesktopFixture.h"
#include "desktop/WindowManagers.h"
#include "desktop/XTools.h"
#include "platform/ui/SwitchWatchOnX.h"
#include "support/SwitchRecording.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <signal.h>
#include <thread>

using namespace dy;
using namespace dy::test;

namespace record_switches {

// The script is split on single spaces into separate arguments, so each word and number in a
// script must be separated by exactly one space.
void keys(const char* script) {
    xdotoolAsAHand(QString::fromLatin1(script).split(QLatin1Char(' ')));
}

// The window manager's own keys, by its default bindings: show the desktop, and the next
// desktop then the one before.
struct OwnKeys {
    const char* name;
    const char* showDesktop;
    const char* nextDesktop;
    const char* previousDesktop;
};
// Rows are looked up by window manager name in `ownKeys`.
constexpr OwnKeys kOwnKeys[] = {
    {"openbox", "key super+d", "key ctrl+alt+Right", "key ctrl+alt+Left"},
    {"xfwm4", "key ctrl+alt+d", "key ctrl+alt+Right", "key ctrl+alt+Left"},
    // None bound by default: Super+D (mutter grabs Super alone, its overlay key).
    {"metacity", "key super+d", "key ctrl+alt+Right", "key ctrl+alt+Left"},
    {"mutter", "key super+d", "key ctrl+alt+Right", "key ctrl+alt+Left"},
    // Its show-desktop key goes through a daemon the test desktop does not run; none works.
    {"kwin", "key ctrl+F12", "key ctrl+F2", "key ctrl+F1"},
};
const OwnKeys& ownKeys() {
    for (const OwnKeys& row : kOwnKeys)
        if (windowManager().name == std::string(row.name)) return row;
    // A window manager with no row gets the first row's keys.
    return kOwnKeys[0];
}

// SetUp leaves the main window shown and Custom Font Size active on top of it. Each test then
// records one act through `record`.
class Recording : public DesktopWindowTest {
protected:
    // Resetting this closes the other program, as the acts and TearDown do.
    std::unique_ptr<OtherProgram> other;
    // Custom Font Size, found by title in SetUp; `nameOf` compares against it.
    QWidget* small = nullptr;
    QStringList lines;
    bool holdAtUngrab = false; // the window manager is held 0.5 s as the grab ends

    // Custom Font Size is opened only after the main window is placed and made active from the
    // taskbar, so it starts in front with the keys.
    void SetUp() override {
        DesktopWindowTest::SetUp();
        w->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return placed(w); }, kShownWithin));
        activateFromTaskbar(w);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == w; }, kShownWithin));
        w->PopupMenu1()->setListIndex(w->PopupMenu1()->count() - 1); // Size > Custom...
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                small = shownWindow(QStringLiteral("Custom Font Size"));
                return small && QApplication::activeWindow() == small;
            },
            kShownWithin));
        ASSERT_TRUE(settled());
    }
    void TearDown() override {
        // The recording callback captures this fixture. An ASSERT that fails inside `record`
        // returns before `record` clears it, so TearDown clears it first.
        recordSwitchEvents({});
        other.reset();
        DesktopWindowTest::TearDown();
    }

    QString nameOf(uint32_t window) {
        if (window == uint32_t(w->winId())) return QStringLiteral("main");
        if (small && window == uint32_t(small->winId())) return QStringLiteral("small");
        // Only windows that already have a platform window are compared; `winId()` on one without
        // would create it.
        for (const QWindow* top : QGuiApplication::allWindows())
            if (top->handle() && uint32_t(top->winId()) == window)
                return QString::fromLatin1(top->metaObject()->className()) == "QWidgetWindow" &&
                               top->flags().testFlag(Qt::Popup)
                           ? QStringLiteral("popup")
                           : QStringLiteral("window");
        return QStringLiteral("window");
    }

    // Each switch event is turned into a line naming windows through `nameOf`. After the steps
    // settle, recording stops and the lines go to "<folder>/<window manager>-<act>.txt" under two
    // header lines.
    void record(const char* act, const char* what, const std::function<void()>& steps) {
        recordSwitchEvents([this](const SwitchEvent& event, const SwitchWatch::Step&) {
            lines.append(switchEventLine(event, [this](uint32_t id) { return nameOf(id); }));
            // The flag is cleared at the first Ungrab, so the window manager is held only once per
            // act.
            if (holdAtUngrab && event.mode == FocusMode::Ungrab) {
                holdAtUngrab = false;
                const pid_t wm = pid_t(qEnvironmentVariableIntValue("DRILLYARD_TEST_WM_PID"));
                // With no window manager pid in the environment the value is 0, and no hold
                // happens. SIGSTOP freezes the window manager, and the detached thread sends
                // SIGCONT 500 ms later without blocking the event loop.
                if (wm > 0 && kill(wm, SIGSTOP) == 0)
                    std::thread([wm] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(500));
                        kill(wm, SIGCONT);
                    }).detach();
            }
        });
        steps();
        // If the desktop never settles, the ASSERT returns from `record` before anything is
        // written.
        ASSERT_TRUE(settled());
        recordSwitchEvents({});
        // Without DRILLYARD_RECORD_DIR, files go to the current directory.
        const QString folder = qEnvironmentVariable("DRILLYARD_RECORD_DIR", QStringLiteral("."));
        QDir().mkpath(folder);
        QFile file(QStringLiteral("%1/%2-%3.txt")
                       .arg(folder, QLatin1String(windowManager().name), QLatin1String(act)));
        // Truncate replaces an earlier recording of the same act and window manager.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString text = QStringLiteral("# %1: %2\n# main: the main window; small: Custom Font "
                                      "Size, which had the keys\n")
                           .arg(QLatin1String(windowManager().name), QLatin1String(what));
        text += lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        file.write(text.toUtf8());
    }

    // Another program visited and left as a taskbar brings Custom Font Size back, away by a
    // click, back again; then closed, or left open behind with `keepOpen`.
    void visitAnotherProgram(bool keepOpen) {
        // The other program starts in front; each step waits for the desktop to settle so the
        // events of one step do not run into the next.
        other = std::make_unique<OtherProgram>();
        ASSERT_TRUE(settled());
        activateFromTaskbar(small);
        ASSERT_TRUE(settled());
        clickOtherProgram();
        ASSERT_TRUE(settled());
        activateFromTaskbar(small);
        ASSERT_TRUE(settled());
        if (!keepOpen) {
            other.reset();
            ASSERT_TRUE(settled());
        }
    }

    void desktopShownAndHidden() {
        ASSERT_TRUE(settled());
        // `wmctrl -k on` turns on showing the desktop and `off` turns it off again.
        wmctrl({QStringLiteral("-k"), QStringLiteral("on")});
        ASSERT_TRUE(settled());
        wmctrl({QStringLiteral("-k"), QStringLiteral("off")});
    }

    void anotherDesktopAndBack() {
        ASSERT_TRUE(settled());
        // Desktops are numbered from 0, so this visits the second desktop and comes back to the
        // first.
        wmctrl({QStringLiteral("-s"), QStringLiteral("1")});
        ASSERT_TRUE(settled());
        wmctrl({QStringLiteral("-s"), QStringLiteral("0")});
    }
};

TEST_F(Recording, AltTab) {
    // Alt is released 0.05 s after Tab here, against 0.6 s in the held act, to see whether the
    // switcher shows before the switch lands.
    record("alt-tab", "one Alt+Tab onto the drawing, Alt let go at once",
           [] { keys("keydown alt key Tab sleep 0.05 keyup alt"); });
}

TEST_F(Recording, AltTabHeld) {
    record("alt-tab-held", "one Alt+Tab onto the drawing, Alt held 0.6 s",
           [] { keys("keydown alt key Tab sleep 0.6 keyup alt"); });
}

TEST_F(Recording, AltTabAfterAVisit) {
    record("alt-tab-after-visit",
           "another program visited (back by the taskbar, away by a click, back by the "
           "taskbar) and closed, then one Alt+Tab onto the drawing",
           [this] {
               visitAnotherProgram(false);
               keys("keydown alt key Tab sleep 0.05 keyup alt");
           });
}

TEST_F(Recording, AltTabHeldAfterAVisit) {
    record("alt-tab-held-after-visit",
           "another program visited and closed, then one Alt+Tab onto the drawing, Alt held "
           "0.6 s",
           [this] {
               visitAnotherProgram(false);
               keys("keydown alt key Tab sleep 0.6 keyup alt");
           });
}

TEST_F(Recording, AltTabLate) {
    record("alt-tab-late",
           "one Alt+Tab onto the drawing, the window manager held 0.5 s as its grab ends", [this] {
               // The flag is set inside the steps, after `record` has installed the callback that
               // reads it.
               holdAtUngrab = true;
               keys("keydown alt key Tab sleep 0.05 keyup alt");
           });
}

TEST_F(Recording, TabsPastAnotherProgram) {
    record("tabs-past-other",
           "another program visited and left open behind; Alt held, Tab twice: past it onto "
           "the drawing",
           [this] {
               visitAnotherProgram(true);
               // The other program is left open, so it is next in the Alt+Tab order; the second
               // Tab passes it.
               keys("keydown alt key Tab sleep 0.3 key Tab sleep 0.3 keyup alt");
           });
}

TEST_F(Recording, TabOntoAnotherProgram) {
    record("tab-onto-other",
           "another program visited and left open behind; one Alt+Tab onto it; then it closes",
           [this] {
               visitAnotherProgram(true);
               keys("keydown alt key Tab sleep 0.3 keyup alt");
               ASSERT_TRUE(settled());
               // Closing the program that now has the keys shows what the watch sees when the
               // active window goes away under it.
               other.reset();
           });
}

TEST_F(Recording, EscapeThenDesktopShown) {
    record("escape-desktop-shown",
           "Alt+Tab undone by Escape, Alt still held; then the desktop shown and hidden", [this] {
               // Escape with Alt still down cancels the switcher, and the keys stay where they
               // were.
               keys("keydown alt key Tab sleep 0.3 key Escape sleep 0.1 keyup alt");
               desktopShownAndHidden();
           });
}

TEST_F(Recording, EscapeThenAnotherDesktop) {
    record("escape-other-desktop",
           "Alt+Tab undone by Escape, Alt still held; then another desktop and back", [this] {
               keys("keydown alt key Tab sleep 0.3 key Escape sleep 0.1 keyup alt");
               anotherDesktopAndBack();
           });
}

TEST_F(Recording, TabRound) {
    record("tab-round",
           "Alt held, Tab twice: round to Custom Font Size; then the desktop shown and hidden",
           [this] {
               keys("keydown alt key Tab sleep 0.3 key Tab sleep 0.3 keyup alt");
               desktopShownAndHidden();
           });
}

TEST_F(Recording, ShowDesktopKey) {
    record("show-desktop-key",
           "the window manager's own key to show the desktop (where it binds one), twice; then "
           "the desktop shown and hidden as a pager does",
           [this] {
               // The first press shows the desktop and the second hides it; a settle between keeps
               // the two presses apart.
               keys(ownKeys().showDesktop);
               ASSERT_TRUE(settled());
               keys(ownKeys().showDesktop);
               desktopShownAndHidden();
           });
}

TEST_F(Recording, DesktopKeys) {
    record("desktop-keys", "the window manager's own keys to the next desktop and back", [] {
        // The desktop is allowed to settle after the move, so the way back is recorded as a
        // separate switch.
        keys(ownKeys().nextDesktop);
        ASSERT_TRUE(settled());
        keys(ownKeys().previousDesktop);
    });
}

TEST_F(Recording, MenuOpenAtAltTab) {
    record("menu-alt-tab",
           "the main window active with a menu of its open as Alt+Tab is pressed; Escape "
           "closes the menu; then another desktop and back",
           [this] {
               // The main window is made active first, because the menu must belong to the window
               // with the keys.
               activateFromTaskbar(w);
               ASSERT_TRUE(settled());
               auto* bar = w->findChild<QMenuBar*>();
               ASSERT_TRUE(bar && !bar->actions().isEmpty());
               // Clicking the centre of the first menu bar entry opens its menu, so the Alt+Tab
               // comes while a popup holds the grab.
               clickAt(bar->mapToGlobal(bar->actionGeometry(bar->actions().first()).center()));
               ASSERT_TRUE(settled());
               keys("keydown alt key Tab sleep 0.05 keyup alt");
               ASSERT_TRUE(settled());
               keys("key Escape");
               anotherDesktopAndBack();
           });
}

TEST_F(Recording, Trip) {
    record("trip",
           "another program visited; Alt+Tab away to it; back by the taskbar; away by a "
           "click; back by Alt+Tab",
           [this] {
               // The other program is started directly, not through `visitAnotherProgram`, because
               // this trip leaves by Alt+Tab before the taskbar and click visits.
               other = std::make_unique<OtherProgram>();
               ASSERT_TRUE(settled());
               activateFromTaskbar(small);
               ASSERT_TRUE(settled());
               keys("keydown alt key Tab sleep 0.05 keyup alt");
               ASSERT_TRUE(settled());
               activateFromTaskbar(small);
               ASSERT_TRUE(settled());
               clickOtherProgram();
               ASSERT_TRUE(settled());
               keys("keydown alt key Tab sleep 0.05 keyup alt");
           });
}

} // namespace record_switches
