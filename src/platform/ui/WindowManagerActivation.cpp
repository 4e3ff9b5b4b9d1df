#include "platform/ui/WindowManagerActivation.h"

#include "platform/ui/X11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <utility>

// Xlib's, declared alone: its header's macros clash with Qt's names. `Display` is Qt's
// declaration of Xlib's display.
extern "C" char* XDisplayString(Display* display);

namespace dy {
namespace {

// Whether `window` is one of the program's own windows (Qt's).
bool programWindow(xcb_window_t window) {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [window](const QWindow* w) {
        return w->handle() && xcb_window_t(w->winId()) == window;
    });
}

// Whether `window` lies in another program's window: it or a window it lies in is a client
// the window manager lists (_NET_CLIENT_LIST) and not one of the program's. None, PointerRoot,
// the root and the window manager's own windows (frames, its switcher, the window it parks the
// focus on) are no program's.
bool anotherProgramsWindow(xcb_connection_t* connection, xcb_window_t window) {
    if (window == XCB_WINDOW_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT) return false;
    const std::vector<xcb_window_t> clients =
        rootWindows(connection, atomNamed(connection, "_NET_CLIENT_LIST"));
    for (int depth = 0; depth < 16 && window != XCB_WINDOW_NONE; ++depth) {
        if (std::find(clients.begin(), clients.end(), window) != clients.end())
            return !programWindow(window);
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree) return false;
        window = tree->parent;
        std::free(tree);
    }
    return false;
}

// The requests to activate a window, as the root window gets them (a connection of its own:
// selecting them on the program's would hand Qt every top-level window's changes). Read as
// they come, so that the root's other changes do not pile up.
class ActivationRequests {
public:
    explicit ActivationRequests(const char* display) : connection_(xcb_connect(display, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        request_ = atomNamed(connection_, "_NET_ACTIVE_WINDOW");
        showingDesktop_ = atomNamed(connection_, "_NET_SHOWING_DESKTOP");
        desktopShown_ = readDesktopShown();
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, rootOf(connection_), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        // The application's, so that it goes with it.
        reader_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read,
                                      QCoreApplication::instance());
        QObject::connect(reader_, &QSocketNotifier::activated, [this] { read(); });
    }
    ~ActivationRequests() {
        delete reader_;
        xcb_disconnect(connection_);
    }
    ActivationRequests(const ActivationRequests&) = delete;
    ActivationRequests& operator=(const ActivationRequests&) = delete;

    // Every request the X server passed on before now is read: the window manager carries
    // one out only after it got it, and so after the root's watchers did.
    bool askedFor(xcb_window_t window) {
        if (request_ == XCB_ATOM_NONE) return false;
        readAll();
        const bool asked = asked_.count(window) > 0;
        asked_.clear();
        return asked;
    }

    // Whether the window manager stopped showing the desktop within the last moment, as the
    // X server has told by now.
    bool desktopShownNoMoreLately() {
        constexpr auto kLately = std::chrono::milliseconds(1500);
        readAll();
        return !desktopShown_ && desktopShownUntil_ &&
               std::chrono::steady_clock::now() - *desktopShownUntil_ < kLately;
    }

    // How many showings of the desktop have ended, as the X server has told by now.
    unsigned desktopShowingsEnded() {
        readAll();
        return showingsEnded_;
    }

    // How many times the window manager has made another program's window the active one
    // (_NET_ACTIVE_WINDOW), as read so far: each change is read as it comes.
    unsigned keysElsewhere() const { return keysElsewhere_; }

    // The same, once every change the X server told before now is read.
    unsigned keysElsewhereByNow() {
        readAll();
        return keysElsewhere_;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t request_ = XCB_ATOM_NONE;
    QPointer<QSocketNotifier> reader_;
    std::set<xcb_window_t> asked_; // since the last askedFor
    xcb_atom_t showingDesktop_ = XCB_ATOM_NONE;
    bool desktopShown_ = false;
    std::optional<std::chrono::steady_clock::time_point> desktopShownUntil_;
    unsigned showingsEnded_ = 0;
    unsigned keysElsewhere_ = 0;

    // Every event the X server sent before now.
    void readAll() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        read();
    }

    void showingEnded() {
        desktopShown_ = false;
        desktopShownUntil_ = std::chrono::steady_clock::now();
        ++showingsEnded_;
    }

