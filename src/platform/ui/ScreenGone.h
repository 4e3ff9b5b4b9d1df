#pragma once
// The monitors change (one turned off, the primary one included; a mode made smaller; the
// layout rearranged) and no window of the program is left out of reach: every window that
// no longer lies wholly on a monitor (shown, hidden after being shown, minimised) comes
// wholly onto one: the main window (setMainScreenWindow) onto the primary monitor, the others
// onto the main window's monitor then, each moved as little as needed to lie inside that
// monitor's available area (one larger than it is made smaller when it can be). The monitors
// are the X server's (platform/ui/Monitors.h). The window manager moves windows of its own
// accord at the same moment, so the program acts at once and checks again while things
// settle. A window that lies across the seam of two monitors, as the coach left it, stays
// while it lies wholly inside the monitors. A window restored from maximised, full-screen or
// minimised is checked the same way, at once and when the window manager's restore lands:
// it may restore it to a place that no longer exists.

namespace dy {

void keepWindowsOnRemainingScreens();

} // namespace dy
