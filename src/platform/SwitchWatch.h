#pragma once
// The window switcher's pick (Alt+Tab) among the program's windows, read from the order of
// what the X server tells the program: one small state machine, fed plain events by the X
// side (platform/ui/SwitchWatchOnX.h) and by recordings of it in the tests, so that it runs
// without an X server.
//
// A keyboard grab that takes the keys from a program window (the switcher's, or any key the
// window manager binds: its show-desktop and desktop keys, Alt+F4) arms the watch. The window
// the switcher gives the keys to gets them during the grab (metacity, mutter, which also passes
// them to each window Tab goes over) or after it (openbox ungrabs, then focuses; a window
// manager on a busy machine later still). A window passed over while the grab lasts has not had
// the keys: the switch is judged where the keys are as the grab ends. A grab that ends with the
// keys back where it began, on nothing or on a window of the window manager's own waits for
// the window manager's answer to a request sent after it: a pick it sends after its ungrab comes
// before that answer. A grab that ended in another program's window goes on while a modifier
// is held (mutter, with no shell, grabs anew at each Tab with Alt held). No clock decides.
//
// clang-format off
// | state | event | next | says |
// |---|---|---|---|
// | Idle | focus-out of mode Grab from program window W | Grabbed (from W) | |
// | Idle | any other | Idle | |
// | Grabbed | focus-in of mode Grab on a program window (its menu) | Idle | |
// | Grabbed | focus-out of mode Grab from program window W | Grabbed (from W) | |
// | Grabbed | focus change while grabbed, active window changed | Grabbed (away: keys in another program) | |
// | Grabbed | activation of W other than from, keys not away | Grabbed (picked) | pick |
// | Grabbed | the grab ends (mode Ungrab, a program window's or the root's; mode Normal: no grab under way), picked | Idle | |
// | Grabbed | the grab ends, otherwise | Ended (asks the window manager; away also with the keys in another program) | |
// | Ended | activation of W other than from | Idle | pick, unless away |
// | Ended | the window manager's answer, unless away with a modifier (Alt) held | Idle | |
// | Ended | every modifier let go, away | Idle | |
// | Ended | focus-out of mode Grab from program window W | Grabbed (from W) | |
// | Ended | focus-in of mode Grab on a program window (its menu) | Idle | |
// | Ended | focus-in of mode Grab on the root, away (mutter grabs anew as Tab moves on) | Grabbed | |
// | Ended | focus-in of mode Grab on the root, otherwise (a grab begun outside the program, also with the focus on nothing) | Idle | |
// | Ended | focus change of mode Normal, away or keys in another program; active window changed to another program's, not away | Idle | |
// | Grabbed, Ended | the coach's key or click in a program window | Idle | |
// | any | a modifier pressed, or every one let go (XKB's state, told whatever has the keys) | as it was (held noted) | |
// clang-format on
//
// Any other activation says no pick. "Away": the X focus, or the window manager's active
// window, last seen in another program's window during the grab; on nothing or a window of the
// window manager's own (a switcher parking the focus while it shows) it stays as it was.
#include <cstdint>

namespace dy {

// Where the X focus (or the window manager's active window) is as the event comes.
enum class KeysAt : uint8_t { Program, Nothing, WindowManager, AnotherProgram };

// X's focus event modes, in X's order.
enum class FocusMode : uint8_t { Normal, Grab, Ungrab, WhileGrabbed };

struct SwitchEvent {
    enum class Kind : uint8_t {
        FocusIn,       // of `window`, a program window, or of the root (window 0)
        FocusOut,      // the same; a program window's is Qt's active one where that differs
        ActiveChanged, // the window manager's active window is now at `keys`
        Answer,        // the window manager answered the request sent as the grab ended
        Input,         // the coach's key press or button press in program window `window`
        Activated,     // Qt made program window `window` the active one: a pick or not
        Modifiers,     // the coach pressed a first modifier key (`held`), or let all go
    };
    Kind kind = Kind::Activated;
    FocusMode mode = FocusMode::Normal;
    uint32_t window = 0;
    KeysAt keys = KeysAt::Nothing;
    bool held = false; // Modifiers: one is held down

    bool operator==(const SwitchEvent&) const = default;
};

class SwitchWatch {
public:
    enum class State : uint8_t { Idle, Grabbed, Ended };
    struct Step {
        bool pick = false;             // an activation: the switcher's pick
        bool askWindowManager = false; // send the window manager a request; feed its Answer
    };

    Step feed(const SwitchEvent& event);
    State state() const { return state_; }

private:
    State state_ = State::Idle;
    uint32_t from_ = 0;   // had the keys as the grab began
    bool away_ = false;   // Grabbed: the keys last seen in another program
    bool picked_ = false; // Grabbed: a pick was read during the grab
    bool held_ = false;   // a modifier key (Alt) is held down

    void arm(uint32_t from);
    Step grabEnded(KeysAt keys);
    void noteWhereTheKeysAre(KeysAt keys);
};

} // namespace dy
