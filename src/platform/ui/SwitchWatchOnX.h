#pragma once
// The switch watch (platform/SwitchWatch.h) on X11: fed from the program's own X connection,
// in the order the X server sent its events. Nothing elsewhere.
#include "platform/SwitchWatch.h"

#include <functional>

namespace dy {

// From now on the watch is fed: the program windows' focus events, the root window's keyboard
// grabs and their ends (its focus events, selected on the program's connection), the window
// manager's active window (_NET_ACTIVE_WINDOW), the coach's key and button presses in program
// windows, and the window manager's answer where the watch asks for one (a size asked for an
// unmapped window of the program's own, which the window manager carries out in turn).
void watchSwitches();

// Whether `window`'s activation now is the switcher's pick; read once for each activation.
bool switchedTo(unsigned window);

// Hands every event fed to the watch, with what the watch said, to `recorder` (empty: none);
// the tests' recorder.
using SwitchRecorder = std::function<void(const SwitchEvent&, const SwitchWatch::Step&)>;
void recordSwitchEvents(SwitchRecorder recorder);

} // namespace dy
