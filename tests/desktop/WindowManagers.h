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
    // Its own key that shows the desktop and, pressed again, shows it no more, as bound in the
    // test runner's setup (xdotool's name); null where none is bound (metacity and mutter
    // leave it unbound, kwin's goes through a global shortcut service the runner lacks).
    const char* showDesktopKey;
    // Its window switcher goes through the windows in the order they last had the keys,
    // another program's among them: Tab twice from a window passes the one used before it.
    // xfwm4 goes by an order of its own, and kwin's does not once the program's windows were
    // minimised and restored.
    bool switcherByLastUse;
    // Escape lets its window switcher go with nothing switched. mutter, with no shell, shows no
    // switcher: each Tab gives the next window the keys at once.
    bool switcherLetGoByEscape;
    // Its window switcher gives the window Tab reaches the keys during its grab, and the program
    // reads that it is back before the switch ends (metacity, mutter); the others give the
    // keys once the grab is over.
    bool switcherGivesTheKeysDuringItsGrab;
};

constexpr WindowManagerWays kWindowManagers[] = {
    {"openbox", true, "super+d", true, true, false},
    {"xfwm4", true, "ctrl+alt+d", false, true, false},
    {"metacity", true, nullptr, true, true, true},
    {"mutter", false, nullptr, true, false, true},
    {"kwin", false, nullptr, false, true, false},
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
