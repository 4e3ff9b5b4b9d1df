/*
 * Thin helpers over libxcb on Qt's own X connection: finding that connection and the first
 * screen's root window, interning atoms, reading the focus, walking up to a top-level window,
 * reading 32-bit properties and sending an activation request. Every reply is released with
 * std::free, and a failed request gives XCB_ATOM_NONE, XCB_WINDOW_NONE or an empty vector instead
 * of an error.
 */
#include "platform/ui/X11.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

#include <cstdlib>
#include <cstring>

namespace dy {

xcb_connection_t* qtX11Connection() {
    // qGuiApp is null before the application exists, and nativeInterface gives null off X11, so
    // either case yields a null connection.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

bool programsOwnWindow(xcb_window_t window) {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [window](const QWindow* w) {
        // Windows without a platform window are skipped, since winId() would create one.
        return w->handle() && xcb_window_t(w->winId()) == window;
    });
}

xcb_window_t rootOf(xcb_connection_t* connection) {
    // Only the first screen's root is used.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    // A null reply frees as a no-op and gives XCB_ATOM_NONE.
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t xFocus(xcb_connection_t* connection) {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return focus;
}

void askToActivate(xcb_connection_t* connection, xcb_window_t window, uint32_t source,
                   uint32_t time, xcb_window_t current) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    // Interns the atom on every call, one extra round trip each.
    request.type = atomNamed(connection, "_NET_ACTIVE_WINDOW");
    request.data.data32[0] = source;
    request.data.data32[1] = time;
    request.data.data32[2] = current;
    // Sent to the root with the substructure masks, where the window manager listens, rather than
    // to `window` itself.
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window) {
    // A chain of parents deeper than 16 gives XCB_WINDOW_NONE.
    for (int depth = 0; depth < 16; ++depth) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree) return XCB_WINDOW_NONE;
        // The root itself has no parent, so asking for it returns the root.
        const bool top = tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (top) return window;
        window = parent;
    }
    return XCB_WINDOW_NONE;
}

std::vector<uint32_t> propertyValues(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property, xcb_atom_t type) {
    if (property == XCB_ATOM_NONE) return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr);
    std::vector<uint32_t> values;
    // A property of another format, or of another type than asked, leaves the vector empty.
    if (reply && reply->format == 32) {
        const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: three windows give 12 bytes, so 3 values.
        values.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

std::vector<uint32_t> rootCardinals(xcb_connection_t* connection, xcb_atom_t property) {
    return propertyValues(connection, rootOf(connection), property, XCB_ATOM_CARDINAL);
}

std::vector<xcb_window_t> rootWindows(xcb_connection_t* connection, xcb_atom_t property) {
    return propertyValues(connection, rootOf(connection), property, XCB_ATOM_WINDOW);
}

} // namespace dy
