#pragma once
// The monitors windows are placed on: on X11 those the X server has now, read from RandR and
// the window manager's work area each time they are asked for (Qt's screens can keep an
// earlier layout for seconds after a change); elsewhere Qt's screens.
#include "platform/Placement.h"

#include <functional>
#include <vector>

namespace dy {

// Each monitor's whole area and its available part: the window manager's work area
// (_NET_WORKAREA of the current desktop) intersected with the monitor, or the whole monitor
// where they do not meet. The primary monitor first (the first one when none is primary).
// Empty only when the system has no screen.
std::vector<ScreenArea> monitors();

// The monitors' whole areas, in the order monitors() gives them.
std::vector<QRect> monitorAreas();

// `changed` runs once the event loop is free after the monitors changed: their whole areas
// differ from those seen before. RandR's screen, CRTC and output notifications on the
// program's own X connection and Qt's screen signals have them read again; a notification
// that leaves them as they were (an output's property set, a brightness key) runs nothing.
// `before` holds the areas as they were. One watcher; a later call replaces it.
void watchMonitors(std::function<void(const std::vector<QRect>& before)> changed);

} // namespace dy
