// Box, line, polygon and text painting and the text edit dialog are not built yet; each
// handler is an empty hook.
#include "shapes/Boxes.h"

namespace dy {

void circleClass::Event_paint(Graphics&) {}
void rectClass::Event_paint(Graphics&) {}
void polygonClass::Event_paint(Graphics&) {}
void lineclass::Event_paint(Graphics&) {}
void textClass::Event_doubleClick() {}
void textClass::Event_paint(Graphics&) {}

void textClass::init() {
    if (text.isEmpty()) text = QStringLiteral("Text");
    textfont = QStringLiteral("system");
    fontsize = 12;
}

} // namespace dy
