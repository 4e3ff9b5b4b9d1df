// Arrow and curved-line painting is not built yet; each handler is an empty hook.
#include "shapes/Arrows.h"

namespace dy {

void straightarrowClass::Event_paint(Graphics&) {}
void DOTarrowclass::Event_paint(Graphics&) {}
void CIRCLEarrowclass::Event_paint(Graphics&) {}
void rectarrowclass::Event_paint(Graphics&) {}
void curvedarrowclass::Event_paint(Graphics&) {}
void CurvedLineClass::Event_paint(Graphics&) {}
void PressureLineClass::Event_paint(Graphics&) {}

} // namespace dy
