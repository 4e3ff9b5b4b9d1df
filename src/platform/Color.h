/*
 * Packs red, green and blue into one integer, so colours convert to and from Qt's QColor and QRgb
 * and compare as a single value; alpha is dropped on the way in.
 */
#pragma once
// A 24-bit RGB colour, stored and compared as 0xRRGGBB.
#include <QColor>
#include <cstdint>

namespace dy {

struct Color {
    std::uint32_t rgb = 0; // 0xRRGGBB; black by default

    constexpr Color() = default;
    // Bits above 24 are dropped: 0xFF123456 becomes 0x123456.
    constexpr explicit Color(std::uint32_t value) : rgb(value & 0xFFFFFFu) {}
    // Each part is masked, not clamped: a red of 300 keeps 300 & 0xFF = 44.
    constexpr Color(int r, int g, int b)
        : rgb((std::uint32_t(r & 0xFF) << 16) | (std::uint32_t(g & 0xFF) << 8) |
              std::uint32_t(b & 0xFF)) {}

    constexpr int red() const { return int((rgb >> 16) & 0xFF); }
    constexpr int green() const { return int((rgb >> 8) & 0xFF); }
    constexpr int blue() const { return int(rgb & 0xFF); }

    QColor toQColor() const { return QColor(red(), green(), blue()); }
    static Color fromQColor(const QColor& c) { return Color(c.red(), c.green(), c.blue()); }
    static Color fromQRgb(QRgb c) { return Color(qRed(c), qGreen(c), qBlue(c)); }

    constexpr bool operator==(const Color&) const = default;
};

} // namespace dy
