#pragma once
// The eight rotate cursors by where the pointer stands around a box, and the angle of a
// point around a centre.
#include "assets/Cursors.h"
#include "shapes/shapeClass.h"

#include <cstdint>

namespace dy {

// sideX, sideY: -1 before the box's first edge, 1 beyond its second, 0 strictly between
// (a point on an edge line matches no region).
struct RotateRegion {
    int sideX;
    int sideY;
    CursorPtr (*cursor)();
};

// In the order they are tested.
inline constexpr RotateRegion kRotateRegions[] = {
    {-1, -1, RotateUL}, {-1, 0, RotateLEFT}, {-1, 1, RotateLL}, {0, 1, RotateBOTTOM},
    {1, 1, RotateLR},   {1, 0, RotateRIGHT}, {1, -1, RotateUR}, {0, -1, RotateTOP},
};

// The region of (x, y) around the object's box, or null (inside the box or on an edge line).
const RotateRegion* rotateRegionAt(const shapeClass& o, std::int32_t x, std::int32_t y);

// The angle of (px, py) around (cx, cy) in radians, clockwise from straight up, with the
// program's own quarter turns (1.57, 3.14, 4.71); the centre itself and straight up are 0.
double pointerAngle(std::int32_t px, std::int32_t py, std::int32_t cx, std::int32_t cy);

} // namespace dy
