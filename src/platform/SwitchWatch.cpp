#include "platform/SwitchWatch.h"

namespace dy {

void SwitchWatch::arm(uint32_t from) {
    state_ = State::Grabbed;
    from_ = from;
    away_ = false;
    picked_ = false;
}

// On nothing or a window of the window manager's own, the keys stay where they were last seen.
void SwitchWatch::noteWhereTheKeysAre(KeysAt keys) {
    if (keys == KeysAt::AnotherProgram) away_ = true;
    if (keys == KeysAt::Program) away_ = false;
}

SwitchWatch::Step SwitchWatch::grabEnded(KeysAt keys) {
    if (picked_) {
        state_ = State::Idle;
        return {};
    }
    // Away too: mutter lets go and grabs anew as Tab moves on, before it answers.
    away_ = away_ || keys == KeysAt::AnotherProgram;
    state_ = State::Ended;
    return {false, true};
}

SwitchWatch::Step SwitchWatch::feed(const SwitchEvent& event) {
    using Kind = SwitchEvent::Kind;
    const bool programWindow = event.window != 0;
    if (event.kind == Kind::Modifiers) {
        held_ = event.held;
        // A switch that went to another program is over once Alt is let go there.
        if (state_ == State::Ended && away_ && !held_) state_ = State::Idle;
        return {};
    }
    if (event.kind == Kind::FocusOut && event.mode == FocusMode::Grab && programWindow) {
        arm(event.window);
        return {};
    }
    if (state_ == State::Idle) return {};
    if (event.kind == Kind::Input ||
        (event.kind == Kind::FocusIn && event.mode == FocusMode::Grab && programWindow)) {
        state_ = State::Idle;
        return {};
    }
    if (state_ == State::Grabbed) {
        switch (event.kind) {
        case Kind::Activated:
            if (away_ || event.window == from_) return {};
            picked_ = true;
            return {true, false};
        case Kind::ActiveChanged:
            noteWhereTheKeysAre(event.keys);
            return {};
        case Kind::FocusIn:
        case Kind::FocusOut:
            if (event.mode == FocusMode::WhileGrabbed) {
                noteWhereTheKeysAre(event.keys);
                return {};
            }
            if (event.mode == FocusMode::Grab) return {}; // the grab moves on (the root's)
            return grabEnded(event.keys);                 // Ungrab, or Normal: no grab now
        default:
            return {};
        }
    }
    // Ended.
    switch (event.kind) {
    case Kind::Activated:
        if (event.window == from_) return {};
        state_ = State::Idle;
        return {!away_, false};
    case Kind::Answer:
        // mutter switches at each Tab with Alt held, grabbing anew: a switch that went to
        // another program goes on while Alt is held.
        if (!away_ || !held_) state_ = State::Idle;
        return {};
    case Kind::ActiveChanged:
        if (event.keys == KeysAt::AnotherProgram && !away_) state_ = State::Idle;
        return {};
    case Kind::FocusIn:
    case Kind::FocusOut:
        if (event.kind == Kind::FocusIn && event.mode == FocusMode::Grab) {
            // The root's: the switch goes on where it was (mutter grabs anew as Tab moves on).
            // Else the grab began outside the program: one that took the keys from a program
            // window was told there first. Where the X focus is as it is read says nothing:
            // read late, the window manager has given it on.
            state_ = away_ ? State::Grabbed : State::Idle;
        } else if (event.mode == FocusMode::Normal &&
                   (away_ || event.keys == KeysAt::AnotherProgram)) {
            state_ = State::Idle;
        }
        return {};
    default:
        return {};
    }
}

} // namespace dy
