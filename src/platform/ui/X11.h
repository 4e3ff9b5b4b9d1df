#pragma once
// The few X11 basics the platform layer's window code shares (libxcb): Qt's own connection,
// the root window, atoms and the root's CARDINAL and WINDOW properties.
#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace dy {

// Qt's connection to the X server; null off X11.
xcb_connection_t* qtX11Connection();

xcb_window_t rootOf(xcb_connection_t* connection);

// Whether `window` is one of the program's own top-level windows (Qt's).
bool programsOwnWindow(xcb_window_t window);

// The window that has the X focus now, as the X server says (none on failure).
xcb_window_t xFocus(xcb_connection_t* connection);

// Sends the window manager a request to activate `window` (_NET_ACTIVE_WINDOW): `source` 1
// from an application, 2 from a pager or taskbar; `time` the X server time of the input that
// asked for it (0: none); `current` the requester's active window.
void askToActivate(xcb_connection_t* connection, xcb_window_t window, uint32_t source,
                   uint32_t time, xcb_window_t current);

// The child of the root window that holds `window` (the window manager's frame around a
// client), `window` itself when it is one; none when it is gone.
xcb_window_t topLevelOf(xcb_connection_t* connection, xcb_window_t window);

// The atom of that name (made when missing); XCB_ATOM_NONE on failure.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name);

// A 32-bit property of `window` of that type (XCB_ATOM_ANY: any), up to 1024 values; empty
// when it has none.
std::vector<uint32_t> propertyValues(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property, xcb_atom_t type);

// The root window's CARDINAL property, up to 1024 values; empty when it has none.
std::vector<uint32_t> rootCardinals(xcb_connection_t* connection, xcb_atom_t property);

// The root window's WINDOW property (_NET_ACTIVE_WINDOW, _NET_CLIENT_LIST), up to 1024 values;
// empty when it has none.
std::vector<xcb_window_t> rootWindows(xcb_connection_t* connection, xcb_atom_t property);

} // namespace dy
