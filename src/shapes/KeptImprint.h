#pragma once
// Objects whose figure reaches far beyond what shows of the surface (long curves, polygons
// with far-off vertices) draw it from an imprint kept in their paint cache.
#include <QSize>
#include <cstdint>

namespace dy {

class shapeClass;
class ShapeImprint;

// Whether a figure of this extent spans more than four times the part of the surface seen.
bool reachesFarBeyond(std::int64_t width, std::int64_t height, const QSize& seen);

// The imprint kept on the object, made (empty) when its paint cache holds another kind or
// none.
ShapeImprint& keptImprint(shapeClass& o);

} // namespace dy
