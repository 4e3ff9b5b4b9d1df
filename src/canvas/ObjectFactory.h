#pragma once
// The object factory in two parts. The pure part makes an object of a kind code with its
// box, end points and per-kind defaults from the inputs it is given; the document reader,
// the undo restore and every non-interactive caller use it. The interactive part adds the
// effects of the keys held at that moment (Shift: ghost; Control: a ball becomes a bunch of
// balls); only the palette and the drawing tools use it.
#include "platform/Color.h"
#include "shapes/shapeClass.h"

#include <cstdint>

namespace dy {

// Everything the factory reads besides the kind and the box.
struct FactoryInputs {
    std::int32_t firstdownx = 0; // the canvas's click points, copied to x1, y1, x2, y2
    std::int32_t firstdowny = 0;
    std::int32_t secdownx = 0;
    std::int32_t secdowny = 0;
    Color windowBorder; // Window1.bordercolor: path objects
    Color windowFill;   // Window1.fillcolor: paths, straight arrows, neutral players
    Color wellBorder;   // the border colour well: circles, rectangles, lines, text boxes
    Color wellFill;     // the fill colour well
};

// A new object of the kind's class (a plain shapeClass for any code outside 0..22), not
// yet initialised.
ShapePtr createObjectOfKind(std::int32_t kind);

// The pure factory: creates, runs init, sets the box unchanged, the end points from the
// click points and the per-kind defaults.
ShapePtr makeObject(std::int32_t kind, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height, const FactoryInputs& in);

// The key effects: Shift makes any object a ghost; Control makes a ball a 29 by 16 bunch.
void applyKeyEffects(shapeClass& object, bool shift, bool control);

} // namespace dy
