#pragma once
// Filling a path of straight edges on an image of 32-bit pixels with the raster engine's own
// smoothed coverage, worked out here only where it falls on the image: an edge costs the rows
// and pixels of the image it crosses, however far it reaches and however many edges cross
// one another.
#include <QColor>
#include <QPainterPath>

class QPainter;

namespace dy {

// Fills `path` (straight edges only) with `colour` as QPainter::fillPath does with the
// painter's antialiasing on, with the same pixels: the engine's coverage of every pixel (its
// 1/256-pixel cells, the x of each edge at every row and column border rounded down as the
// engine rounds it, its fill rules) and its source-over blend of each coverage. False, and
// nothing painted, when the painter is not a plain raster one on an RGB32 or premultiplied
// ARGB32 image (an opacity, a composition mode other than source-over, a transform beyond a
// shift, a clip other than a region of whole pixels), when the path holds a curve or reaches
// beyond 2^34 pixels; the caller then fills it itself. Under a clip only the rows and columns
// of its bounds are worked out.
bool fillStraightPath(QPainter& p, const QPainterPath& path, const QColor& colour);

} // namespace dy
