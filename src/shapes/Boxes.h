#pragma once
// Boxes, lines and text: circle, rectangle, polygon, straight line and text box. Their
// handlers live in shapes/boxes/ (PaintBoxes.cpp, PaintPolygonLine.cpp, PaintTextBox.cpp).
#include "shapes/shapeClass.h"

namespace dy {

// Circles and rectangles: a box painted as a vector shape on screen and blended into the page
// on paper (boxes/PaintBoxes.cpp).
class turnedBoxClass : public shapeClass {
protected:
    explicit turnedBoxClass(bool ellipse) : ellipse_(ellipse) {}
    void Event_paint(Graphics& g) override;
    // Print copies: the turned box's bounds, and the print into the page.
    void getextremes(const Graphics& page);
    void sendtoprinter(Graphics& page);
    std::int32_t rtop = 0; // extremes of the rotated shape, for printing
    std::int32_t rbottom = 0;
    std::int32_t rleft = 0;
    std::int32_t rright = 0;

private:
    bool ellipse_;
};

class circleClass : public turnedBoxClass {
public:
    circleClass() : turnedBoxClass(true) {}
    std::int32_t kindCode() const override { return ObjectKind::circle; }
};

class rectClass : public turnedBoxClass {
public:
    rectClass() : turnedBoxClass(false) {}
    std::int32_t kindCode() const override { return ObjectKind::rect; }
};

// Its vertices are held in `text`: "x,y x,y ...".
class polygonClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::polygon; }

protected:
    void Event_paint(Graphics& g) override;
};

// The end point (x2, y2) is the line's grabbable corner.
class lineclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::line; }

protected:
    void Event_paint(Graphics& g) override;
};

class textClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::text; }
    // "Text" when empty, font "system", size 12; the pen size stays 0.
    void init() override;

protected:
    void Event_doubleClick() override;
    void Event_paint(Graphics& g) override;
};

} // namespace dy
