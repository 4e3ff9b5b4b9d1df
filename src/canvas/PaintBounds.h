#pragma once
// Where a canvas object can put pixels: a rectangle that holds everything its paint draws
// on the screen (figure, outline, heads, handles, target), so that an object wholly off the
// surface can be skipped.
#include <QRect>
#include <optional>

namespace dy {

class shapeClass;

// No value when the object's reach is not known cheaply (polygons, text boxes, selected
// grouped objects, whose handles follow the group): such objects are always painted.
std::optional<QRect> screenPaintBounds(const shapeClass& object);

// True when the object can put no pixel on a surface of this size.
bool whollyOffSurface(const shapeClass& object, int surfaceWidth, int surfaceHeight);

} // namespace dy
