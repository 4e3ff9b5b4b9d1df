/*
 * Gathers what a figure paint needs before it draws: paintRoadFor reads the print state and the
 * current canvas into a PaintRoad, and checkerPieceFor turns an object's box, label and the
 * preferences into a CheckerPiece. Painters call paintRoadFor first and pass its result on.
 */
#include "shapes/figures/FigurePaint.h"

#include "canvas/PrintState.h"
#include "canvas/drawCanvasClass.h"
#include "shapes/PreferencesModule.h"
#include "shapes/shapeClass.h"

namespace dy {

// Zero and negative sizes both count as empty, so a collapsed or flipped box is skipped too.
bool emptyBox(const shapeClass& object) {
    return object.width <= 0 || object.height <= 0;
}

PaintRoad paintRoadFor(const shapeClass& object) {
    const PrintState& print = printState();
    PaintRoad road;
    // Printing alone is not enough: an object that is not a print copy still takes the screen road
    // while printing is on.
    road.print = print.printison && object.isprintobject;
    road.multX = print.printmultx;
    road.multY = print.printmulty;
    const drawCanvasClass* canvas = currentCanvas();
    // With no current canvas the scheme falls back to 0, and the checker outline colour follows
    // it.
    road.fieldScheme = canvas ? canvas->fieldscheme : 0;
    return road;
}

CheckerPiece checkerPieceFor(const shapeClass& object, const PaintRoad& road,
                             CheckerPiece::Body body, Color fill, double labelOffset) {
    const PreferenceValues& prefs = PreferencesModule();
    CheckerPiece piece;
    piece.body = body;
    piece.scale = road.multX;
    piece.left = object.left;
    piece.top = object.top;
    piece.width = object.width * road.multX;
    // Width, height and side all scale by multX; multY plays no part in the piece.
    piece.height = object.height * road.multX;
    piece.side = prefs.checkersize * road.multX;
    piece.rotation = object.rotatradians;
    piece.fill = fill;
    piece.outline = prefs.prefOutlineCheckers;
    piece.outlineColor = checkerOutlineColor(road.fieldScheme);
    piece.label = object.text;
    piece.labelColor = object.borderclr;
    piece.labelFont = prefs.prefFont;
    piece.labelOffset = labelOffset;
    return piece;
}

} // namespace dy
