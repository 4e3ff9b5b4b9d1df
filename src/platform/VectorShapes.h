#pragma once
// The vector shapes drawn with Graphics::drawObject. Every shape is built, drawn and dropped;
// small ones are drawn from stamps kept by their look (ShapeStamps.h), with the same pixels.
//
// Defaults of a new shape: origin (0, 0), rotation 0, scale 1, fill and border colour black,
// fill opacity 100, border width 1. Closed shapes (rectangle, oval, figure) start with border
// opacity 0, so they show no outline until one is asked for; a curve starts at 100, since its
// outline is all there is of it.
//
// Rendering: edges are smoothed. Opacities are percentages (clamped to 0..100). A closed
// shape's outline lies inside its width x height box for rectangles and ovals, and on the
// path for figures. A border width of 0 (or less) draws no outline. An outline of odd pixel
// width is moved by half a pixel, so a one-pixel line along whole coordinates covers exactly
// the pixels it passes through.
#include "platform/Object2D.h"
#include "platform/Picture.h"

#include <QPainterPath>
#include <array>

namespace dy {

// A rectangle of width x height centred on the origin.
class RectShape : public Object2D {
public:
    RectShape() { border = 0; }
    RectShape(double w, double h) : RectShape() {
        width = w;
        height = h;
    }
    double width = 0;
    double height = 0;
    void paint(QPainter& painter) const override;
    int stampLayers() const override { return 2; } // the inside, then the outline
    double stampRadius() const override;
    void stampKey(std::vector<double>& key) const override;
    void paintLayer(QPainter& painter, int layer) const override;

protected:
    virtual QPainterPath outline(double w, double h) const; // box of w x h centred on 0
};

// The ellipse inscribed in a width x height box centred on the origin.
class OvalShape : public RectShape {
public:
    using RectShape::RectShape;

protected:
    QPainterPath outline(double w, double h) const override;
};

// A closed figure of straight segments. Segments joined end to end form one outline; a
// segment that does not start where the last one ended begins another. Every outline is
// closed back to its first point and filled inside (non-zero winding).
class FigureShape : public Object2D {
public:
    FigureShape() { border = 0; }
    void addLine(float x1, float y1, float x2, float y2);
    const QPainterPath& path() const { return path_; }
    void paint(QPainter& painter) const override;
    int stampLayers() const override { return 2; } // the inside, then the outline
    double stampRadius() const override;
    void stampKey(std::vector<double>& key) const override;
    void paintLayer(QPainter& painter, int layer) const override;

private:
    void paintParts(QPainter& painter, bool inside, bool outline) const;
    QPainterPath path_;
};

// A curve from the origin to (x2, y2): order 0 a straight segment, 1 a quadratic curve
// through control point 0, 2 a cubic curve through control points 0 and 1. Drawn as its
// outline only (border colour, width and opacity); the fill plays no part.
class CurveShape : public Object2D {
public:
    int order = 0;
    double x2 = 0;
    double y2 = 0;
    std::array<double, 2> controlX{};
    std::array<double, 2> controlY{};
    QPainterPath path() const;
    void paint(QPainter& painter) const override;
    int stampLayers() const override { return 1; }
    double stampRadius() const override;
    void stampKey(std::vector<double>& key) const override;
    void paintLayer(QPainter& painter, int layer) const override;
};

// A picture centred on the origin, drawn through its mask. A shape without a picture
// draws nothing.
class PixmapShape : public Object2D {
public:
    PixmapShape() = default;
    explicit PixmapShape(PicturePtr picture) : picture_(std::move(picture)) {}
    const PicturePtr& picture() const { return picture_; }
    void paint(QPainter& painter) const override;
    // Only a turned or scaled picture is drawn from stamps; one merely moved is copied
    // straight (a half-pixel place rounds apart on either side of 0).
    int stampLayers() const override { return rotation != 0 || scale != 1 ? 1 : 0; }
    double stampRadius() const override;
    void stampKey(std::vector<double>& key) const override;
    void paintLayer(QPainter& painter, int layer) const override;

private:
    PicturePtr picture_;
};

} // namespace dy
