#pragma once
// What made a change that goes on over many events (UndoMembers.h, Window1.h).
#include <cstdint>

namespace dy {

// What made a change that goes on over many events; kind None marks no gesture.
struct UndoGesture {
    enum Kind { None, Nudge, BorderSlider, FillSlider };
    Kind kind = None;
    std::uint64_t id = 0; // tells two gestures of one kind apart
    bool operator==(const UndoGesture&) const = default;
};

} // namespace dy
