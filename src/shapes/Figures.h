#pragma once
// Player and equipment figures: defender, attacker, ball, goalkeeper, cone, flag, marker
// and neutral player. Their painting and double-click answers are not built yet: the
// handlers in Figures.cpp are empty.
#include "platform/Picture.h"
#include "shapes/shapeClass.h"

namespace dy {

class defendClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::defender; }
    PicturePtr image;       // picture of the figure
    PicturePtr defendghost; // its ghost variant

protected:
    void Event_paint(Graphics& g) override;
    void Event_doubleClick() override;
};

class Attackclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::attacker; }
    PicturePtr image;

protected:
    void Event_paint(Graphics& g) override;
    void Event_doubleClick() override;
};

class ballclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::ball; }
    PicturePtr image;

protected:
    void Event_doubleClick() override;
    void Event_paint(Graphics& g) override;
};

class Goalieclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::goalie; }

protected:
    void Event_paint(Graphics& g) override;
};

class Coneclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::cone; }

protected:
    void Event_paint(Graphics& g) override;
};

class Flagclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::flag; }

protected:
    void Event_paint(Graphics& g) override;
};

class Markerclass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::marker; }

protected:
    void Event_doubleClick() override;
    void Event_paint(Graphics& g) override;
};

class neutralClass : public shapeClass {
public:
    std::int32_t kindCode() const override { return ObjectKind::neutral; }

protected:
    void Event_paint(Graphics& g) override;
    void Event_doubleClick() override;
};

} // namespace dy
