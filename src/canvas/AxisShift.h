#pragma once
// Moving one drawing object along one axis: what alignment and distribution move.
#include "shapes/shapeClass.h"

#include <cstdint>

namespace dy {

enum class Axis { X, Y };

// Adds d to the object's box edge, end points, control points, target point, rotation
// centre and sampled points along one axis (as shiftPathSamples moves them); nothing else
// changes. Answers whether the object moved (d is not 0).
bool axisShift(shapeClass& o, Axis axis, std::int32_t d);

} // namespace dy
