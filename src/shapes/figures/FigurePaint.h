#pragma once
// What the figure and box painters share: the road a paint takes (screen or print copy,
// scale, pitch scheme) and the checker piece of a field player.
#include "shapes/figures/CheckerPiece.h"
#include "shapes/figures/FigureRules.h"

namespace dy {

class shapeClass;

// A figure whose box has no area paints nothing.
bool emptyBox(const shapeClass& object);

// The print road is taken when printing is on and the object is a print copy; the scale is
// the program's print scale (1 on screen); the scheme is the canvas's.
PaintRoad paintRoadFor(const shapeClass& object);

// The checker piece of a field player: its box scaled by the print scale (a print copy keeps
// its screen size), side checkersize x scale, label in the preferred font.
CheckerPiece checkerPieceFor(const shapeClass& object, const PaintRoad& road,
                             CheckerPiece::Body body, Color fill, double labelOffset);

} // namespace dy
