#pragma once
// What a coach does through the X server and the window manager (openbox), from the desktop
// tests: keys typed, clicks, minimising and restoring, closing by the title bar, another
// program's window in front.
#include "platform/ui/WindowManagerActivation.h"
#include "platform/ui/X11.h"
#include "support/WindowManagerReady.h"

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace dy::test {

// How long a window may take to be shown and framed by the window manager, on a loaded machine.
constexpr int kShownWithin = 10000; // ms

// Runs an X tool on the test's display; its standard output. A tool that waits for a window
// (xdotool's search --sync) may wait as long as the window may take to show.
inline QString runX(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(kShownWithin) || p.exitCode() != 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}
inline void xdotool(const QStringList& arguments) {
    runX(QStringLiteral("xdotool"), arguments);
}

// xdotool's keys and clicks as a hand gives them: the program handles its events meanwhile, so
// that it hears of each focus change as it comes (mutter gives each window the keys as Tab
// reaches it).
inline void xdotoolAsAHand(const QStringList& arguments) {
    QProcess hand;
    hand.start(QStringLiteral("xdotool"), arguments);
    (void)QTest::qWaitFor([&] { return hand.state() == QProcess::NotRunning; }, 10000);
}
inline void wmctrl(const QStringList& arguments) {
    runX(QStringLiteral("wmctrl"), arguments);
}

// Text typed as the keyboard would: through the X server to the window it focuses.
inline void typeText(const QString& text) {
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}
// Keys pressed one after another, in xdotool's names ("Tab", "Return", "alt+F4").
inline void pressKeys(const QStringList& keys) {
    if (!keys.isEmpty()) xdotool(QStringList{QStringLiteral("key")} + keys);
}
// Waits, up to kShownWithin, until the window manager has handled every event the X server sent
// it before now; the program handles its events meanwhile.
inline bool windowManagerCaughtUp() {
    std::future<bool> answered = std::async(std::launch::async, [] {
        return awaitWindowManager(std::chrono::milliseconds(kShownWithin));
    });
    (void)QTest::qWaitFor(
        [&] { return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        kShownWithin + 1000);
    return answered.get();
}

// Tab pressed with Alt held, as a hand does it: held down until the window manager has taken
// it, so that its switcher holds the keyboard before Tab is let go. Let go sooner, the key's
// own grab ends first, and a busy window manager grabs the keyboard after Alt is up and then
// waits for a let-go that already went to the program.
inline void tabWithAltHeld() {
    // Held past the X server's repeat delay (660 ms), while a busy window manager answers, Tab
    // would repeat and the switcher move on: no key repeats on the test's server.
    if (xcb_connection_t* connection = qtX11Connection()) {
        const uint32_t off = XCB_AUTO_REPEAT_MODE_OFF;
        xcb_change_keyboard_control(connection, XCB_KB_AUTO_REPEAT_MODE, &off);
        (void)xFocus(connection); // a round trip: in force before the key below
    }
    xdotoolAsAHand({QStringLiteral("keydown"), QStringLiteral("Tab")});
    (void)windowManagerCaughtUp();
    xdotoolAsAHand({QStringLiteral("keyup"), QStringLiteral("Tab")});
}

// The window manager's window switcher: Tab pressed `tabs` times with Alt held, 0.3 s apart,
// Alt let go `held` seconds after the last (xfwm4 and metacity switch on nothing quicker).
// The program handles its events meanwhile, as under a coach's hand: a switcher that gives
// each window the keys as Tab reaches it (mutter) takes them out of the program for a while.
inline void switchWindows(const char* held, int tabs = 1) {
    xdotoolAsAHand({QStringLiteral("keydown"), QStringLiteral("alt")});
    for (int tab = 0; tab < tabs; ++tab) {
        if (tab > 0) QTest::qWait(300);
        tabWithAltHeld();
    }
    xdotoolAsAHand({QStringLiteral("sleep"), QString::fromLatin1(held), QStringLiteral("keyup"),
                    QStringLiteral("alt")});
}

// The window switcher shown (Alt+Tab) and let go by Escape with Alt still held: it switches
// nothing, and the keys stay where they were.
inline void switchLetGoByEscape() {
    xdotoolAsAHand({QStringLiteral("keydown"), QStringLiteral("alt")});
    tabWithAltHeld();
    xdotoolAsAHand({QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("key"),
                    QStringLiteral("Escape"), QStringLiteral("keyup"), QStringLiteral("alt")});
}
inline void clickAt(QPoint global) {
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}
inline void clickOn(const QWidget* widget) {
    clickAt(widget->mapToGlobal(widget->rect().center()));
}

// Asks the window manager, as a taskbar would, to minimise the window or to restore and
// activate it.
inline void minimise(QWidget* window) {
    xdotool({QStringLiteral("windowminimize"), QString::number(window->winId())});
}
inline void activateFromTaskbar(QWidget* window) {
    xdotool({QStringLiteral("windowactivate"), QString::number(window->winId())});
}

// The window manager's active window (_NET_ACTIVE_WINDOW on the root) as the X server has it
// now; XCB_WINDOW_NONE when none is.
inline xcb_window_t activeOnX() {
    xcb_connection_t* connection = qtX11Connection();
    if (!connection) return XCB_WINDOW_NONE;
    const std::vector<xcb_window_t> active =
        rootWindows(connection, atomNamed(connection, "_NET_ACTIVE_WINDOW"));
    return active.empty() ? xcb_window_t(XCB_WINDOW_NONE) : active.front();
}

// Where the keys are as the X server has it, for a failure's message: the X focus and the
// window manager's active window, each with its program window's title where it is one, and
// the window Qt counts active.
inline std::string keysOnX() {
    xcb_connection_t* connection = qtX11Connection();
    if (!connection) return "no X connection";
    const auto named = [](xcb_window_t id) {
        QString text = QStringLiteral("0x%1").arg(id, 0, 16);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() && xcb_window_t(top->winId()) == id)
                text += QStringLiteral(" (%1)").arg(top->windowTitle());
        return text;
    };
    const QWidget* qtActive = QApplication::activeWindow();
    return QStringLiteral("X focus %1, active %2; Qt's active window %3")
        .arg(named(xFocus(connection)), named(activeOnX()),
             qtActive ? named(xcb_window_t(qtActive->winId())) : QStringLiteral("none"))
        .toStdString();
}

// Whether the X server has `window` as the window manager's active window with the X focus
// on it.
inline bool activeWithTheFocusOnX(xcb_window_t window) {
    xcb_connection_t* connection = qtX11Connection();
    return connection && activeOnX() == window && xFocus(connection) == window;
}

// Whether `window` has the keys: Qt counts it active (as soon as it asks for it) and the X
// server has it active with the X focus.
inline bool hasTheKeys(const QWidget* window) {
    return window && QApplication::activeWindow() == window && window->windowHandle() &&
           activeWithTheFocusOnX(xcb_window_t(window->winId()));
}

// Whether the window manager manages `window` now (_NET_CLIENT_LIST on the root).
inline bool managedOnX(const QWidget* window) {
    xcb_connection_t* connection = qtX11Connection();
    if (!connection || !window || !window->windowHandle()) return false;
    const std::vector<xcb_window_t> clients =
        rootWindows(connection, atomNamed(connection, "_NET_CLIENT_LIST"));
    return std::find(clients.begin(), clients.end(), xcb_window_t(window->winId())) !=
           clients.end();
}

// Shows `window` if hidden and, once the window manager manages it, asks for its activation as
// a launcher or taskbar asks (no timestamp); true once the X server has it active with the X
// focus and Qt counts it active, within kShownWithin each. A program a coach starts from a
// launcher is activated so; no window manager has to focus a new window unasked (xfwm4 on a
// busy machine leaves it unfocused).
inline bool activatedAsAsked(QWidget* window) {
    window->show();
    if (!QTest::qWaitFor([&] { return managedOnX(window); }, kShownWithin)) return false;
    const auto id = xcb_window_t(window->winId());
    askToActivate(qtX11Connection(), id, 2, 0, XCB_WINDOW_NONE);
    return QTest::qWaitFor([&] { return hasTheKeys(window); }, kShownWithin);
}

// Another program's window, shown with the keyboard while it runs.
class OtherProgram {
public:
    OtherProgram() {
        // Down in the screen's far corner, away from the program's windows.
        process_.start(QStringLiteral("xmessage"),
                       {QStringLiteral("-title"), QStringLiteral("Elsewhere"),
                        QStringLiteral("-geometry"), QStringLiteral("-0-0"),
                        QStringLiteral("elsewhere")});
        process_.waitForStarted(5000);
        const QStringList found = runX(QStringLiteral("xdotool"),
                                       {QStringLiteral("search"), QStringLiteral("--sync"),
                                        QStringLiteral("--name"), QStringLiteral("^Elsewhere$")})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (found.isEmpty()) {
            qWarning("The other program's window did not show");
            return;
        }
        // Up once the window manager has carried out the activation (it has answered a request
        // sent after it): a window manager may focus the window as it maps it and carry out the
        // request later, after a key the test sends next (mutter, busy).
        const xcb_window_t window = found.last().trimmed().toUInt();
        xcb_connection_t* connection = qtX11Connection();
        // As a taskbar asks, with no timestamp; a round trip after it, so that the X server has
        // passed it on before the request that waiting for the window manager sends.
        askToActivate(connection, window, 2, 0, XCB_WINDOW_NONE);
        (void)xFocus(connection);
        if (!awaitWindowManager(std::chrono::milliseconds(kShownWithin)) ||
            !QTest::qWaitFor([&] { return activeWithTheFocusOnX(window); }, kShownWithin))
            qWarning("The other program's window did not get the keys");
    }
    ~OtherProgram() { close(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    void close() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
};

// A click in another program's window (OtherProgram's).
inline void clickOtherProgram() {
    xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Elsewhere$"),
             QStringLiteral("mousemove"), QStringLiteral("--window"), QStringLiteral("%1"),
             QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("click"),
             QStringLiteral("1")});
}

// Counts the events of the given types that reach what it watches.
class EventCount : public QObject {
public:
    EventCount(std::initializer_list<QEvent::Type> types) : types_(types) {}
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (std::find(types_.begin(), types_.end(), event->type()) != types_.end()) ++count;
        return false;
    }

private:
    std::vector<QEvent::Type> types_;
};

