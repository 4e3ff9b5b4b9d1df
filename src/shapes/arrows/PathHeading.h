#pragma once
// Directions along a path: the direction code of a step, the heading that turns an arrow
// head, and the angles that turn the bars of a bar arrow and the feet of a footprint trail.
// Coordinates are whole pixels with y growing downwards; headings are radians, clockwise.
#include <cstdint>

namespace dy {

// Direction code of the step A -> B: 1 up-right, 2 down-right, 3 down-left, 4 up-left,
// 5 up, 6 down, 7 right, 8 left, 0 when A = B.
std::int32_t quadrant(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb);

// Heading of a head that points along F -> T (0 points up). When F = T the angle keeps its
// value and false is answered. The rule's constants 1.57 and 3.14 stand for pi/2 and pi, so
// its headings lie up to 0.0024 off the exact angles.
bool headingRule(std::int32_t fx, std::int32_t fy, std::int32_t tx, std::int32_t ty, double& angle);

// Angle in degrees of one step (dx, dy) between two samples, as the bar arrow turns its
// bars; false (and the angle unchanged) when dx = dy = 0. Turned into a rotation by
// (270 - w) / 57.2958.
bool barStepDegrees(std::int64_t dx, std::int64_t dy, double& degrees);

// The same for the footprints of a trail, turned by (360 - w) / 57.2958. A straight up or
// down step gets the angle its slanted neighbours tend to, so upright trails show their feet
// along the trail like every other direction.
bool footStepDegrees(std::int64_t dx, std::int64_t dy, double& degrees);

// The side point 5 pixels from A at right angles to the step A -> B: right of the step on
// the screen for "righthand", left of it for "lefthand" (any case). 0 for both coordinates
// when A and B share a row or a column, or for any other side text.
double getcontrolx(const char* side, std::int32_t xa, std::int32_t ya, std::int32_t xb,
                   std::int32_t yb);
double getcontroly(const char* side, std::int32_t xa, std::int32_t ya, std::int32_t xb,
                   std::int32_t yb);

} // namespace dy
