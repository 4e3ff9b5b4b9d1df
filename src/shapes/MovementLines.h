#pragma once
// Movement lines: footprint trails, shot lines and dribble lines. Their paint handlers are
// in shapes/arrows/.
#include "platform/Picture.h"
#include "shapes/shapeClass.h"

namespace dy {

class footprintclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::footprint; }
    void setfeet();               // both feet: the picture of the opacity step
    std::int32_t dimness() const; // opacity step of fillop: 10 .. 100, 0 above 100

protected:
    void Event_paint(Graphics& g) override;
    PicturePtr lfoot; // the two footprint pictures in use
    PicturePtr rfoot;
};

class shotClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::shot; }

protected:
    void Event_paint(Graphics& g) override;
};

class dribbleClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::dribble; }

protected:
    void Event_paint(Graphics& g) override;
};

} // namespace dy
