#pragma once
// The window manager held still while a test does by hand what it would do, then let go: what
// the program asks of it meanwhile waits, as on a loaded machine where it runs late. The
// program then sees its events in the test's order every time, instead of in a rare race.
#include <QPoint>
#include <qwindowdefs.h>

#include <signal.h>
#include <sys/types.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>

namespace dy::test {

class HeldWindowManager {
public:
    // Stops the window manager that the test runner started (its PID in DRILLYARD_TEST_WM_PID)
    // and watches, on a connection of its own, what is asked of it.
    HeldWindowManager() : connection_(xcb_connect(nullptr, nullptr)) {
        const char* pid = std::getenv("DRILLYARD_TEST_WM_PID");
        if (!pid || xcb_connection_has_error(connection_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        activeWindow_ = atom("_NET_ACTIVE_WINDOW");
        // Programs send their requests to the root window for those that select either.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        sync();
        pid_ = pid_t(std::atoi(pid));
        if (pid_ > 0 && kill(pid_, SIGSTOP) != 0) pid_ = 0;
    }
    ~HeldWindowManager() {
        letGo();
        xcb_disconnect(connection_);
    }
    HeldWindowManager(const HeldWindowManager&) = delete;
    HeldWindowManager& operator=(const HeldWindowManager&) = delete;

    bool held() const { return pid_ > 0; }

    // What the window manager does first on a click: the window clicked takes the X focus.
    void focus(WId window) {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(window),
                            XCB_CURRENT_TIME);
        sync();
    }

    // Whether the window manager has been asked to activate the window by now.
    bool activationAsked(WId window) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            keep(event);
            std::free(event);
        }
        return asked_.count(xcb_window_t(window)) > 0;
    }

    // The X server time of the last request to activate the window (0: none given, "now").
    xcb_timestamp_t activationTime(WId window) {
        return activationAsked(window) ? asked_[xcb_window_t(window)] : XCB_CURRENT_TIME;
    }

    // What it does next: the left-button click handed on to the window, at `local` in it.
    void click(WId window, QPoint local, QPoint global) {
        // The server's time, as a real click has: Qt takes two clicks at one time for a double one.
        const xcb_timestamp_t time = serverTime();
        for (const uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
            xcb_button_press_event_t event;
            std::memset(&event, 0, sizeof event);
            event.response_type = type;
            event.detail = XCB_BUTTON_INDEX_1;
            event.time = time;
            event.root = root_;
            event.event = xcb_window_t(window);
            event.root_x = int16_t(global.x());
            event.root_y = int16_t(global.y());
            event.event_x = int16_t(local.x());
            event.event_y = int16_t(local.y());
            event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
            event.same_screen = 1;
            xcb_send_event(connection_, 0, xcb_window_t(window),
                           type == XCB_BUTTON_PRESS ? XCB_EVENT_MASK_BUTTON_PRESS
                                                    : XCB_EVENT_MASK_BUTTON_RELEASE,
                           reinterpret_cast<const char*>(&event));
        }
        sync();
    }

    // The window manager carries on with what it was asked meanwhile.
    void letGo() {
        if (pid_ > 0) kill(pid_, SIGCONT);
        pid_ = 0;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
    pid_t pid_ = 0;
    xcb_window_t clock_ = XCB_WINDOW_NONE;
    std::map<xcb_window_t, xcb_timestamp_t> asked_; // the windows asked for, with the time

    // Notes a request to activate a window.
    void keep(const xcb_generic_event_t* event) {
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return;
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->type == activeWindow_) asked_[message->window] = message->data.data32[1];
    }

    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    // The X server's time now: that of a change to a property of a window of its own.
    xcb_timestamp_t serverTime() {
        if (clock_ == XCB_WINDOW_NONE) {
            clock_ = xcb_generate_id(connection_);
            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_create_window(connection_, 0, clock_, root_, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                              &mask);
        }
        xcb_change_property(connection_, XCB_PROP_MODE_APPEND, clock_, XCB_ATOM_WM_NAME,
                            XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(connection_);
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        while (time == XCB_CURRENT_TIME) {
            xcb_generic_event_t* event = xcb_wait_for_event(connection_);
            if (!event) break;
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
                time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            else
                keep(event);
            std::free(event);
        }
        return time;
    }

    // Every request so far has reached the X server.
    void sync() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
};

} // namespace dy::test
