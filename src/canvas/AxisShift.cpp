#include "canvas/AxisShift.h"

#include <initializer_list>

namespace dy {

namespace {
// 32-bit addition that wraps like the stored Int32 fields instead of overflowing.
void add(std::int32_t& field, std::int32_t d) {
    field = static_cast<std::int32_t>(static_cast<std::uint32_t>(field) +
                                      static_cast<std::uint32_t>(d));
}
} // namespace

bool axisShift(shapeClass& o, Axis axis, std::int32_t d) {
    if (d == 0) return false;
    if (axis == Axis::X) {
        for (std::int32_t* f : {&o.left, &o.x1, &o.x2, &o.c0x, &o.c1x, &o.cotx, &o.rotatex})
            add(*f, d);
        for (std::int32_t& s : o.countx)
            add(s, d);
    } else {
        for (std::int32_t* f : {&o.top, &o.y1, &o.y2, &o.c0y, &o.c1y, &o.coty, &o.rotatey})
            add(*f, d);
        for (std::int32_t& s : o.county)
            add(s, d);
    }
    return true;
}

} // namespace dy
