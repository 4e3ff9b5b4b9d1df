#pragma once
// The live keyboard state and the tick clock (60 ticks a second), each read through a
// replaceable provider so tests can hold keys and move time.
#include <cstdint>
#include <memory>
#include <set>

namespace dy {

class KeyStateProvider {
public:
    virtual ~KeyStateProvider() = default;
    virtual bool shift() const = 0;
    virtual bool control() const = 0; // Command maps to Control
    virtual bool option() const = 0;  // Option maps to Alt
    // True while the key of a virtual key code (the PhysicalKey codes) is held down.
    virtual bool keyDown(int code) const = 0;
};

// The virtual key codes of the editing keys: Delete stands for Backspace and Delete.
namespace PhysicalKey {
inline constexpr int Delete = 51;
inline constexpr int Left = 123;
inline constexpr int Right = 124;
inline constexpr int Down = 125;
inline constexpr int Up = 126;
} // namespace PhysicalKey

// Keeps the held editing keys for the live provider: an application event filter where
// presses add a key, releases that are no auto-repeat remove it and losing the focus clears
// them all. Installed once on the running application; later calls do nothing.
void installHeldKeyFilter();

class TickClock {
public:
    virtual ~TickClock() = default;
    // Sixtieths of a second from a fixed point (the live clock: the system's steady clock,
    // which counts from boot), wrapping as a 32-bit count.
    virtual std::int32_t ticks() const = 0;
    virtual void delay(int milliseconds) = 0; // pauses, keeping events running
    virtual double microseconds() const = 0;  // a finer clock from the same point
    // The date and time as seconds (since 1970, UTC).
    virtual double dateSeconds() const;
};

// The providers in use. The defaults read Qt's live state and a monotonic clock.
KeyStateProvider& keyState();
TickClock& tickClock();

// Installs a replacement (tests); null restores the default. Returns the previous one.
std::shared_ptr<KeyStateProvider> setKeyStateProvider(std::shared_ptr<KeyStateProvider> p);
std::shared_ptr<TickClock> setTickClock(std::shared_ptr<TickClock> c);

// While one of these exists, the live clock's pauses run timers and other events but no
// user input (keys, mouse, menus): long work that pauses can then not be edited under.
class PauseWithoutUserInput {
public:
    PauseWithoutUserInput();
    ~PauseWithoutUserInput();
    PauseWithoutUserInput(const PauseWithoutUserInput&) = delete;
    PauseWithoutUserInput& operator=(const PauseWithoutUserInput&) = delete;
    // True while any exists.
    static bool active();
};

// Shorthands for the live key state.
inline bool asyncShiftKey() {
    return keyState().shift();
}
inline bool asyncControlKey() {
    return keyState().control();
}
inline bool asyncOptionKey() {
    return keyState().option();
}
inline bool asyncKeyDown(int code) {
    return keyState().keyDown(code);
}
inline std::int32_t ticks() {
    return tickClock().ticks();
}

// A test double: keys and time set by hand.
class ManualInput : public KeyStateProvider, public TickClock {
public:
    bool shiftDown = false, controlDown = false, optionDown = false;
    std::set<int> keysDown; // PhysicalKey codes held
    std::int32_t now = 0;   // ticks
    double dateNow = 1.7e9; // seconds at tick 0
    int delayedMs = 0;      // total of delay() calls
    int delayCalls = 0;
    bool shift() const override { return shiftDown; }
    bool control() const override { return controlDown; }
    bool option() const override { return optionDown; }
    bool keyDown(int code) const override { return keysDown.count(code) != 0; }
    std::int32_t ticks() const override { return now; }
    void delay(int ms) override {
        delayedMs += ms;
        ++delayCalls;
        now += ms * 60 / 1000;
    }
    double microseconds() const override { return now * (1e6 / 60.0); }
    double dateSeconds() const override { return dateNow + now / 60.0; }
};

} // namespace dy
