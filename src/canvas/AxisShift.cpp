#include "canvas/AxisShift.h"

#include "platform/Numbers.h"
#include "shapes/PathShift.h"

#include <initializer_list>

namespace dy {

bool axisShift(shapeClass& o, Axis axis, std::int32_t d) {
    if (d == 0) return false;
    if (axis == Axis::X) {
        for (std::int32_t* f : {&o.left, &o.x1, &o.x2, &o.c0x, &o.c1x, &o.rotatex})
            *f = wrappingAdd(*f, d);
        shiftPathSamples(o, d, 0);
    } else {
        for (std::int32_t* f : {&o.top, &o.y1, &o.y2, &o.c0y, &o.c1y, &o.rotatey})
            *f = wrappingAdd(*f, d);
        shiftPathSamples(o, 0, d);
    }
    return true;
}

} // namespace dy
