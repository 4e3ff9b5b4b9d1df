#pragma once
// What the curved arrow, the curved line and the pressure line share: sampling the path for
// its hover target, and the cubic stroke from P1 to P2.
#include "platform/Numbers.h"
#include "platform/VectorShapes.h"

namespace dy {

class Graphics;
class shapeClass;
struct PathPaintContext;

// Samples the path (end gap 5, interval 5) when it has no samples yet.
void sampleCurveOnce(shapeClass& o);

// The stroke width of a path of the given screen width: scaled on a print copy.
double curveStrokeWidth(const shapeClass& o, const PathPaintContext& ctx, double width);

// Draws the cubic P1, C0, C1, P2 in the object's fill colour at its fill opacity. A curve
// reaching far beyond the surface is drawn from the imprint of what shows of it, kept on the
// object until curve, style or surface change.
void drawCurveStroke(shapeClass& o, Graphics& g, const PathPaintContext& ctx, double strokeWidth);

} // namespace dy
