// Placeholder until the canvas mouse handling lands: the rubber band shows no targets yet.
#include "canvas/drawCanvasClass.h"

namespace dy {

void drawCanvasClass::drawtargets(std::int32_t, std::int32_t) {}

} // namespace dy
