// Alignment, distribution and stacking order: not yet built, each does nothing.
#include "canvas/drawCanvasClass.h"

namespace dy {

void drawCanvasClass::alignlefts() {}
void drawCanvasClass::alignrights() {}
void drawCanvasClass::aligntops() {}
void drawCanvasClass::alignbottoms() {}

void drawCanvasClass::alignvertctr() {}
void drawCanvasClass::alignhzctr() {}

void drawCanvasClass::distributehz() {}
void drawCanvasClass::distributevert() {}

void drawCanvasClass::sendtoback() {}
void drawCanvasClass::sendbackward() {}

void drawCanvasClass::sendforward() {}
void drawCanvasClass::sendtofront() {}

} // namespace dy
