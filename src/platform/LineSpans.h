#pragma once
// The pixels of a line drawn with a rectangular pen, as rectangles: the path from one end to
// the other (both included) is Bresenham's, the pen's top-left corner follows every point.
#include <QRect>
#include <vector>

namespace dy {

// The rectangles that a pen of pw x ph pixels (each at least 1) covers along the line from
// (x1, y1) to (x2, y2), within a surface of width x height pixels: one span per row of
// pixels, rows of equal span joined. Only the part of the path whose pen reaches the surface
// is walked, so a line far off the surface costs nothing.
std::vector<QRect> lineSpans(int x1, int y1, int x2, int y2, int pw, int ph, int width, int height);

} // namespace dy
