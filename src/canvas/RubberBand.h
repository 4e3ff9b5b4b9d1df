#pragma once
// How the rubber band judges an object: path objects and straight arrows by their middle
// point, box shapes by their box centre (both with a margin), figures and text boxes by
// their corners; polygons and plain objects are not judged. Every comparison is strict.
#include "shapes/shapeClass.h"

#include <cstdint>

namespace dy {

inline constexpr int kBandMargin = 21;

struct BandRect {
    std::int64_t left, top, right, bottom;
};

// The band between its fixed corner and the mouse, whichever way the mouse went.
BandRect bandBetween(std::int32_t fx, std::int32_t fy, std::int32_t x, std::int32_t y);

enum class BandRow { Path, Box, Picture, NotJudged };
BandRow bandRow(const shapeClass& o);

// Whether the object lies inside the band by its row (false for NotJudged).
bool insideBand(const shapeClass& o, const BandRect& band, BandRow row);

} // namespace dy
