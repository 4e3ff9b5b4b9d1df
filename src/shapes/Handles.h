#pragma once
// Selection handles: their codes (shapeClass::theHandle), colours and sizes.
#include "platform/Color.h"

#include <cstdint>

namespace dy {

namespace Handle {
inline constexpr std::int32_t none = -1;
inline constexpr std::int32_t topLeft = 0;
inline constexpr std::int32_t topRight = 1;
inline constexpr std::int32_t bottomRight = 2;
inline constexpr std::int32_t bottomLeft = 3;
inline constexpr std::int32_t control0 = 4; // first control point (c0x, c0y)
inline constexpr std::int32_t control1 = 5; // second control point (c1x, c1y)
} // namespace Handle

inline constexpr Color kHandleColor(255, 0, 0);
inline constexpr Color kHandleLockedColor(200, 200, 200);
inline constexpr int kHandleSize = 4;      // corner and end-point squares
inline constexpr int kControlDiscSize = 5; // control-point discs

} // namespace dy
