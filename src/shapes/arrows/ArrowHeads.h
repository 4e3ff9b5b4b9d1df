#pragma once
// The filled triangle at the end point P2 of eight path kinds, turned by the heading rule
// along the last stretch of the path. Each kind's triangle, vector, outline and print
// scaling are one row of a table (ArrowHeads.cpp).
#include "platform/Color.h"
#include "platform/VectorShapes.h"

namespace dy {

class Graphics;
class shapeClass;
struct PathPaintContext;

enum class HeadKind { straight, dotted, circleDotted, footprint, bar, curved, shot, dribble };

// The head triangle of a kind, unturned, at the given scale, filled as asked.
FigureShape makeArrowHead(HeadKind kind, Color fill, double fillOpacity, double scale);

// Draws the kind's head of the painted object o into g at P2. The heading of the kind's
// vector (P1 -> P2 for the straight arrow, C1 -> P2 for the others) is stored into
// workingAngle; when the two points coincide the head keeps the angle it is given.
void drawArrowHead(Graphics& g, HeadKind kind, const shapeClass& o, Color fill, double fillOpacity,
                   const PathPaintContext& ctx, double& workingAngle);

} // namespace dy
