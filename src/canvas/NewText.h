#pragma once
// The style a new text box is made with, wherever it comes from (the palette's text button,
// a roster or value-list label, dropped text): the preferred font (set in Preferences or
// the font chooser), the text panel's size and its bold, italic and underline. A new box is
// measured in the very font it is drawn in, so a label measured to fit on one line stays on
// one line.
#include "canvas/CanvasHost.h"

#include <QString>
#include <cstdint>

namespace dy {

class Graphics;
class shapeClass;

struct NewTextStyle {
    QString font;          // the text font the box is drawn in
    std::int32_t size = 0; // pixels
    TextToggles toggles;
};

// The preferred font ("system" while none is set) at the size, with the toggles.
NewTextStyle newTextStyle(std::int32_t size, TextToggles toggles);

// Sets the graphics' font, size, bold, italic and underline to the style, to measure in.
void measureIn(Graphics& g, const NewTextStyle& style);

// The width of a new label that holds the text on its own lines: its widest line as the
// graphics measure it in the style (measureIn), plus the margin, and wider where the box's
// layout would still break a line (a slanted last glyph reaching past its advance).
std::int32_t newLabelWidth(Graphics& g, const NewTextStyle& style, const QString& text,
                           std::int32_t margin);

// Gives a new text box the style: its text font (also the font it carries), size and
// toggles.
void giveTextStyle(shapeClass& box, const NewTextStyle& style);

} // namespace dy
