// The window switcher's keyboard grab as the program hears of it, fed to the program's native
// event filters as the X server sends it: a grab that began in a program window and moved the
// keys on during the grab with no ungrab heard, or ended with its ungrab. Where the keys stayed
// in the program, or the switcher parked the X focus on nothing or on a window of the window
// manager's own, a later activation is the switch, however late it comes; where they went to
// another program (whose window the ungrab goes to), during the grab or after its end, the
// switch ended there and a later activation is no switch. A grab whose end only the root hears
// (the focus on nothing) has ended too: once the window manager answered, nothing is picked;
// before then, a grab the window manager begins anew outside the program (its show-desktop
// key pressed again) also ends the switch, wherever the X focus is as that grab is read.
#include "desktop/DesktopFixture.h"
#include "desktop/HeldWindowManager.h"
#include "desktop/XTools.h"
#include "platform/ui/WindowManagerActivation.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <optional>
#include <xcb/xcb.h>

using namespace dy;
using namespace dy::test;

namespace switch_watch_test {

// A focus event of `window` handed to the native event filters only (Qt leaves it alone).
void feedFocus(uint8_t kind, WId window, uint8_t mode,
               uint8_t detail = XCB_NOTIFY_DETAIL_NONLINEAR) {
    xcb_focus_in_event_t event{};
    event.response_type = kind;
    event.detail = detail;
    event.event = xcb_window_t(window);
    event.mode = mode;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

enum class FocusDuringGrab { Program, Nothing, WindowManagers, AnotherProgram };

const struct {
    const char* name;
    FocusDuringGrab focus;  // where the X focus is as the focus-out during the grab comes
    bool ungrabbed;         // the grab's ungrab is heard before the activation
    bool elsewhereAfter;    // then another program has the keys
    bool switched;          // the activation is the switch
    bool late = false;      // the window manager is held still from the grab on
    bool onNothing = false; // the ungrab is heard on the root alone, as with the focus on
                            // nothing, and the window manager answers before the activation
    uint8_t nextGrab = 0;   // else another grab's start is heard next on the root, of this
                            // detail (the focus in a window, or on nothing), then the activation
} kGrabs[] = {
    {"the keys stayed in the program", FocusDuringGrab::Program, false, false, true},
    {"the switcher parked the focus on nothing", FocusDuringGrab::Nothing, false, false, true},
    {"the switcher parked the focus on a window of the window manager's",
     FocusDuringGrab::WindowManagers, false, false, true},
    {"the keys went to another program", FocusDuringGrab::AnotherProgram, false, false, false},
    {"the grab ended and the pick came late", FocusDuringGrab::Program, true, false, true, true},
    {"the grab ended, then another program had the keys", FocusDuringGrab::Program, true, true,
     false},
    {"the grab ended on the root with the focus on nothing, and the window manager answered",
     FocusDuringGrab::Program, true, false, false, false, true},
    {"the grab ended on nothing and another began on nothing before the answer",
     FocusDuringGrab::Program, true, false, false, false, true, XCB_NOTIFY_DETAIL_NONLINEAR},
    {"the grab ended on nothing and another began in a window before the answer",
     FocusDuringGrab::Program, true, false, false, false, true, XCB_NOTIFY_DETAIL_INFERIOR},
};

class SwitchWatchTest : public DesktopWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SwitchWatchTest, ALaterActivationIsASwitchOnlyWhileTheKeysStayed) {
    const auto& row = kGrabs[GetParam()];
    SCOPED_TRACE(row.name);
    w->show();
    w->_EditPreferences_Action(); // the switch begins there
    QWidget* prefs = Preferences::existing();
    ASSERT_TRUE(prefs);
    // Focused as the X server has it and the window manager done with it: a focus change of
    // its that came after the fed grab would end that grab.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasTheKeys(prefs); }, kShownWithin));
    ASSERT_TRUE(placed(w));
    ASSERT_TRUE(settled());
    std::optional<OtherProgram> other;
    // The window manager, held still, puts the focus back nowhere meanwhile.
    std::optional<HeldWindowManager> held;
    switch (row.focus) {
    case FocusDuringGrab::Program:
        if (row.late) held.emplace();
        break;
    case FocusDuringGrab::Nothing:
        held.emplace();
        held->focus(XCB_WINDOW_NONE);
        break;
    case FocusDuringGrab::WindowManagers:
        held.emplace();
        held->focus(topLevelOf(qtX11Connection(), xcb_window_t(w->winId())));
        break;
    case FocusDuringGrab::AnotherProgram:
        other.emplace();
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000));
        break;
    }
    ASSERT_TRUE(afterXEvents()); // the real focus events came first
    feedFocus(XCB_FOCUS_OUT, prefs->winId(), XCB_NOTIFY_MODE_GRAB);
    feedFocus(XCB_FOCUS_OUT, prefs->winId(), XCB_NOTIFY_MODE_WHILE_GRABBED);
    if (row.onNothing) {
        // What the X server sends for a grab on the root that ends with the focus on
        // PointerRoot (openbox hid the window that had it): no program window hears of it.
        const WId root = rootOf(qtX11Connection());
        feedFocus(XCB_FOCUS_OUT, root, XCB_NOTIFY_MODE_UNGRAB);
        feedFocus(XCB_FOCUS_IN, root, XCB_NOTIFY_MODE_UNGRAB, XCB_NOTIFY_DETAIL_POINTER_ROOT);
        feedFocus(XCB_FOCUS_IN, root, XCB_NOTIFY_MODE_UNGRAB, XCB_NOTIFY_DETAIL_POINTER);
        if (row.nextGrab) {
            // Read before the answer, with the X focus (Preferences') where the window manager
            // has moved it since: the activation comes at once.
            feedFocus(XCB_FOCUS_IN, root, XCB_NOTIFY_MODE_GRAB, row.nextGrab);
            EXPECT_NE(howActivated(w), Activation::Switched);
            feedFocus(XCB_FOCUS_OUT, root, XCB_NOTIFY_MODE_UNGRAB, row.nextGrab);
            return;
        }
        ASSERT_TRUE(settled()); // and the window manager's answer to what came before
    } else if (row.ungrabbed) {
        feedFocus(XCB_FOCUS_IN, prefs->winId(), XCB_NOTIFY_MODE_UNGRAB);
    }
    if (row.elsewhereAfter) {
        other.emplace(); // its activation's focus-out reaches the program for real
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000));
    }
    QTest::qWait(300); // late, as a window manager on a busy machine is (what the program asks of
                       // it after the ungrab waits)
    EXPECT_EQ(howActivated(w) == Activation::Switched, row.switched);
    if (!row.ungrabbed) feedFocus(XCB_FOCUS_IN, prefs->winId(), XCB_NOTIFY_MODE_UNGRAB);
}

