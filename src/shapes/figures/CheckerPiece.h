#pragma once
// The checker pieces of the field players: a body (the attacker's pentagon, the
// defender's and neutral player's disc) in one colour, an optional outline and an upright
// label; the ghost piece shows through a grey mask, about half transparent.
#include "platform/Color.h"
#include "platform/Graphics.h"

#include <QString>

namespace dy {

struct CheckerPiece {
    enum class Body { Pentagon, Disc };
    Body body = Body::Disc;
    // The object's box; on a print copy already scaled to the page.
    double left = 0, top = 0, width = 0, height = 0;
    double side = 24;    // the piece's side s
    double scale = 1;    // page pixels per canvas pixel (label size and offset)
    double rotation = 0; // pentagon only, about its centre
    Color fill;
    bool outline = false;
    Color outlineColor;
    QString label;
    Color labelColor;
    QString labelFont;
    double labelOffset = 2; // baseline below the centre: half the text size plus this

    double centreX() const { return left + width / 2.0; }
    double centreY() const { return top + height / 2.0; }
};

void paintSolidChecker(Graphics& g, const CheckerPiece& piece);
void paintGhostChecker(Graphics& g, const CheckerPiece& piece);

// The label, centred on (cx, cy) with its baseline half the text size plus offset below.
void drawCheckerLabel(Graphics& g, const CheckerPiece& piece, double cx, double cy);

} // namespace dy
