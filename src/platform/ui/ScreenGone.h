#pragma once
// A monitor that goes away (a cable pulled, a laptop undocked) leaves no window of the
// program out of reach: every window that it showed, hidden and minimised ones included,
// comes wholly onto a remaining screen: the main window (setMainScreenWindow) onto the
// primary screen, the others onto the main window's screen then, each moved as little as
// needed to lie inside that screen's available area (one larger than it is made smaller
// when it can be). The window manager moves windows of its own accord at the same moment;
// the program acts after the screen is gone and checks again while things settle, until a
// monitor is added: that moves nothing. A maximised or full-screen window is brought in
// again when it is restored to its size before, which the window manager keeps on the gone
// screen (until a monitor is added).

namespace dy {

void keepWindowsOnRemainingScreens();

} // namespace dy
