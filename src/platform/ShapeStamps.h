#pragma once
// Small vector shapes drawn again and again (the dots of a dotted line, rings, heads) are
// rasterised once per look into transparent stamps, one per layer, and copied. Copying a
// layer's stamp with source-over gives the pixels that filling the layer in place gives:
// the coverage is the same and so is the blend's rounding. Shapes opt in through
// Object2D's stamp members.
class QPainter;

namespace dy {

class Object2D;

// Draws `shape` as paintObject would with its origin at (x + shape.x, y + shape.y) on the
// painter, from stamps. False when the painter or the shape does not allow it (not a
// raster painter, a clip, an opacity, a transform beyond a whole-pixel shift, a shape too
// big or not stampable); the caller then paints it in place.
bool drawStamped(QPainter& p, const Object2D& shape, double x, double y);

} // namespace dy
