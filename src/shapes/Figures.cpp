// Figure painting and label editing are not built yet; each handler is an empty hook.
#include "shapes/Figures.h"

namespace dy {

void defendClass::Event_paint(Graphics&) {}
void defendClass::Event_doubleClick() {}
void Attackclass::Event_paint(Graphics&) {}
void Attackclass::Event_doubleClick() {}
void ballclass::Event_doubleClick() {}
void ballclass::Event_paint(Graphics&) {}
void Goalieclass::Event_paint(Graphics&) {}
void Coneclass::Event_paint(Graphics&) {}
void Flagclass::Event_paint(Graphics&) {}
void Markerclass::Event_doubleClick() {}
void Markerclass::Event_paint(Graphics&) {}
void neutralClass::Event_paint(Graphics&) {}
void neutralClass::Event_doubleClick() {}

} // namespace dy
