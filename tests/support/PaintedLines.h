#pragma once
// How many lines a text label paints: on the screen, or as the print copy the page is made
// of at 4 times the size (300 dpi).
#include "canvas/PageComposition.h"
#include "canvas/PrintState.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "shapes/shapeClass.h"

#include <algorithm>

namespace dy::test {

inline int paintedLines(shapeClass& label, bool print) {
    ShapePtr copy;
    const PrintState kept = printState();
    if (print) {
        copy = makePrintCopy(label);
        printState().printison = true;
        printState().printmultx = 4;
        printState().printmulty = 4;
    }
    shapeClass& painted = print ? *copy : label;
    Picture page(64, 64);
    painted.draw(page.graphics());
    printState() = kept;
    return painted.height / std::max(1, page.graphics().textHeight());
}

} // namespace dy::test
