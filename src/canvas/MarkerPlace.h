#pragma once
// Where a marker list drops its next marker: always inside the canvas, so every marker
// the badge numbers can be seen and printed.
#include <QPoint>
#include <cstdint>

namespace dy {

// The top-left corner of the 16-pixel marker that list k (1-based) of `lists` drops when
// its count is c. List k's markers go down its column at x = 20k - 5 from y = 300, 20
// pixels apart: 25 of them, the 25th at y 780. Further markers start further columns, 24 to
// a column (all inside the canvas), each one block of `lists` columns to the right of the
// last, so the lists' columns take turns and never meet. Columns past the canvas's right
// edge wrap around to the left. Counts below 0 go up the column while they stay on the
// canvas (number 0 at y 280), then on into further columns as well.
QPoint newMarkerPlace(std::int32_t k, std::int32_t lists, std::int32_t c);

} // namespace dy
