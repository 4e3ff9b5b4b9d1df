#pragma once
// Path objects for the arrow and movement-line tests: made by the factory like the canvas
// makes them, print copies made like printing makes them, and drawn pictures for the
// footprints and the shot ball.
#include "canvas/ObjectFactory.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "shapes/arrows/PathPaint.h"
#include "shapes/shapeClass.h"

#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <optional>

namespace dy::test {

// A path object of a kind from P1 to P2 with the factory's defaults (control points at the
// thirds) or the control points given.
inline ShapePtr makePath(std::int32_t kind, QPoint p1, QPoint p2, Color colour = Color(0x000000),
                         std::optional<QPoint> c0 = {}, std::optional<QPoint> c1 = {}) {
    FactoryInputs in;
    in.firstdownx = p1.x();
    in.firstdowny = p1.y();
    in.secdownx = p2.x();
    in.secdowny = p2.y();
    in.windowFill = colour;
    in.windowBorder = colour;
    const int l = std::min(p1.x(), p2.x()), t = std::min(p1.y(), p2.y());
    ShapePtr o = makeObject(kind, l, t, std::abs(p2.x() - p1.x()), std::abs(p2.y() - p1.y()), in);
    if (c0) {
        o->c0x = c0->x();
        o->c0y = c0->y();
    }
    if (c1) {
        o->c1x = c1->x();
        o->c1y = c1->y();
    }
    return o;
}

// A print copy at scale m: points in page pixels, no samples, end gap and interval scaled.
inline ShapePtr printCopyOf(const shapeClass& s, double m) {
    ShapePtr c = createObjectOfKind(s.kindCode());
    c->init();
    const auto sc = [m](std::int32_t v) { return toInt32(v * m); };
    c->left = sc(s.left);
    c->top = sc(s.top);
    c->width = sc(s.width);
    c->height = sc(s.height);
    c->x1 = sc(s.x1);
    c->y1 = sc(s.y1);
    c->x2 = sc(s.x2);
    c->y2 = sc(s.y2);
    c->c0x = sc(s.c0x);
    c->c0y = sc(s.c0y);
    c->c1x = sc(s.c1x);
    c->c1y = sc(s.c1y);
    c->fillclr = s.fillclr;
    c->fillop = s.fillop;
    c->borderclr = s.borderclr;
    c->borderop = s.borderop;
    c->borderwdth = s.borderwdth;
    c->parametric = s.parametric;
    c->endgap = sc(s.endgap);
    c->interval = sc(s.interval);
    c->isprintobject = true;
    return c;
}

inline PathPaintContext printing(double m) {
    return PathPaintContext{true, m, m, std::nullopt};
}

// Sets the samples of an object.
inline void setSamples(shapeClass& o, std::initializer_list<QPoint> points) {
    o.countx.clear();
    o.county.clear();
    for (const QPoint& p : points) {
        o.countx.append(p.x());
        o.county.append(p.y());
    }
}

// A footprint pointing up: a sole and, at the top, toes; w x h, with a mask that shows
// only the foot.
inline PicturePtr drawnFootprint(int w, int h, Color colour) {
    auto pic = Picture::create(w, h);
    auto mask = Picture::create(w, h);
    QPainterPath foot;
    foot.addEllipse(QRectF(w * 0.15, h * 0.25, w * 0.7, h * 0.7)); // sole
    foot.addEllipse(QRectF(w * 0.2, 0, w * 0.6, h * 0.3));         // toes, at the top
    pic->graphics().withPainter([&](QPainter& p) { p.fillPath(foot, colour.toQColor()); });
    mask->mutableImage().fill(Qt::white);
    mask->graphics().withPainter([&](QPainter& p) { p.fillPath(foot, Qt::black); });
    pic->setMask(mask);
    return pic;
}

// A ball of diameter d: a disc in colour, its mask black inside the disc.
inline PicturePtr drawnBall(int d, Color colour, PicturePtr* maskOut = nullptr) {
    auto pic = Picture::create(d, d);
    auto mask = Picture::create(d, d);
    pic->graphics().withPainter([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(colour.toQColor());
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(0, 0, d, d));
    });
    mask->graphics().withPainter([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(0, 0, d, d));
    });
    pic->setMask(mask);
    if (maskOut) *maskOut = mask;
    return pic;
}

// Footprints of ten steps and the two ball sets, made once.
class DrawnPathPictures : public PathPictureSource {
public:
    DrawnPathPictures() {
        for (int i = 0; i < 10; ++i) {
            const int v = 200 - 20 * i; // darker with the step
            feet[i] = drawnFootprint(24, 44, Color(v, v, v));
        }
        screenBall = drawnBall(8, Color(0x202020), &screenMask);
        printBall = drawnBall(32, Color(0x202020), &printMask);
    }
    PicturePtr footprint(std::int32_t step) override {
        ++footprintCalls;
        return step >= 10 && step <= 100 ? feet[step / 10 - 1] : nullptr;
    }
    PicturePtr shotBall(bool print) override { return print ? printBall : screenBall; }
    PicturePtr shotBallMask(bool print) override { return print ? printMask : screenMask; }

    PicturePtr feet[10];
    PicturePtr screenBall, screenMask, printBall, printMask;
    int footprintCalls = 0;
};

} // namespace dy::test
