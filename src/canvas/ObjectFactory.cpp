/*
 * Turns a kind code into a new shape. A table of makers picks the class, makeObject runs init and
 * then overwrites the box, end points and per-kind defaults from a FactoryInputs snapshot, and
 * applyKeyEffects adds the held keys' effects afterwards. The canvas methods build that snapshot
 * from the click points and the host's colours, call the factory and append the result to
 * objectList. adjustObject resizes the current object by handle steps; text boxes change their
 * wrap width instead of their box.
 */
#include "canvas/ObjectFactory.h"

#include "canvas/DocumentLayout.h"
#include "canvas/drawCanvasClass.h"
#include "platform/Failures.h"
#include "platform/Input.h"
#include "platform/Numbers.h"
#include "shapes/Arrows.h"
#include "shapes/Boxes.h"
#include "shapes/Figures.h"
#include "shapes/MovementLines.h"

#include <cstdint>

namespace dy {

namespace {

template <typename T> ShapePtr make() {
    return std::make_shared<T>();
}

// Indexed by kind code.
using Maker = ShapePtr (*)();
// Entry k makes the class for kind code k, so the order must follow the codes; the static_assert
// fails the build if the count differs from ObjectKind::last + 1.
constexpr Maker kMakers[] = {
    make<circleClass>,      make<rectClass>,    make<straightarrowClass>, make<polygonClass>,
    make<defendClass>,      make<textClass>,    make<DOTarrowclass>,      make<Attackclass>,
    make<ballclass>,        make<lineclass>,    make<CIRCLEarrowclass>,   make<footprintclass>,
    make<Goalieclass>,      make<Coneclass>,    make<Flagclass>,          make<rectarrowclass>,
    make<curvedarrowclass>, make<Markerclass>,  make<CurvedLineClass>,    make<neutralClass>,
    make<shotClass>,        make<dribbleClass>, make<PressureLineClass>,
};
static_assert(sizeof(kMakers) / sizeof(kMakers[0]) == ObjectKind::last + 1);

const Color kConeRed(252, 65, 40);

// A point a fraction of the way from a to b, as the one conversion stores it.
std::int32_t third(std::int32_t a, std::int32_t b, int numerator) {
    // The difference is taken in 64 bits so far-apart ends cannot overflow; for a = 0, b = 30,
    // numerators 1 and 2 give 10 and 20.
    const double d = double(std::int64_t(b) - a) * numerator;
    return toInt32(double(a) + d / 3.0);
}

// Clamps a 64-bit sum into the 32-bit range, so a step added to a huge side stops at INT32_MAX or
// INT32_MIN instead of wrapping.
std::int32_t saturated(std::int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return std::int32_t(v);
}

} // namespace

ShapePtr createObjectOfKind(std::int32_t kind) {
    // Codes that isKnownKind rejects get a plain shapeClass, so only accepted codes index kMakers.
    if (!isKnownKind(kind)) return std::make_shared<shapeClass>();
    return kMakers[kind]();
}

ShapePtr makeObject(std::int32_t kind, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height, const FactoryInputs& in) {
    ShapePtr o = createObjectOfKind(kind);
    // Init runs before any field is set, so the values below win over whatever init assigns.
    o->init();
    o->left = left;
    o->top = top;
    o->width = width;
    o->height = height;
    o->x1 = in.firstdownx;
    o->x2 = in.secdownx;
    o->y1 = in.firstdowny;
    o->y2 = in.secdowny;

    const KindInfo* info = kindInfo(kind);
    const unsigned defaults = info ? info->defaults : kDefaultsNone;
    if (defaults & kDefaultsPath) {
        o->segments = 1000;
        o->order = 2;
        o->orderchanged = false;
        o->borderclr = in.windowBorder;
        o->fillclr = in.windowFill;
        if (kind == ObjectKind::curvedArrow) o->borderwdth = 1.0;
        o->borderop = 100;
        o->fillop = 100;
        // The control points start one and two thirds along the segment from (x1, y1) to (x2, y2),
        // so these lines must come after the end points are set.
        o->c0x = third(o->x1, o->x2, 1);
        o->c1x = third(o->x1, o->x2, 2);
        o->c0y = third(o->y1, o->y2, 1);
        o->c1y = third(o->y1, o->y2, 2);
        o->parametric = true;
        if (kind == ObjectKind::footprint) {
            o->endgap = 15;
            o->interval = 14;
        } else {
            o->endgap = 9;
            o->interval = 5;
        }
    }
    // This block runs after the path block, so a kind with both flags ends with the well colours.
    if (defaults & kDefaultsBox) {
        o->borderclr = in.wellBorder;
        o->borderop = 80;
        o->borderwdth = 1.0;
        o->fillclr = in.wellFill;
        o->fillop = 20;
        o->rotatex = 200;
        o->rotatey = 250;
        o->polyobject = kind != ObjectKind::text;
    }
    if (defaults & kDefaultsFigure) o->pictureobject = true;
    // These per-kind lines follow the flag blocks, so their colours override any the blocks set.
    if (kind == ObjectKind::straightArrow || kind == ObjectKind::neutral)
        o->fillclr = in.windowFill;
    if (kind == ObjectKind::cone) o->fillclr = kConeRed;
    if (kind == ObjectKind::goalie) o->picref = 1;
    return o;
}

void applyKeyEffects(shapeClass& object, bool shift, bool control) {
    if (shift) object.ghost = true;
    if (control && object.kindCode() == ObjectKind::ball) {
        object.picref = 1;
        object.width = 29;
        object.height = 16;
    }
}

FactoryInputs drawCanvasClass::factoryInputs() const {
    FactoryInputs in;
    in.firstdownx = firstdownx;
    in.firstdowny = firstdowny;
    in.secdownx = secdownx;
    in.secdowny = secdowny;
    in.windowBorder = host().borderColor();
    in.windowFill = host().fillColor();
    in.wellBorder = host().borderWellColor();
    in.wellFill = host().fillWellColor();
    return in;
}

void drawCanvasClass::addObject(std::int32_t kind, std::int32_t left, std::int32_t top,
                                std::int32_t width, std::int32_t height) {
    objectList.append(makeObject(kind, left, top, width, height, factoryInputs()));
}

void drawCanvasClass::addObjectWithKeys(std::int32_t kind, std::int32_t left, std::int32_t top,
                                        std::int32_t width, std::int32_t height) {
    ShapePtr o = makeObject(kind, left, top, width, height, factoryInputs());
    // The key effects are applied before the object joins the list, so the list never holds it
    // without them.
    applyKeyEffects(*o, keyState().shift(), keyState().control());
    objectList.append(std::move(o));
}

void drawCanvasClass::adjustObject(std::int32_t dl, std::int32_t dt, std::int32_t dw,
                                   std::int32_t dh) {
    shapeClass& o = *checkNotNil(currentObject);
    // A step that would bring a side under 10, or past the widest box a document holds, is
    // dropped for that axis: the side and the edge the handle drags keep their values.
    if (o.kindCode() != ObjectKind::text) {
        const std::int64_t w = std::int64_t(o.width) + dw;
        // A box already past the limit may still shrink (dw <= 0) but not grow. Example: width 12
        // with dw -5 gives 7, which is below 10, so left and width both stay as they were.
        if (w >= 10 && (w <= doc::kSizeLimit.hi || dw <= 0)) {
            o.left = saturated(std::int64_t(o.left) + dl);
            o.width = saturated(w);
        }
        const std::int64_t h = std::int64_t(o.height) + dh;
        if (h >= 10 && (h <= doc::kSizeLimit.hi || dh <= 0)) {
            o.top = saturated(std::int64_t(o.top) + dt);
            o.height = saturated(h);
        }
        return;
    }
    // A text box changes only its horizontal extent, through its wrap width; its box is
    // not touched, so the minimum-size rule for boxes does not apply to it.
    if (dl == 0) {
        const std::int64_t ww = std::int64_t(o.wrapwidth) + dw;
        if (ww >= 10) o.wrapwidth = saturated(ww);
    } else {
        // The left handle moves the left edge by dl and shrinks the wrap width by the same amount,
        // so the right edge stays put. Example: wrap width 100 with dl 20 gives left + 20 and a
        // wrap width of 80.
        const std::int64_t ww = std::int64_t(o.wrapwidth) - dl;
        if (ww >= 10) {
            o.left = saturated(std::int64_t(o.left) + dl);
            o.wrapwidth = saturated(ww);
        }
    }
}

} // namespace dy