// Whether a key pressed on the X server (Shift, which types nothing) reaches `target` within
// 3 s.
inline bool aKeyReaches(QWidget* target) {
    EventCount keys{QEvent::KeyPress};
    target->installEventFilter(&keys);
    pressKeys({QStringLiteral("shift")});
    const bool reached = QTest::qWaitFor([&] { return keys.count > 0; }, 3000);
    target->removeEventFilter(&keys);
    return reached;
}

// One monitor as the X server has it now.
struct XMonitor {
    QString output;
    QRect area;
    bool primary = false;
};
// The X server's monitors, as `xrandr --listmonitors` gives them: lines such as
// " 0: +*DUMMY0 1280/339x1024/271+0+0  DUMMY0".
inline std::vector<XMonitor> listMonitors() {
    static const QRegularExpression line(
        QStringLiteral(R"(^\s*\d+:\s+\+?(\*?)(\S+)\s+(\d+)/\d+x(\d+)/\d+([+-]\d+)([+-]\d+))"),
        QRegularExpression::MultilineOption);
    std::vector<XMonitor> found;
    auto it = line.globalMatch(runX(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")}));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        found.push_back({m.captured(2),
                         QRect(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(3).toInt(),
                               m.captured(4).toInt()),
                         !m.captured(1).isEmpty()});
    }
    return found;
}
// The monitor that holds all of `frame`, if one does.
inline const XMonitor* monitorHolding(const std::vector<XMonitor>& monitors, const QRect& frame) {
    for (const XMonitor& monitor : monitors)
        if (monitor.area.contains(frame)) return &monitor;
    return nullptr;
}

