#pragma once
// Hover targets: the area around an object's centre through which the mouse picks it up,
// and the grey ring that shows it.
#include "platform/Color.h"

#include <QString>

namespace dy {

inline constexpr Color kTargetColor(200, 200, 200);
inline constexpr Color kRotatePromptColor(125, 125, 125);
inline const QString kRotatePrompt = QStringLiteral("Click to set");

// Measures of one size class: an object is big when width > 30 and height > 30.
struct TargetMeasures {
    double hitLimit; // squared distance from the centre must be less than this
    int ring;        // R: ring radius
    int diameter;    // D
    int tickEnd;     // E: ticks run from R to E
};
inline constexpr TargetMeasures kBigTarget{900, 23, 46, 29};
inline constexpr TargetMeasures kSmallTarget{225, 10, 20, 12};
inline constexpr int kTargetCross = 3;

} // namespace dy
