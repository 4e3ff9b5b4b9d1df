#pragma once
// Waiting for the test X server's window manager to finish starting.
#include <chrono>

namespace dy::test {

// Waits, up to `limit`, until the window manager on $DISPLAY has handled every event the X
// server sent it before now: it answers a new window's request for its frame extents
// (_NET_REQUEST_FRAME_EXTENTS) or its wish for another size in turn. The runner's first key
// changed the keymap, and until the window manager has bound its keys anew a test's Alt+Tab
// reaches the program. False, with a line on stderr, when it does not answer in time.
bool awaitWindowManager(std::chrono::milliseconds limit);

} // namespace dy::test