// The window manager's frame around `window` where the X server has it now: the window's
// ancestor that is a child of the root. None before the window manager has framed it. Qt
// learns a frame's size only at the window's next configure event, so one that came before the
// frame leaves Qt's frame the window itself until the window moves.
inline std::optional<QRect> frameOnX(const QWidget* window) {
    xcb_connection_t* connection = qtX11Connection();
    if (!connection || !window || !window->windowHandle()) return std::nullopt;
    xcb_window_t id = xcb_window_t(window->winId());
    bool framed = false;
    for (;;) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
        if (!tree) return std::nullopt;
        const bool top = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (top) break;
        id = parent;
        framed = true;
    }
    if (!framed) return std::nullopt;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    if (!geometry) return std::nullopt;
    const int border = geometry->border_width;
    const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border,
                      geometry->height + 2 * border);
    std::free(geometry);
    return frame;
}
// "x,y wxh", for a failure's message.
inline QString frameText(const QRect& frame) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}
inline bool exposed(const QWidget* window) {
    return window && window->isVisible() && window->windowHandle() &&
           window->windowHandle()->isExposed();
}
// Shown, and framed by the window manager as the X server has it.
inline bool placed(const QWidget* window) {
    return exposed(window) && frameOnX(window).has_value();
}

// Waits until the program has handled every X event sent to it before now (the window
// manager's answers to what the test asked of it through the X server included).
inline bool afterXEvents(int limit = kShownWithin) {
    QObject context;
    bool handled = false;
    afterWindowSystemEvents(&context, [&] { handled = true; });
    return QTest::qWaitFor([&] { return handled; }, limit);
}

