// The text box's own init. The handlers of the boxes, lines and text live in
// shapes/boxes/ (PaintBoxes.cpp, PaintPolygonLine.cpp, PaintTextBox.cpp).
#include "shapes/Boxes.h"

namespace dy {

void textClass::init() {
    if (text.isEmpty()) text = QStringLiteral("Text");
    textfont = QStringLiteral("system");
    fontsize = 12;
}

} // namespace dy
