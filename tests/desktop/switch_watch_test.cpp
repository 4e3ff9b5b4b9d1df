// The window switcher's keyboard grab as the program hears of it, fed to the program's native
// event filters as the X server sends it: a grab that began in a program window and moved the
// keys on during the grab with no ungrab heard. Where the keys stayed in the program, a later
// activation is the switch; where they went to another program (whose window the ungrab goes
// to), the grab ended there and a later activation is no switch.
#include "desktop/DesktopFixture.h"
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
void feedFocus(uint8_t kind, WId window, uint8_t mode) {
    xcb_focus_in_event_t event{};
    event.response_type = kind;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.event = xcb_window_t(window);
    event.mode = mode;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

const struct {
    const char* name;
    bool keysLeft; // another program has the keys as the focus-out comes
} kGrabs[] = {
    {"the keys stayed in the program", false},
    {"the keys went to another program", true},
};

class SwitchWatchTest : public DesktopWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SwitchWatchTest, ALaterActivationIsASwitchOnlyWhileTheKeysStayed) {
    const auto& row = kGrabs[GetParam()];
    SCOPED_TRACE(row.name);
    w->show();
    w->_EditPreferences_Action(); // the switch begins there
    QWidget* prefs = Preferences::existing();
    ASSERT_TRUE(prefs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == prefs; }, 5000));
    std::optional<OtherProgram> other;
    if (row.keysLeft) {
        other.emplace();
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }, 5000));
    }
    feedFocus(XCB_FOCUS_OUT, prefs->winId(), XCB_NOTIFY_MODE_GRAB);
    feedFocus(XCB_FOCUS_OUT, prefs->winId(), XCB_NOTIFY_MODE_WHILE_GRABBED);
    QTest::qWait(300); // later than the moment after a grab's end that still counts
    EXPECT_EQ(howActivated(w) == Activation::Switched, !row.keysLeft);
    feedFocus(XCB_FOCUS_IN, prefs->winId(), XCB_NOTIFY_MODE_UNGRAB);
}

INSTANTIATE_TEST_SUITE_P(Rows, SwitchWatchTest, ::testing::Range(0, int(std::size(kGrabs))));

} // namespace switch_watch_test
