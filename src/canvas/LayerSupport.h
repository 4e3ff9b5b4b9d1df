#pragma once
// Shared by the move and band layers: the painting state a layer copies from the surface,
// and the hash of what a layer depends on.
#include "platform/Graphics.h"

#include <cstdint>

namespace dy {

inline void copyGraphicsState(const Graphics& from, Graphics& to) {
    to.setForeColor(from.foreColor());
    to.setPenWidth(from.penWidth());
    to.setPenHeight(from.penHeight());
    to.setTextFont(from.textFont());
    to.setTextSize(from.textSize());
    to.setBold(from.bold());
    to.setItalic(from.italic());
    to.setUnderline(from.underline());
    to.setOpacity(from.opacity());
}

inline std::uint64_t mixSignature(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
}

} // namespace dy