INSTANTIATE_TEST_SUITE_P(Rows, SwitchWatchTest, ::testing::Range(0, int(std::size(kGrabs))));

// Alt+Tab with nothing to switch to, as mutter takes it: the program hears Alt pressed, the
// keys taken by the window manager's grab (the Tab) and given back, then Alt let go. That is no
// Alt alone, which Qt's menu bar takes for its own key: the keys stay in the drawing.
using AltAroundAGrab = DesktopWindowTest;
TEST_F(AltAroundAGrab, LeavesTheKeysInTheDrawing) {
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hasTheKeys(w); }, kShownWithin));
    ASSERT_TRUE(settled());
    QWidget* drawing = w->Canvas1();
    drawing->setFocus();
    xdotoolAsAHand({QStringLiteral("keydown"), QStringLiteral("alt")});
    ASSERT_TRUE(afterXEvents());
    feedFocus(XCB_FOCUS_OUT, w->winId(), XCB_NOTIFY_MODE_GRAB);
    feedFocus(XCB_FOCUS_IN, w->winId(), XCB_NOTIFY_MODE_UNGRAB);
    xdotoolAsAHand({QStringLiteral("keyup"), QStringLiteral("alt")});
    ASSERT_TRUE(afterXEvents());
    EXPECT_TRUE(aKeyReaches(drawing))
        << "Qt's focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "nothing");
}

} // namespace switch_watch_test
