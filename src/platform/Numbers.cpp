#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace dy {

std::int32_t toInt32(double v) noexcept {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    // Infinities fall into these ends as well: 3e9 gives 2147483647 and -inf gives the minimum.
    if (v <= lo) return std::numeric_limits<std::int32_t>::min();
    if (v >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v); // in range: truncates toward zero
}

std::int32_t Round(double v) noexcept {
    // std::round takes halves away from zero: -2.5 gives -3.
    return toInt32(std::round(v));
}

std::int32_t Floor(double v) noexcept {
    return toInt32(std::floor(v));
}

std::int32_t Ceil(double v) noexcept {
    return toInt32(std::ceil(v));
}

std::optional<double> leadingValue(const QString& text) noexcept {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const int start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    const int digitsStart = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    int digits = i - digitsStart;
    if (i < n && text[i] == u'.') {
        ++i;
        const int f = i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
        digits += i - f;
    }
    // A sign or a point with no digits, such as "+" or ".", gives none.
    if (digits == 0) return std::nullopt;
    int end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        const int e = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        // An exponent counts only when digits follow it: "2e" reads as 2, and "2e3x" reads as
        // 2000.
        if (j > e) end = j;
    }
    bool ok = false;
    const double v = text.mid(start, end - start).toDouble(&ok);
    if (ok) return v;
    return std::isinf(v) ? v : 0.0; // too large: an infinity; too small: 0
}

double Val(const QString& text) noexcept {
    const std::optional<double> v = leadingValue(text);
    // Both no number and an infinity become 0.
    return v && std::isfinite(*v) ? *v : 0;
}

} // namespace dy
