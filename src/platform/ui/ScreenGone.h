#pragma once
// The monitors change (one turned off, the primary one included; a mode made smaller; the
// layout rearranged) and no window of the program is left out of reach: every window the
// change took something from (shown, hidden after being shown, minimised: it lay wholly on a
// monitor and no longer does, or a part of it that lay on a monitor lies on none now), and
// every window whose title bar lies on no monitor, comes wholly onto one: the main window
// (setMainScreenWindow) onto the primary monitor, the others onto the main window's monitor
// then, each moved as little as needed to lie inside that monitor's available area (one
// larger than it is made smaller when it can be). A window the coach left partly off an edge
// the change did not touch, or across the seam of two monitors, stays; a notification that
// leaves the monitors as they were moves nothing. The monitors are the X server's
// (platform/ui/Monitors.h). The window manager moves windows of its own accord at the same
// moment, so the program acts at once and checks again while things settle. A window
// restored from maximised, full-screen or minimised is judged against the monitors as they
// were when it left its normal state: where they are the same it stays where it is restored;
// else it is checked at once and when the window manager's restore lands, which may be to a
// place that no longer exists.

namespace dy {

void keepWindowsOnRemainingScreens();

} // namespace dy
