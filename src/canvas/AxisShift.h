#pragma once
// Moving drawing objects along one axis: what alignment and distribution move, and how far
// any move may take an object.
#include "shapes/Groupclass.h"
#include "shapes/shapeClass.h"

#include <cstdint>

namespace dy {

enum class Axis { X, Y };

// The part of a move by d along an axis that keeps every position the move changes (box
// edge, end points, control points, target point, rotation centre) within the limit the
// document reader applies: an object stops at the edge of that area, so that what the
// program writes reads back as it is. Positions already beyond it may only come back.
std::int32_t keptMove(const shapeClass& o, Axis axis, std::int32_t d);
std::int32_t keptMove(const Groupclass& g, Axis axis, std::int32_t d);

class drawCanvasClass;
// The part of a move by d that the whole unlocked selection (objects and groups) can make
// together: what a drag or a nudge moves it by.
std::int32_t keptSelectionMove(const drawCanvasClass& canvas, Axis axis, std::int32_t d);

// A position made by the program (such as a turned box's rotation centre), brought within
// that limit.
std::int32_t keptPosition(std::int64_t v);

// Adds d, as far as keptMove allows, to the object's box edge, end points, control points,
// target point, rotation centre and sampled points along one axis (as shiftPathSamples
// moves them); nothing else changes. Answers whether the object moved.
bool axisShift(shapeClass& o, Axis axis, std::int32_t d);

} // namespace dy
