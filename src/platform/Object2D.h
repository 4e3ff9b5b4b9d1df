#pragma once
// Base of the two-dimensional vector shapes (oval, rectangle, curve, figure, picture
// shapes). A shape is drawn by Graphics::drawObject with its origin at a given point.
#include "platform/Color.h"

class QPainter;

namespace dy {

class Object2D {
public:
    virtual ~Object2D() = default;

    double x = 0;        // offset of the shape's origin
    double y = 0;
    double rotation = 0; // radians, about the origin
    Color borderColor;
    Color fillColor;
    double border = 100; // border opacity, percent
    double fill = 100;   // fill opacity, percent
    double borderWidth = 1;

    // Paints the shape with the painter's origin already at the shape's origin.
    virtual void paint(QPainter& painter) const = 0;
};

} // namespace dy
