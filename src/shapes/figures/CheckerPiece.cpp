#include "shapes/figures/CheckerPiece.h"

#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "platform/VectorShapes.h"
#include "shapes/figures/FigureRules.h"

#include <cmath>

namespace dy {

namespace {

// The attacker's pentagon: a square of side 2h whose upper half is a triangle pointing up,
// its origin at the square's centre.
FigureShape pentagon(const CheckerPiece& piece, Color fill, bool outline, Color outlineColor) {
    const float h = float(piece.side / 2.0);
    FigureShape shape;
    shape.addLine(-h, h, -h, 0);
    shape.addLine(-h, 0, 0, -h);
    shape.addLine(0, -h, h, 0);
    shape.addLine(h, 0, h, h);
    shape.addLine(h, h, -h, h);
    shape.rotation = piece.rotation;
    shape.fillColor = fill;
    shape.fill = 100;
    shape.border = outline ? 100 : 0;
    shape.borderColor = outlineColor;
    return shape;
}

// The body in the piece's colour with its centre at (cx, cy); the disc's box starts at
// (cx - s/2, cy - s/2).
void drawBody(Graphics& g, const CheckerPiece& piece, Color fill, double cx, double cy,
              bool outline, Color outlineColor) {
    const int s = toInt32(piece.side);
    if (piece.body == CheckerPiece::Body::Pentagon) {
        g.setForeColor(fill);
        g.drawObject(pentagon(piece, fill, outline, outlineColor), cx, cy);
        return;
    }
    const int x = toInt32(cx - piece.side / 2.0), y = toInt32(cy - piece.side / 2.0);
    g.setForeColor(fill);
    g.fillOval(x, y, s, s);
    if (outline) {
        g.setForeColor(outlineColor);
        g.drawOval(x, y, s, s);
    }
}

} // namespace

void drawCheckerLabel(Graphics& g, const CheckerPiece& piece, double cx, double cy) {
    g.setTextFont(piece.labelFont);
    g.setTextSize(kCheckerLabelSize * piece.scale);
    g.setForeColor(piece.labelColor);
    const int w = g.stringWidth(piece.label);
    const double size = g.textSize();
    g.drawString(piece.label, toInt32(cx - w / 2.0),
                 toInt32(cy + size / 2.0 + piece.labelOffset * piece.scale));
}

void paintSolidChecker(Graphics& g, const CheckerPiece& piece) {
    if (piece.side <= 0) return;
    if (piece.body == CheckerPiece::Body::Pentagon)
        drawBody(g, piece, piece.fill, piece.centreX(), piece.centreY(), piece.outline,
                 piece.outlineColor);
    else // the disc starts at the box's corner
        drawBody(g, piece, piece.fill, piece.left + piece.side / 2.0, piece.top + piece.side / 2.0,
                 piece.outline, piece.outlineColor);
    drawCheckerLabel(g, piece, piece.centreX(), piece.centreY());
}

void paintGhostChecker(Graphics& g, const CheckerPiece& piece) {
    if (piece.side <= 0) return;
    const bool pentagonBody = piece.body == CheckerPiece::Body::Pentagon;
    // The pentagon's picture is its diagonal across, so that it fits at every rotation.
    const int side =
        pentagonBody ? toInt32(std::sqrt(2.0 * piece.side * piece.side)) : toInt32(piece.side);
    if (side <= 0) return;
    const double mid = side / 2.0;

    // The disc's outline lies solid under the translucent piece; the pentagon's outline is
    // part of it.
    if (!pentagonBody && piece.outline) {
        g.setForeColor(piece.outlineColor);
        g.drawOval(toInt32(piece.left), toInt32(piece.top), side, side);
    }

    Picture colour(side, side);
    drawBody(colour.graphics(), piece, piece.fill, mid, mid, pentagonBody && piece.outline,
             piece.outlineColor);
    drawCheckerLabel(colour.graphics(), piece, mid, mid);

    auto mask = Picture::create(side, side);
    drawBody(mask->graphics(), piece, kCheckerGhostMaskColor, mid, mid,
             pentagonBody && piece.outline, kCheckerGhostMaskColor);
    colour.setMask(mask);

    if (pentagonBody)
        g.drawPicture(&colour, toInt32(piece.centreX() - mid), toInt32(piece.centreY() - mid));
    else
        g.drawPicture(&colour, toInt32(piece.left), toInt32(piece.top));
}

} // namespace dy
