/*
 * Waits for a window manager by sending it requests over a private XCB connection and polling
 * until it answers or the limit passes. A 1×1 window is created that listens for its own property
 * and structure changes. Every 500 ms the loop sends a frame-extents request to the root and grows
 * the window one pixel wider. Between asks it drains pending events, then waits up to 50 ms on the
 * connection's descriptor. Either a frame-extents property change or a configure notify for that
 * window counts as the answer.
 */
#include "support/WindowManagerReady.h"

#include "platform/ui/X11.h"

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace dy::test {

bool awaitWindowManager(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + limit;
    // The deleter disconnects on every return path; a null display name makes xcb_connect use
    // $DISPLAY.
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) {
        std::fprintf(stderr, "No X server to wait for a window manager on\n");
        return false;
    }
    xcb_connection_t* c = connection.get();
    const xcb_window_t root = rootOf(c);
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // The event mask is set at creation so the property and configure notifications come to this
    // connection.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &mask);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atomNamed(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(c, "_NET_FRAME_EXTENTS");
    // Starts at now so the first request goes out on the first pass.
    Clock::time_point nextAsk = Clock::now();
    uint32_t width = 1;
    while (Clock::now() < end) {
        // Asked again now and then, in case a window manager drops what came before its loop.
        // kwin sets no frame extents for a window it does not manage; every window manager
        // carries out such a window's wish for another size, which the X server hands it.
        if (Clock::now() >= nextAsk) {
            // Sent to the root with the substructure masks, which the window manager selects
            // there, so it receives the request.
            xcb_send_event(c, 0, root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&request));
            // Width grows 2, 3, ... so each configure request asks for a size the window does not
            // yet have.
            ++width;
            xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH, &width);
            xcb_flush(c);
            nextAsk = Clock::now() + std::chrono::milliseconds(500);
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            // Masking off the top bit, which marks events delivered through SendEvent, compares
            // them by their plain type.
            const uint8_t type = event->response_type & 0x7f;
            const bool answered =
                (type == XCB_PROPERTY_NOTIFY &&
                 reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == extents) ||
                (type == XCB_CONFIGURE_NOTIFY &&
                 reinterpret_cast<xcb_configure_notify_event_t*>(event)->window == window);
            // Each event returned by xcb_poll_for_event is heap-allocated; it is freed before a
            // possible return.
            std::free(event);
            if (answered) return true;
        }
        if (xcb_connection_has_error(c)) break;
        // Blocks up to 50 ms for incoming data so the loop does not spin; the result is ignored
        // because the next pass polls anyway.
        pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
        (void)poll(&readable, 1, 50);
    }
    std::fprintf(stderr, "The window manager did not answer within %lld ms\n",
                 static_cast<long long>(limit.count()));
    return false;
}

} // namespace dy::test
