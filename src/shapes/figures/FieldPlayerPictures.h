#pragma once
// The pictures of the field players in the men theme, by look. Null when a picture the
// look needs cannot be loaded: the figure then paints nothing.
#include "platform/Color.h"
#include "platform/Picture.h"
#include "shapes/figures/FigureRules.h"

namespace dy {

// The attacker's screen, screen ghost and print pictures (the resource pictures), or the
// ghost print picture: the print picture under its ghost mask, made anew.
PicturePtr attackerPicture(PlayerLook look);

// The defender's resource picture of a look.
PicturePtr defenderPicture(PlayerLook look);

// The neutral player's figure made anew with its bib in the fill colour: a flat patch on
// the screen figures, a patch shaded by the bib map on the print figure, whose ghost look
// differs only by its mask.
PicturePtr neutralFigure(PlayerLook look, Color fill);

// Where the bibs lie in the figures.
inline constexpr int kScreenBibLeft = 3, kScreenBibTop = 5, kScreenBibWidth = 4,
                     kScreenBibHeight = 5;
inline constexpr int kPrintBibLeft = 7, kPrintBibTop = 15;

} // namespace dy