    void read() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const uint8_t kind = event->response_type & 0x7f;
            if (kind == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (message->type == request_) asked_.insert(message->window);
                // A pager's request to show the desktop no more.
                if (message->type == showingDesktop_ && message->data.data32[0] == 0)
                    showingEnded();
            } else if (kind == XCB_PROPERTY_NOTIFY) {
                const xcb_atom_t atom =
                    reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom;
                if (atom == showingDesktop_) {
                    // Read now, not as it was changed: a showing that came and went at once
                    // is told by the request that ended it.
                    const bool shown = readDesktopShown();
                    if (desktopShown_ && !shown) showingEnded();
                    desktopShown_ = shown;
                } else if (atom == request_) {
                    const std::vector<xcb_window_t> active = rootWindows(connection_, request_);
                    if (!active.empty() && anotherProgramsWindow(connection_, active.front()))
                        ++keysElsewhere_;
                }
            }
            std::free(event);
        }
        // A broken connection stays readable: the notifier would fire for ever.
        if (xcb_connection_has_error(connection_) && reader_) reader_->setEnabled(false);
    }

    bool readDesktopShown() {
        const std::vector<uint32_t> shown = rootCardinals(connection_, showingDesktop_);
        return !shown.empty() && shown[0] != 0;
    }
};

std::unique_ptr<ActivationRequests>& activationRequests() {
    static std::unique_ptr<ActivationRequests> requests;
    return requests;
}

// How often the window manager made another program's window active, as read so far, and once
// the X server's word up to now is read.
unsigned keysElsewhere() {
    return activationRequests() ? activationRequests()->keysElsewhere() : 0;
}
unsigned keysElsewhereByNow() {
    return activationRequests() ? activationRequests()->keysElsewhereByNow() : 0;
}

// The window manager's window switcher (Alt+Tab) grabs the keyboard while it shows: the
// program window that had the keyboard hears of it (a focus-out whose mode is a grab's). The
// window switched to gets the keyboard during the grab (metacity, mutter) or after it (openbox
// ungrabs, then focuses; a window manager running late on a busy machine, later still): the
// first program window activated from the grab on is the switcher's pick, however late it
// comes, unless the keys went to another program's window first, or it is the window the
// switch began in (which the switch may still follow). The grab ends on its ungrab, on any
// focus change with no grab under way (mode Normal: the switcher let go where the program
// heard of no ungrab), or once the X focus is in another program's window: a switcher that
// gives another program the keys sends the ungrab there. The switcher parking the X focus on
// nothing or on a window of its own while it shows (metacity, once another program was
// visited) is no such end. A switch that began elsewhere (another program had the keyboard)
// is a way back to the program, not a pick among its windows.
class SwitchWatch : public QAbstractNativeEventFilter {
public:
    SwitchWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~SwitchWatch() override {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    SwitchWatch(const SwitchWatch&) = delete;
    SwitchWatch& operator=(const SwitchWatch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind != XCB_FOCUS_IN && kind != XCB_FOCUS_OUT) return false;
        // Focus-in and focus-out events share one layout.
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        if (focus->detail == XCB_NOTIFY_DETAIL_POINTER) return false;
        if (kind == XCB_FOCUS_OUT && focus->mode == XCB_NOTIFY_MODE_GRAB) {
            from_ = keysAt(focus->event);
            grabbed_ = true;
            picked_ = false;
            elsewhereAtGrab_ = keysElsewhere();
            return false;
        }
        if (from_ == XCB_WINDOW_NONE) return false;
        if (kind == XCB_FOCUS_IN && focus->mode == XCB_NOTIFY_MODE_GRAB) {
            from_ = XCB_WINDOW_NONE; // the grab is the program's own (a menu, a popup)
            grabbed_ = false;
            return false;
        }
        if (kind == XCB_FOCUS_OUT && focusInAnotherProgram()) {
            from_ = XCB_WINDOW_NONE; // the switch, or the coach, took the keys there
            grabbed_ = false;
        } else if (grabbed_ && focus->mode != XCB_NOTIFY_MODE_WHILE_GRABBED) {
            grabbed_ = false;
            if (picked_) from_ = XCB_WINDOW_NONE; // the pick was read during the grab
        }
        return false;
    }

    // The program window that has the keys as the X focus leaves `focused`: Qt hands keys to
    // its own active window. mutter can leave the X focus on the main window while a tool
    // window in front of it is the active one, so the X focus alone would count the
    // switcher's pick of the main window as the keyboard back where it was.
    static xcb_window_t keysAt(xcb_window_t focused) {
        const QWindow* active = QGuiApplication::focusWindow();
        return active && active->handle() ? xcb_window_t(active->winId()) : focused;
    }

    // Whether `window`'s activation now is such a switch to it; read once.
    bool switchedTo(xcb_window_t window) {
        if (from_ == XCB_WINDOW_NONE) return false;
        if (keysElsewhereByNow() != elsewhereAtGrab_) {
            from_ = XCB_WINDOW_NONE;
            return false;
        }
        // The keyboard back where it was as the grab ends may be followed by the switch.
        if (from_ == window) return false;
        if (grabbed_)
            picked_ = true; // while it lasts, the switcher may go on
        else
            from_ = XCB_WINDOW_NONE;
        return true;
    }

private:
    xcb_window_t from_ = XCB_WINDOW_NONE; // had the keyboard as the grab began; none: no switch
    bool grabbed_ = false;                // the grab is under way
    bool picked_ = false;                 // a pick was read during it
    unsigned elsewhereAtGrab_ = 0;        // keysElsewhere() as it began

