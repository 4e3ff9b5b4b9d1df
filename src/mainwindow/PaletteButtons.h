#pragma once
// The element palette's sixteen buttons as data: place, kind, pictures and tooltip of each,
// the states that mean an armed drawing tool, and the hit test every palette event uses.
#include "controls/ControlCanvas.h"

#include <cstdint>

namespace dy {

// What a press and a release do with a button, by its index.
enum class PaletteKind {
    Plain,  // inserts an element (or, for the selection arrow, only resets)
    Toggle, // arms or disarms a drawing tool
    Shape,  // square, circle or free polygon, with a choice strip
    Line,   // straight or curved line, with a choice strip
};

inline constexpr int kPaletteButtons = 16;
inline constexpr int kShapeButton = 7;
inline constexpr int kLineButton = 11;
inline constexpr int kPressureButton = 15;
inline constexpr int kSelectionArrowButton = 3;

PaletteKind paletteKind(int index);
// The tooltip of button `index` (0..15).
QString paletteTooltip(int index);

// Appends the sixteen buttons to an empty palette, laid out on its size and caption size.
void buildPaletteButtons(ControlCanvas& palette);

// The index of the first button whose current rectangle holds (x, y) strictly inside;
// -1 for none, and for a palette that does not hold exactly sixteen buttons.
int paletteButtonAt(const ControlCanvas& palette, int x, int y);

// The object kind that the armed drawing tool makes, from the button states; -1 when no
// tool is armed.
std::int32_t armedToolKind(const ControlCanvas& palette);

} // namespace dy
