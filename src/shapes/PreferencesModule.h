#pragma once
// The program-wide preference values, read by name wherever they are needed.
// Loading and saving them (application database) and the preferences window live above
// the model layer; this header only holds the values and their defaults.
#include "platform/Color.h"

#include <QString>
#include <algorithm>

namespace dy {

struct PreferenceValues {
    Color prefFillColor;
    Color prefBorderColor;
    Color prefTextColor;
    Color colorwell[11]; // colorwell01..colorwell10 at [1]..[10]; [0] unused
    QString prefFont;
    int prefTextSize = 0;
    int preffieldtype = 0;
    int prefieldscheme = 2;
    int prefPlayerTheme = 0; // 2 paints players as checker pieces
    bool prefOutlineCheckers = false;
    bool prefShowTargets = false;
    bool showdrawingpalettetooltips = true;
    Color fieldcolor{0x12BD57};
    Color fieldcolorlight{0x0FC65D};
    int checkersize = 24;
};

// The sizes the text panel's size popup takes.
inline constexpr int kMinTextSize = 1;
inline constexpr int kMaxTextSize = 1000;
// A preferred text size brought into that range.
inline int clampedTextSize(int size) {
    return std::clamp(size, kMinTextSize, kMaxTextSize);
}

// The one set of values of the running program.
PreferenceValues& PreferencesModule();

// Back to the defaults (program start, tests).
void resetPreferenceDefaults();

} // namespace dy
