#include "platform/ui/WindowManagerActivation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace dy {
namespace {

xcb_atom_t activeWindowAtom(xcb_connection_t* connection) {
    static const char kName[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(kName), kName), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

void activateThroughWindowManager(QWidget* window, quint32 time) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    const xcb_atom_t atom = connection ? activeWindowAtom(connection) : xcb_atom_t(XCB_ATOM_NONE);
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
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

} // namespace dy
