#pragma once
// The groups of the artwork: each adds the rules for its catalogue items or writes its
// own files.
#include "Art.h"

#include <QString>

namespace art {

void addWindowArt(Rules& rules);       // splash, About, icon, banner, hints...
void addPitchArt(Rules& rules);        // the nine pitch pictures
void addScreenFigureArt(Rules& rules); // figures at their screen size
void addPrintFigureArt(Rules& rules);  // figures for 300 dpi printing
void addPaletteArt(Rules& rules);      // palette buttons and choice strips
void addPanelArt(Rules& rules);        // strips, toggles, lock buttons, sliders, wells

bool writeCursors(const QString& resources); // the cursor store
bool writeSound(const QString& file);        // the chime
bool writeHelp(const QString& file);         // the help text

} // namespace art
