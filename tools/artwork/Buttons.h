#pragma once
// Button faces shared by the palette and the panels: at rest, pressed and armed (on).
#include "Art.h"

namespace art {

enum class Look { Up, Down, Armed };

// Paints the face of a button filling r; returns the offset for its icon (pressed
// buttons move their icon one pixel down and right).
QPointF buttonFace(QPainter& p, const QRectF& r, Look look, double radius = 4);

// The colour of an icon on a face of this look.
QColor iconInk(Look look);

} // namespace art
