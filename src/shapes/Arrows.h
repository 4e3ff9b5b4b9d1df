#pragma once
// Arrows and curved lines: straight, dotted, circle-dotted, bar and curved arrows, the
// curved line and the pressure line. Their paint handlers are in shapes/arrows/.
#include "shapes/shapeClass.h"

namespace dy {

class straightarrowClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::straightArrow; }

protected:
    void Event_paint(Graphics& g) override;
};

class DOTarrowclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::dotArrow; }

protected:
    void Event_paint(Graphics& g) override;
};

// Walks its curve itself; it does not use generatepoints.
class CIRCLEarrowclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::circleArrow; }

protected:
    void Event_paint(Graphics& g) override;
};

class rectarrowclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::rectArrow; }

protected:
    void Event_paint(Graphics& g) override;
};

class curvedarrowclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::curvedArrow; }

protected:
    void Event_paint(Graphics& g) override;
};

class CurvedLineClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::curvedLine; }

protected:
    void Event_paint(Graphics& g) override;
};

class PressureLineClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::pressureLine; }

protected:
    void Event_paint(Graphics& g) override;
};

} // namespace dy
