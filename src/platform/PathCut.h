#pragma once
// Filling a path of straight edges that reaches far beyond the raster device: the parts
// that cannot reach the device are cut away first, so that long edges cost what shows.
#include <QBrush>
#include <QPainterPath>

class QPainter;

namespace dy {

// Fills `path` (straight edges only) with a solid brush as QPainter::fillPath does, with the
// same pixels. Every edge is cut only at points of the raster engine's own 1/64-pixel grid
// that lie exactly on it, and the parts cut away are closed outside the device, so the
// coverage the engine works out for every device pixel stays the same. False when the path
// stays near the device or the painter is not a plain raster one; the caller then fills it
// itself.
bool fillCutToDevice(QPainter& p, const QPainterPath& path, const QBrush& brush);

} // namespace dy
