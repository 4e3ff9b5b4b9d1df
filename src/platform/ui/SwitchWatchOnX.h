#pragma once
// The switch watch (platform/SwitchWatch.h) on X11: fed from the program's own X connection,
// in the order the X server sent its events. Nothing elsewhere.
#include "platform/SwitchWatch.h"

#include <functional>

class QObject;

namespace dy {

// From now on the watch is fed: the program windows' focus events, the root window's keyboard
// grabs and their ends (its focus events, selected on the program's connection), the window
// manager's active window (_NET_ACTIVE_WINDOW), the coach's key and button presses in program
// windows, and the window manager's answer where the watch asks for one (a size asked for an
// unmapped window of the program's own, which the window manager carries out in turn).
void watchSwitches();

// Whether `window`'s activation now is the switcher's pick; read once for each activation.
bool switchedTo(unsigned window);

// Runs `then` (while `context` lives) once no keyboard grab of the window manager on the root
// is under way and Qt has had every event the X server sent before: at once (in turn) when
// none is. metacity and mutter give the keys to a window during their switcher's grab and to
// their pick again as it ends, past any window asked for meanwhile. The grab ends with its end
// told on the root or a program window, a focus change with no grab under way, or the coach's
// key or click in a program window.
void afterWindowManagerGrab(QObject* context, std::function<void()> then);

// Hands every event fed to the watch, with what the watch said, to `recorder` (empty: none);
// the tests' recorder.
using SwitchRecorder = std::function<void(const SwitchEvent&, const SwitchWatch::Step&)>;
void recordSwitchEvents(SwitchRecorder recorder);

} // namespace dy