    static bool focusInAnotherProgram() {
        xcb_connection_t* connection = qtX11Connection();
        return connection && anotherProgramsWindow(connection, xFocus(connection));
    }
};

std::unique_ptr<SwitchWatch>& switchWatch() {
    static std::unique_ptr<SwitchWatch> watch;
    return watch;
}

// Marks sent through the X server on the program's own connection: a property of a window of
// its own changed, whose notice comes after every event the server sent the program before.
class EventMarks : public QAbstractNativeEventFilter {
public:
    explicit EventMarks(xcb_connection_t* connection) : connection_(connection) {
        window_ = xcb_generate_id(connection_);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, 0, window_, rootOf(connection_), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
        mark_ = atomNamed(connection_, "_DRILLYARD_EVENT_MARK");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    void after(QObject* context, std::function<void()> then) {
        waiting_.emplace_back(context, std::move(then));
        xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, mark_, XCB_ATOM_STRING, 8,
                            0, nullptr);
        xcb_flush(connection_);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notice->window != window_ || waiting_.empty()) return notice->window == window_;
        auto [context, then] = std::move(waiting_.front());
        waiting_.pop_front();
        // After Qt has delivered the events it read with this one.
        if (context) QTimer::singleShot(0, context, std::move(then));
        return true;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t mark_ = XCB_ATOM_NONE;
    std::deque<std::pair<QPointer<QObject>, std::function<void()>>> waiting_;
};

} // namespace

bool programHasTheFocus() {
    xcb_connection_t* connection = qtX11Connection();
    return connection && programWindow(xFocus(connection));
}

void activateThroughWindowManager(QWidget* window, quint32 time) {
    xcb_connection_t* connection = qtX11Connection();
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle || !connection || atomNamed(connection, "_NET_ACTIVE_WINDOW") == XCB_ATOM_NONE) {
        if (window) window->activateWindow();
        return;
    }
    const QWindow* focus = QGuiApplication::focusWindow();
    askToActivate(connection, xcb_window_t(handle->winId()), 1 /* from an application */, time,
                  focus ? xcb_window_t(focus->winId()) : xcb_window_t(XCB_WINDOW_NONE));
}

bool buttonHeldOver(const QWidget* window) {
    xcb_connection_t* connection = qtX11Connection();
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!connection || !handle) return false;
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(
        connection, xcb_query_pointer(connection, rootOf(connection)), nullptr);
    if (!pointer) return false;
    constexpr uint16_t kButtons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                  XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    const bool held = (pointer->mask & kButtons) != 0 && pointer->child != XCB_WINDOW_NONE;
    const xcb_window_t under = pointer->child;
    std::free(pointer);
    return held && under == topLevelOf(connection, xcb_window_t(handle->winId()));
}

void watchActivationRequests() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display() || activationRequests()) return;
    // The display the program's own connection is to, which $DISPLAY need not name.
    activationRequests() = std::make_unique<ActivationRequests>(XDisplayString(x11->display()));
    switchWatch() = std::make_unique<SwitchWatch>();
}

Activation howActivated(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle) return Activation::Passed;
    const auto id = xcb_window_t(handle->winId());
    // Each is read, so that none is left over for a later activation.
    const bool asked = activationRequests() && activationRequests()->askedFor(id);
    const bool switched = switchWatch() && switchWatch()->switchedTo(id);
    if (asked) return Activation::Asked;
    if (buttonHeldOver(window)) return Activation::Clicked;
    if (switched) return Activation::Switched;
    return Activation::Passed;
}

void focusPastWindowManager(QWidget* window) {
    xcb_connection_t* connection = qtX11Connection();
    if (!connection || !window->windowHandle()) {
        window->activateWindow();
        return;
    }
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                        xcb_window_t(window->windowHandle()->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

bool desktopShownNoMoreLately() {
    return activationRequests() && activationRequests()->desktopShownNoMoreLately();
}

unsigned desktopShowingsEnded() {
    return activationRequests() ? activationRequests()->desktopShowingsEnded() : 0;
}

void afterWindowSystemEvents(QObject* context, std::function<void()> then) {
    // One for the program's X connection, kept while the application lives.
    static QPointer<QCoreApplication> app;
    static EventMarks* marks = nullptr;
    if (app != QCoreApplication::instance()) {
        app = QCoreApplication::instance();
        xcb_connection_t* connection = qtX11Connection();
        marks = connection ? new EventMarks(connection) : nullptr;
    }
    if (marks)
        marks->after(context, std::move(then));
    else
        QTimer::singleShot(0, context, std::move(then));
}

} // namespace dy
