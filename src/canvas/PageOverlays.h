#pragma once
// Screen-only overlays of the canvas: the dotted outline of the printable page and the
// formations editor's instructions.
#include "platform/Color.h"

#include <QString>

namespace dy {

// The page outline: (30, 30) to (582, 762), dots at even positions.
inline constexpr int kMarginNear = 30;
inline constexpr int kMarginRight = 582;
inline constexpr int kMarginBottom = 762;
inline constexpr int kCanvasTopInWindow = 18;    // the canvas's top within the main window
inline constexpr int kBottomEdgeMinHeight = 800; // shorter windows show no bottom edge

// The watermark.
inline constexpr Color kWatermarkColor(128, 128, 128);
inline constexpr int kWatermarkX = 136;
inline constexpr int kWatermarkBaseline = 220;
inline constexpr int kWatermarkWrap = 340;
inline constexpr int kWatermarkSize = 12;
inline const QString kWatermarkFont = QStringLiteral("geneva");

// "defender" when the formation key names a defending formation, else "attacker".
QString watermarkKind(const QString& formationKey);

} // namespace dy
