#pragma once
// Whole numbers from doubles. Every double that becomes an int goes through one of these.
#include <QString>
#include <cstdint>
#include <optional>

namespace dy {

// Truncation toward zero; NaN gives 0; values beyond the int32 range saturate.
std::int32_t toInt32(double v) noexcept;

// Rounds halves away from zero, then as toInt32.
std::int32_t Round(double v) noexcept;

// std::floor, then as toInt32.
std::int32_t Floor(double v) noexcept;

// std::ceil, then as toInt32.
std::int32_t Ceil(double v) noexcept;

// Int32 addition that wraps like the stored Int32 fields instead of overflowing.
constexpr std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The leading number of a text, as stored files and fields hold numbers: leading blanks
// skipped, an optional sign, digits with an optional fraction and exponent; "14abc" is 14,
// "x" and "" are 0.
double Val(const QString& text) noexcept;

// The number a text begins with, as Val reads it, except that a number too large for a
// double gives an infinity of its sign (Val gives 0); none when the text begins with none.
std::optional<double> leadingValue(const QString& text) noexcept;

} // namespace dy
