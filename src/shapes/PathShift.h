#pragma once
// Moving a path object's cached samples with the object.
#include "shapes/shapeClass.h"

#include <cstdint>

namespace dy {

// Moves the samples and the middle sample of an object whose points were just moved by
// (dx, dy), so that they are what sampling it afresh at its new place gives. A curve's walk
// takes its first sample at the canvas origin (painters skip it): that sample stays. Near
// the origin, where a move can decide whether the walk starts there or samples at all, and
// where a sample lies or would lie on or beyond the left or top edge (samples are
// truncated towards zero), the samples are dropped and the next paint takes them again.
void shiftPathSamples(shapeClass& o, std::int32_t dx, std::int32_t dy);

} // namespace dy
