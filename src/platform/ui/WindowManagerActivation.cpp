#include "platform/ui/WindowManagerActivation.h"

#include "platform/ui/SwitchWatchOnX.h"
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

private:
    xcb_connection_t* connection_;
    xcb_atom_t request_ = XCB_ATOM_NONE;
    QPointer<QSocketNotifier> reader_;
    std::set<xcb_window_t> asked_; // since the last askedFor
    xcb_atom_t showingDesktop_ = XCB_ATOM_NONE;
    bool desktopShown_ = false;
    std::optional<std::chrono::steady_clock::time_point> desktopShownUntil_;
    unsigned showingsEnded_ = 0;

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
        if (notice->window != window_ || waiting_.empty()) return false;
        auto [context, then] = std::move(waiting_.front());
        waiting_.pop_front();
        // After Qt has delivered the events it read with this one. Qt takes the server's time
        // from it: a window the program asks for next goes with a time no older than every
        // event before (mutter refuses a request older than the coach's last key).
        if (context) QTimer::singleShot(0, context, std::move(then));
        return false;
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
    return connection && programsOwnWindow(xFocus(connection));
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
    watchSwitches();
}

Activation howActivated(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle) return Activation::Passed;
    const auto id = xcb_window_t(handle->winId());
    // Each is read, so that none is left over for a later activation.
    const bool asked = activationRequests() && activationRequests()->askedFor(id);
    const bool switched = switchedTo(id);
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
