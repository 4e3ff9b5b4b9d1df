#include "platform/ui/WindowManagerActivation.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <utility>

namespace dy {
namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The child of the root window that holds `window`: the window manager's frame around it.
xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window) {
    for (int depth = 0; depth < 16; ++depth) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree) return XCB_WINDOW_NONE;
        const bool top = tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (top) return window;
        window = parent;
    }
    return XCB_WINDOW_NONE;
}

// The requests to activate a window, as the root window gets them (a connection of its own:
// selecting them on the program's would hand Qt every top-level window's changes). Read as
// they come, so that the root's other changes do not pile up.
class ActivationRequests {
public:
    ActivationRequests() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        request_ = atomNamed(connection_, "_NET_ACTIVE_WINDOW");
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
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
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        read();
        const bool asked = asked_.count(window) > 0;
        asked_.clear();
        return asked;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t request_ = XCB_ATOM_NONE;
    QPointer<QSocketNotifier> reader_;
    std::set<xcb_window_t> asked_; // since the last askedFor

    void read() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                if (message->type == request_) asked_.insert(message->window);
            }
            std::free(event);
        }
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

void activateThroughWindowManager(QWidget* window, quint32 time) {
    xcb_connection_t* connection = x11Connection();
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    const xcb_atom_t atom =
        connection ? atomNamed(connection, "_NET_ACTIVE_WINDOW") : xcb_atom_t(XCB_ATOM_NONE);
    if (!handle || atom == XCB_ATOM_NONE) {
        if (window) window->activateWindow();
        return;
    }
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(handle->winId());
    request.type = atom;
    request.data.data32[0] = 1; // from an application
    request.data.data32[1] = time;
    const QWindow* focus = QGuiApplication::focusWindow();
    request.data.data32[2] = focus ? xcb_window_t(focus->winId()) : xcb_window_t(XCB_WINDOW_NONE);
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

bool buttonHeldOver(const QWidget* window) {
    xcb_connection_t* connection = x11Connection();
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
    if (x11Connection() && !activationRequests())
        activationRequests() = std::make_unique<ActivationRequests>();
}

bool activationWasAsked(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle && activationRequests() &&
           activationRequests()->askedFor(xcb_window_t(handle->winId()));
}

void afterWindowSystemEvents(QObject* context, std::function<void()> then) {
    // One for the program's X connection, kept while the application lives.
    static QPointer<QCoreApplication> app;
    static EventMarks* marks = nullptr;
    if (app != QCoreApplication::instance()) {
        app = QCoreApplication::instance();
        xcb_connection_t* connection = x11Connection();
        marks = connection ? new EventMarks(connection) : nullptr;
    }
    if (marks)
        marks->after(context, std::move(then));
    else
        QTimer::singleShot(0, context, std::move(then));
}

} // namespace dy
