#pragma once
// What the window manager the test runner started (DRILLYARD_TEST_WM) does its own way, where
// a test that every window manager runs expects one thing of it: one row each.
#include <cstdlib>
#include <string>

namespace dy::test {

struct WindowManagerWays {
    const char* name;
    // Showing the desktop takes the keys from the program: the windows it hides lose them.
    // mutter hides the windows (iconic, still mapped, as it composites) but, with no desktop
    // window to give the keys to, leaves them with the active one; kwin, with no desktop
    // window, hides nothing and leaves them too. The test servers, like many desktops, have
    // no desktop window.
    bool desktopTakesTheKeys;
};

constexpr WindowManagerWays kWindowManagers[] = {
    {"openbox", true}, {"xfwm4", true}, {"metacity", true}, {"mutter", false}, {"kwin", false},
};

// The row of the window manager the tests run under (openbox when none is named).
inline const WindowManagerWays& windowManager() {
    const char* named = std::getenv("DRILLYARD_TEST_WM");
    const std::string name = named && *named ? named : "openbox";
    for (const WindowManagerWays& row : kWindowManagers)
        if (name == row.name) return row;
    return kWindowManagers[0];
}

} // namespace dy::test