// Waits until what has been set going has come to rest, for a check that nothing follows: the
// window manager has handled everything asked of it before now and the program every X event
// that came of it, over again until a round leaves the active window as it found it (what the
// program asked of the window manager in answer is done too; at most six rounds). Qt hears of a
// focus that went outside the program only after its own 100 ms (it waits for one that comes
// to another of its windows); so far is waited then. False when the window manager did not
// answer.
inline bool settled() {
    const QWidget* before = nullptr;
    for (int round = 0; round < 6; ++round) {
        if (!awaitWindowManager(std::chrono::milliseconds(kShownWithin)) || !afterXEvents())
            return false;
        const QWidget* now = QApplication::activeWindow();
        if (round > 0 && now == before) break;
        before = now;
    }
    if (programHasTheFocus()) return true;
    QTest::qWait(150);
    return afterXEvents();
}

// Whether the window manager shows the desktop now (_NET_SHOWING_DESKTOP on the root).
inline bool desktopShown() {
    xcb_connection_t* connection = qtX11Connection();
    if (!connection) return false;
    const std::vector<uint32_t> shown =
        rootCardinals(connection, atomNamed(connection, "_NET_SHOWING_DESKTOP"));
    return !shown.empty() && shown[0] != 0;
}

inline QWidget* shownWindow(const QString& title) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == title) return top;
    return nullptr;
}

// The shown window of that title once the window manager has framed it on the X server
// (within kShownWithin), else null.
inline QWidget* placedWindow(const QString& title) {
    QWidget* window = nullptr;
    return QTest::qWaitFor(
               [&] {
                   window = shownWindow(title);
                   return placed(window);
               },
               kShownWithin)
               ? window
               : nullptr;
}

} // namespace dy::test
