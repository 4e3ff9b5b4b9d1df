#pragma once
// What the Delete and arrow keys do to the drawing: removing the selected, unlocked objects
// and group records, and moving them one pixel.
#include <cstdint>

namespace dy {

class drawCanvasClass;

// The arrow keys' group codes (drawCanvasClass::nudgegroup).
namespace NudgeCode {
inline constexpr std::int32_t Left = 28;
inline constexpr std::int32_t Right = 29;
inline constexpr std::int32_t Up = 30;
inline constexpr std::int32_t Down = 31;
} // namespace NudgeCode

// Removes every selected, unlocked object and then every selected, unlocked group record,
// each list scanned from the top; the others keep their order and selection. The groups
// stay consistent: survivors drop the ids of the removed records, a record that no object
// carries any more goes too, and the others fit their remaining members. True when
// anything was removed.
bool removeSelectedUnlocked(drawCanvasClass& canvas);

// Moves every selected, unlocked object one pixel for a group code (box, end points, and
// for a path object its target point, control points and samples), then the selected,
// unlocked group boxes (nudgegroup); every box with members then fits them (a group whose
// members are locked stays). True when anything moved.
bool nudgeSelection(drawCanvasClass& canvas, std::int32_t code);

} // namespace dy
