// Movement-line painting is not built yet; each handler is an empty hook.
#include "shapes/MovementLines.h"

namespace dy {

void footprintclass::Event_paint(Graphics&) {}
void shotClass::Event_paint(Graphics&) {}
void dribbleClass::Event_paint(Graphics&) {}

} // namespace dy
