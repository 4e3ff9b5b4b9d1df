#pragma once
// Where a marker list drops its next marker: on a place no marker of any list covers, inside
// the canvas, so every marker the badge numbers can be seen and printed.
#include <QPoint>
#include <cstdint>

namespace dy {

class drawCanvasClass;

// The top-left corner of the 16-pixel marker that list k (1-based) drops when its count is
// c, given the markers (object kind 17, of any list) on `canvas`.
//
// List k's home column is x = 20k - 5 for k up to 30 (the last column inside the canvas):
// its markers numbered 1 to 25 go down it from y 300, 20 pixels apart (the 25th at y 780,
// reaching 5 pixels below the canvas), and numbers 0 down to -14 go up it from y 280. A
// marker takes its home place when no marker on the canvas overlaps it there.
//
// Any other marker (its home place covered, a number past those, a list past the 30th)
// takes the first free slot. The slots are the 16-pixel places of the home grid that lie
// inside the canvas, x = 20j - 5 (j 1 to 30), y = 20i (y 0 to 760), taken column by column
// from the left: first each column's rows from y 300 down, then each column's rows above
// y 300 from the top. A slot is free when no marker on the canvas overlaps it. With no free
// slot left, the marker goes on the first slot (15, 300), over what lies there.
QPoint newMarkerPlace(const drawCanvasClass& canvas, std::int32_t k, std::int32_t c);

} // namespace dy
