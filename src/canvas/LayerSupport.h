#pragma once
// Shared by the move and band layers: the painting state a layer copies from the surface,
// and the hash of what a layer depends on.
#include "canvas/drawCanvasClass.h"
#include "platform/Graphics.h"
#include "shapes/PreferencesModule.h"

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>

namespace dy {

// Antialiased edges and wide pens may reach a little past the measured ink.
constexpr int kInkMargin = 4;

// What a repaint must cover for measured ink: the ink widened by kInkMargin, within a
// surface of this size (null when none of it is on the surface). Worked out in 64 bits:
// ink far off the surface may lie at the int limits.
inline QRect inkRepaintRect(const QRect& ink, QSize surface) {
    if (!ink.isValid()) return {};
    const std::int64_t l = std::max<std::int64_t>(std::int64_t(ink.left()) - kInkMargin, 0);
    const std::int64_t t = std::max<std::int64_t>(std::int64_t(ink.top()) - kInkMargin, 0);
    const std::int64_t r =
        std::min<std::int64_t>(std::int64_t(ink.right()) + kInkMargin, surface.width() - 1);
    const std::int64_t b =
        std::min<std::int64_t>(std::int64_t(ink.bottom()) + kInkMargin, surface.height() - 1);
    if (l > r || t > b) return {};
    return QRect(QPoint(int(l), int(t)), QPoint(int(r), int(b)));
}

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

// What every layer depends on: the counts, the pitch, the editor and the preferences that
// change how objects paint. Each layer mixes in what its own steps depend on.
inline std::uint64_t canvasLayerSignature(const drawCanvasClass& canvas) {
    std::uint64_t sig = mixSignature(0, std::uint64_t(canvas.objectCount()));
    sig = mixSignature(sig, std::uint64_t(canvas.grouplist.ubound()));
    sig = mixSignature(sig, std::uint64_t(canvas.fieldtype) << 8 |
                                std::uint64_t(canvas.fieldscheme) << 4 |
                                std::uint64_t(canvas.inedit));
    return mixSignature(sig, std::uint64_t(PreferencesModule().prefPlayerTheme) << 1 |
                                 std::uint64_t(PreferencesModule().prefShowTargets));
}

} // namespace dy
