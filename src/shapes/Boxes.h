#pragma once
// Boxes, lines and text: circle, rectangle, polygon, straight line and text box. Their
// painting and the text box's edit dialog are not built yet: the handlers in Boxes.cpp
// are empty. The text box's own init is built.
#include "shapes/shapeClass.h"

namespace dy {

class circleClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::circle; }

protected:
    void Event_paint(Graphics& g) override;
    std::int32_t rtop = 0; // extremes of the rotated shape, for printing
    std::int32_t rbottom = 0;
    std::int32_t rleft = 0;
    std::int32_t rright = 0;
};

class rectClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::rect; }

protected:
    void Event_paint(Graphics& g) override;
    std::int32_t rtop = 0;
    std::int32_t rbottom = 0;
    std::int32_t rleft = 0;
    std::int32_t rright = 0;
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
