#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace dy {

std::int32_t toInt32(double v) noexcept {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (v <= lo) return std::numeric_limits<std::int32_t>::min();
    if (v >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v); // in range: truncates toward zero
}

std::int32_t Round(double v) noexcept {
    return toInt32(std::round(v));
}

std::int32_t Floor(double v) noexcept {
    return toInt32(std::floor(v));
}

std::int32_t Ceil(double v) noexcept {
    return toInt32(std::ceil(v));
}

} // namespace dy
