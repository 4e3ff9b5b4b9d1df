#pragma once
// Base of the two-dimensional vector shapes (oval, rectangle, curve, figure, picture
// shapes, VectorShapes.h). A shape is drawn by Graphics::drawObject(shape, x, y): its origin
// lands on (x + this->x, y + this->y), and it is scaled and turned about that origin, a
// positive rotation turning clockwise on the screen (y grows downwards).
#include "platform/Color.h"

#include <vector>

class QPainter;

namespace dy {

class Object2D {
public:
    virtual ~Object2D() = default;

    double x = 0; // offset of the shape's origin
    double y = 0;
    double rotation = 0; // radians, about the origin, clockwise on the screen
    double scale = 1;    // factor, about the origin
    Color borderColor;   // black
    Color fillColor;     // black
    double border = 100; // border opacity, percent (0 draws no outline)
    double fill = 100;   // fill opacity, percent (0 leaves the inside empty)
    double borderWidth = 1;

    // Paints the shape in its own coordinates: the painter's origin already sits on the
    // shape's origin, turned and scaled. Shapes that have no look of their own (drawing
    // objects that only share the base) paint nothing.
    virtual void paint(QPainter& painter) const { (void)painter; }

    // Drawing from stamps (ShapeStamps.h). A shape that paints as stampLayers() layers, each
    // one fill, all within stampRadius() of its origin (in its own units), can be drawn from
    // stamps; stampKey() appends what else of its own changes its look. The base never is.
    virtual int stampLayers() const { return 0; }
    virtual double stampRadius() const { return 0; }
    virtual void stampKey(std::vector<double>& key) const { (void)key; }
    virtual void paintLayer(QPainter& painter, int layer) const {
        (void)painter;
        (void)layer;
    }
};

} // namespace dy
