#include "platform/ui/SwitchWatchOnX.h"

#include "platform/ui/WindowManagerActivation.h"
#include "platform/ui/X11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace dy {
namespace {

// Feeds the watch from the program's X connection. Qt selects the root window's property
// changes on it; the root's focus events are added, which Qt never sees: a keyboard grab on
// the root (every window manager's key bindings, the switchers of metacity, mutter and kwin)
// and its end are told there also while the keys are in no program window.
class SwitchWatchOnX : public QAbstractNativeEventFilter {
public:
    explicit SwitchWatchOnX(xcb_connection_t* connection) : connection_(connection) {
        root_ = rootOf(connection_);
        clientList_ = atomNamed(connection_, "_NET_CLIENT_LIST");
        activeWindow_ = atomNamed(connection_, "_NET_ACTIVE_WINDOW");
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, root_), nullptr);
        const uint32_t rootMask = (attributes ? attributes->your_event_mask : 0) |
                                  XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_PROPERTY_CHANGE;
        std::free(attributes);
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootMask);
        // Unmapped and unmanaged: the window manager carries out its wish for another size,
        // in turn with what it was asked before.
        asker_ = xcb_generate_id(connection_);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, asker_, root_, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
        xcb_flush(connection_);
        // Qt selects XKB's state notices, which every client that asks is sent whatever has
        // the keys: the modifiers the coach holds down.
        const char xkb[] = "XKEYBOARD";
        xcb_query_extension_reply_t* extension = xcb_query_extension_reply(
            connection_, xcb_query_extension(connection_, sizeof xkb - 1, xkb), nullptr);
        if (extension && extension->present) xkbEvent_ = extension->first_event;
        std::free(extension);
        // Qt takes the mouse through XInput 2: a press comes as its generic event.
        const char xinput[] = "XInputExtension";
        extension = xcb_query_extension_reply(
            connection_, xcb_query_extension(connection_, sizeof xinput - 1, xinput), nullptr);
        if (extension && extension->present) xinput_ = extension->major_opcode;
        std::free(extension);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SwitchWatchOnX() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    SwitchWatchOnX(const SwitchWatchOnX&) = delete;
    SwitchWatchOnX& operator=(const SwitchWatchOnX&) = delete;

    SwitchRecorder recorder;

    void afterGrab(QObject* context, std::function<void()> then) {
        if (grabbed_)
            waiting_.emplace_back(context, std::move(then));
        else
            afterWindowSystemEvents(context, std::move(then));
    }

    bool activated(xcb_window_t window) {
        return feed({SwitchEvent::Kind::Activated, FocusMode::Normal, window, KeysAt::Program})
            .pick;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (xkbEvent_ && (event->response_type & 0x7f) == xkbEvent_) {
            modifiersChanged(event);
            return false;
        }
        switch (event->response_type & 0x7f) {
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT:
            return focusChanged(event);
        case XCB_PROPERTY_NOTIFY: {
            const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notice->window == root_ && notice->atom == activeWindow_) {
                const std::vector<xcb_window_t> active = rootWindows(connection_, activeWindow_);
                feed({SwitchEvent::Kind::ActiveChanged, FocusMode::Normal, 0,
                      keysIn(active.empty() ? xcb_window_t(XCB_WINDOW_NONE) : active.front())});
            }
            return false;
        }
        case XCB_KEY_PRESS:
        case XCB_BUTTON_PRESS: {
            // Both share one layout.
            const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
            pressedIn(press->event);
            return false;
        }
        case XCB_GE_GENERIC:
            buttonPressedThroughXInput(event);
            return false;
        case XCB_CONFIGURE_NOTIFY:
            return answered(reinterpret_cast<const xcb_configure_notify_event_t*>(event));
        default:
            return false;
        }
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t clientList_ = XCB_ATOM_NONE;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
    xcb_window_t asker_ = XCB_WINDOW_NONE;
    uint16_t asked_ = 1;   // the width last asked for: its answer is the one awaited
    uint8_t xkbEvent_ = 0; // XKB's event code; 0: no XKB
    uint8_t xinput_ = 0;   // XInput's major opcode; 0: none
    bool held_ = false;    // a modifier held down, as last told
    bool grabbed_ = false; // the window manager's keyboard grab on the root is under way
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting_; // its end
    SwitchWatch watch_;

    SwitchWatch::Step feed(const SwitchEvent& event) {
        const SwitchWatch::Step step = watch_.feed(event);
        if (recorder) recorder(event, step);
        if (step.askWindowManager) ask();
        return step;
    }

    // XKB's state notice (its kind in the event's second byte, 2) holds the modifiers pressed
    // down in its eleventh byte (base modifiers: locks are not among them).
    void modifiersChanged(const xcb_generic_event_t* event) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(event);
        constexpr uint8_t kStateNotify = 2;
        constexpr int kBaseModifiers = 10;
        if (bytes[1] != kStateNotify) return;
        const bool held = bytes[kBaseModifiers] != 0;
        if (held == held_) return;
        held_ = held;
        SwitchEvent modifiers{SwitchEvent::Kind::Modifiers};
        modifiers.held = held;
        feed(modifiers);
    }

    // XInput 2's button press (event type 4, in bytes 8 and 9) names its window in bytes 24 to
    // 27, as every device event of it does.
    void buttonPressedThroughXInput(const xcb_generic_event_t* event) {
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        constexpr uint16_t kButtonPress = 4;
        if (!xinput_ || generic->extension != xinput_ || generic->event_type != kButtonPress)
            return;
        uint32_t window = 0;
        std::memcpy(&window, reinterpret_cast<const uint8_t*>(event) + 24, sizeof window);
        pressedIn(window);
    }

    // The coach's key or button press in `window`: input comes with no grab under way.
    void pressedIn(xcb_window_t window) {
        if (!programsOwnWindow(window)) return;
        grabEnded();
        feed({SwitchEvent::Kind::Input, FocusMode::Normal, window, KeysAt::Program});
    }

    bool focusChanged(const xcb_generic_event_t* event) {
        // Focus-in and focus-out events share one layout.
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        const bool in = (event->response_type & 0x7f) == XCB_FOCUS_IN;
        const auto mode = FocusMode(focus->mode);
        if (focus->event == root_) {
            // The grabs and their ends, whatever the focus was; Qt never selected these.
            if (in && mode == FocusMode::Grab)
                grabbed_ = true;
            else if (mode == FocusMode::Ungrab)
                grabEnded();
            // A grab begins with a focus-in to the root and ends with a focus-out from it, of
            // detail Inferior with the X focus in a window, Nonlinear with it on nothing (None,
            // PointerRoot): openbox, busy, hides the windows for its show-desktop key while the
            // key's grab is still on, and its next press grabs with the focus there.
            const bool told = in ? mode == FocusMode::Grab : mode == FocusMode::Ungrab;
            const bool onNothing = focus->detail == XCB_NOTIFY_DETAIL_NONLINEAR;
            if (told && (onNothing || focus->detail == XCB_NOTIFY_DETAIL_INFERIOR))
                feed({in ? SwitchEvent::Kind::FocusIn : SwitchEvent::Kind::FocusOut, mode, 0,
                      onNothing ? KeysAt::Nothing : keysNow()});
            return true;
        }
        if (focus->detail == XCB_NOTIFY_DETAIL_POINTER || !programsOwnWindow(focus->event))
            return false;
        if (mode == FocusMode::Normal || mode == FocusMode::Ungrab) grabEnded();
        xcb_window_t window = focus->event;
        if (!in && mode == FocusMode::Grab) {
            window = keysAt(window);
            somethingCameBetween();
        }
        feed({in ? SwitchEvent::Kind::FocusIn : SwitchEvent::Kind::FocusOut, mode, window,
              keysNow()});
        return false;
    }

    // The key that began a grab (Alt+Tab's Tab) went to the window manager, not to Qt. Qt's
    // menu bar takes Alt pressed and let go with nothing between for its own key and takes the
    // keys from the drawing; mutter, with nothing to switch to, ends its grab before Alt is let
    // go. A change of activation, as Qt tells of one, says something came between.
    static void somethingCameBetween() {
        QEvent between(QEvent::ActivationChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &between);
    }

    // No grab is under way (any more): what waited for its end runs once Qt has had every
    // event the X server sent with it, the program window's focus among them.
    void grabEnded() {
        grabbed_ = false;
        for (auto& [context, then] : std::exchange(waiting_, {}))
            if (context) afterWindowSystemEvents(context, std::move(then));
    }

    // The program window that has the keys as the X focus leaves `focused`: Qt hands keys to
    // its own active window. mutter can leave the X focus on the main window while a tool
    // window in front of it is the active one, so the X focus alone would count the
    // switcher's pick of the main window as the keyboard back where it was.
    static xcb_window_t keysAt(xcb_window_t focused) {
        const QWindow* active = QGuiApplication::focusWindow();
        return active && active->handle() ? xcb_window_t(active->winId()) : focused;
    }

    KeysAt keysNow() { return keysIn(xFocus(connection_)); }

    // Where `window` lies: in a program window, nowhere (None, PointerRoot, the root), in
    // another program's window (a client the window manager lists in _NET_CLIENT_LIST, or a
    // window inside one), else in one of the window manager's own (a frame, its switcher, the
    // window it parks the focus on).
    KeysAt keysIn(xcb_window_t window) {
        if (window == XCB_WINDOW_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == root_)
            return KeysAt::Nothing;
        if (programsOwnWindow(window)) return KeysAt::Program;
        const std::vector<xcb_window_t> clients = rootWindows(connection_, clientList_);
        for (int depth = 0; depth < 16 && window != XCB_WINDOW_NONE && window != root_; ++depth) {
            if (std::find(clients.begin(), clients.end(), window) != clients.end())
                return programsOwnWindow(window) ? KeysAt::Program : KeysAt::AnotherProgram;
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
            if (!tree) break;
            window = tree->parent;
            std::free(tree);
        }
        return KeysAt::WindowManager;
    }

    void ask() {
        asked_ = asked_ == 100 ? 1 : asked_ + 1;
        const uint32_t width = asked_;
        xcb_configure_window(connection_, asker_, XCB_CONFIG_WINDOW_WIDTH, &width);
        xcb_flush(connection_);
    }

    bool answered(const xcb_configure_notify_event_t* notice) {
        if (notice->window != asker_) return false;
        if (notice->width != asked_) return true; // an earlier request's
        // Once Qt has delivered the activations it read with it: a pick the window manager sent
        // before its answer is read first.
        const uint16_t awaited = asked_;
        QTimer::singleShot(0, QCoreApplication::instance(), [this, awaited] {
            if (awaited == asked_) feed({SwitchEvent::Kind::Answer});
        });
        return true;
    }
};

std::unique_ptr<SwitchWatchOnX>& theWatch() {
    static std::unique_ptr<SwitchWatchOnX> watch;
    return watch;
}

} // namespace

void watchSwitches() {
    xcb_connection_t* connection = qtX11Connection();
    if (!connection || theWatch()) return;
    theWatch() = std::make_unique<SwitchWatchOnX>(connection);
}

bool switchedTo(unsigned window) {
    return theWatch() && theWatch()->activated(xcb_window_t(window));
}

void afterWindowManagerGrab(QObject* context, std::function<void()> then) {
    if (theWatch())
        theWatch()->afterGrab(context, std::move(then));
    else
        afterWindowSystemEvents(context, std::move(then));
}

void recordSwitchEvents(SwitchRecorder recorder) {
    if (theWatch()) theWatch()->recorder = std::move(recorder);
}

} // namespace dy
