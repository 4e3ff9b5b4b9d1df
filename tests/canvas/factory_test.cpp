// The object factory: class and defaults of every kind code, the key effects of the
// interactive part, objectCount and adjustObject.
#include "shapes/Boxes.h"
#include "support/CanvasFixture.h"

#include <typeinfo>

using namespace dy;
using namespace dy::test;

namespace factory_test {

// Checks the object factory on a canvas fixture. addObject builds an object of the class recorded
// for each kind code, fills its defaults from the fixture's two click points and the host's window
// and well colours, and stores it at index objectCount() of the 1-based objectList.
// addObjectWithKeys adds the shift and control effects that addObject ignores. makeObject and
// applyKeyEffects do the same work from a FactoryInputs, without a canvas. The kRows table drives
// the main test, and adjustObject is checked against whatever currentObject points at.
const Color kBorderWell(0x102030), kFillWell(0x405060);
const Color kWindowBorder(0x0000AA), kWindowFill(0x00AA00);
const Color kCone(252, 65, 40);

// Sets the host colours that the factory copies into defaults and fixes both click points, so
// every expected end point and control point below follows from (10, 20) and (70, 110).
class Factory : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        host().border = kWindowBorder;
        host().fill = kWindowFill;
        host().borderWell = kBorderWell;
        host().fillWell = kFillWell;
        // These two clicks become x1, y1 and x2, y2 of every new object, and path kinds take their
        // control points from them.
        canvas().firstdownx = 10, canvas().firstdowny = 20;
        canvas().secdownx = 70, canvas().secdowny = 110;
    }
};

// Names the expected colour of a row so kRows stays readable; Black stands for a
// default-constructed Color.
enum Colour { Black, BorderWell, FillWell, WindowBorder, WindowFill, ConeRed };
// Maps a row's Colour name back to the constant the fixture put into the host; Black, like any
// unlisted value, falls to the default case and gives Color().
Color colour(Colour c) {
    switch (c) {
    case BorderWell:
        return kBorderWell;
    case FillWell:
        return kFillWell;
    case WindowBorder:
        return kWindowBorder;
    case WindowFill:
        return kWindowFill;
    case ConeRed:
        return kCone;
    default:
        return Color();
    }
}

// One expected outcome per kind code: class name, colours, opacities, border width, the three kind
// flags, and the path and picture numbers.
struct Row {
    std::int32_t kind;
    const char* className; // the expected class, or "shapeClass"
    Colour border, fill;
    double borderop, fillop, borderwdth;
    // poly, picture and path are compared with polyobject, pictureobject and parametric; a true
    // path also implies segments 1000, order 2 and the third-point controls.
    bool poly, picture, path;
    // endgap and interval are nonzero only on path rows, picref is 1 only for code 12, and a
    // rotatex of 200 implies a rotatey of 250.
    int endgap, interval, picref, rotatex;
};

// Every code of the table, and codes outside it.
const Row kRows[] = {
    {0, "circleClass", BorderWell, FillWell, 80, 20, 1, true, false, false, 0, 0, 0, 200},
    {1, "rectClass", BorderWell, FillWell, 80, 20, 1, true, false, false, 0, 0, 0, 200},
    {2, "straightarrowClass", Black, WindowFill, 0, 0, 0, false, false, false, 0, 0, 0, 0},
    {3, "polygonClass", Black, Black, 0, 0, 0, false, false, false, 0, 0, 0, 0},
    {4, "defendClass", Black, Black, 0, 0, 0, false, true, false, 0, 0, 0, 0},
    {5, "textClass", BorderWell, FillWell, 80, 20, 1, false, true, false, 0, 0, 0, 200},
    {6, "DOTarrowclass", WindowBorder, WindowFill, 100, 100, 0, false, false, true, 9, 5, 0, 0},
    {7, "Attackclass", Black, Black, 0, 0, 0, false, true, false, 0, 0, 0, 0},
    {8, "ballclass", Black, Black, 0, 0, 0, false, true, false, 0, 0, 0, 0},
    {9, "lineclass", BorderWell, FillWell, 80, 20, 1, true, false, false, 0, 0, 0, 200},
    {10, "CIRCLEarrowclass", WindowBorder, WindowFill, 100, 100, 0, false, false, true, 9, 5, 0, 0},
    {11, "footprintclass", WindowBorder, WindowFill, 100, 100, 0, false, false, true, 15, 14, 0, 0},
    {12, "Goalieclass", Black, Black, 0, 0, 0, false, true, false, 0, 0, 1, 0},
    {13, "Coneclass", Black, ConeRed, 0, 0, 0, false, true, false, 0, 0, 0, 0},
    {14, "Flagclass", Black, Black, 0, 0, 0, false, true, false, 0, 0, 0, 0},
    {15, "rectarrowclass", WindowBorder, WindowFill, 100, 100, 0, false, false, true, 9, 5, 0, 0},
    {16, "curvedarrowclass", WindowBorder, WindowFill, 100, 100, 1, false, false, true, 9, 5, 0, 0},
    {17, "Markerclass", Black, Black, 0, 0, 0, false, true, false, 0, 0, 0, 0},
    {18, "CurvedLineClass", WindowBorder, WindowFill, 100, 100, 0, false, false, true, 9, 5, 0, 0},
    {19, "neutralClass", Black, WindowFill, 0, 0, 0, false, true, false, 0, 0, 0, 0},
    {20, "shotClass", WindowBorder, WindowFill, 100, 100, 0, false, false, true, 9, 5, 0, 0},
    {21, "dribbleClass", WindowBorder, WindowFill, 100, 100, 0, false, false, true, 9, 5, 0, 0},
    {22, "PressureLineClass", WindowBorder, WindowFill, 100, 100, 0, false, false, true, 9, 5, 0,
     0},
    {23, "shapeClass", Black, Black, 0, 0, 0, false, false, false, 0, 0, 0, 0},
    {-1, "shapeClass", Black, Black, 0, 0, 0, false, false, false, 0, 0, 0, 0},
    {255, "shapeClass", Black, Black, 0, 0, 0, false, false, false, 0, 0, 0, 0},
};

} // namespace factory_test

using namespace factory_test;

// Adds one object per row at (5, 6) with size (-7, 0), with both keys held for the whole loop, and
// checks every default field against the row.
TEST_F(Factory, EveryKindGetsItsClassBoxEndPointsAndDefaults) {
    input->shiftDown = true; // the pure factory never reads the keys
    input->controlDown = true;
    for (const Row& r : kRows) {
        canvas().addObject(r.kind, 5, 6, -7, 0);
        // addObject appends, so the object just made is the last entry, at index objectCount().
        const ShapePtr o = canvas().objectList[canvas().objectCount()];
        const std::string name = r.className;
        SCOPED_TRACE(name + " " + std::to_string(r.kind));
        // Codes 23, -1 and 255 have no class of their own; they build a plain shapeClass whose
        // kind code reads back as unknownStored, not as the code asked for.
        if (name == "shapeClass") {
            EXPECT_EQ(typeid(*o), typeid(shapeClass));
            EXPECT_EQ(o->kindCode(), ObjectKind::unknownStored);
        } else {
            EXPECT_EQ(o->kindCode(), r.kind);
            // kindInfo must agree with the table. For rectClass the name has 9 characters, so the
            // typeid name expected below is N2dy9rectClassE.
            EXPECT_EQ(kindInfo(r.kind)->className, name);
            // The dynamic class is dy::<className> (Itanium mangling).
            EXPECT_EQ(std::string(typeid(*o).name()),
                      "N2dy" + std::to_string(name.size()) + name + "E");
        }
        // topLeft() of a QRect is its left and top whatever the sign of the width, so this checks
        // the position alone.
        EXPECT_EQ(QRect(o->left, o->top, o->width, o->height).topLeft(), QPoint(5, 6));
        EXPECT_EQ(o->width, -7); // stored unchanged
        EXPECT_EQ(o->height, 0);
        // Every kind takes its end points from the two clicks set in SetUp, never from the box
        // arguments.
        EXPECT_EQ(QPoint(o->x1, o->y1), QPoint(10, 20));
        EXPECT_EQ(QPoint(o->x2, o->y2), QPoint(70, 110));
        EXPECT_EQ(o->borderclr, colour(r.border));
        EXPECT_EQ(o->fillclr, colour(r.fill));
        EXPECT_EQ(o->borderop, r.borderop);
        EXPECT_EQ(o->fillop, r.fillop);
        EXPECT_EQ(o->borderwdth, r.borderwdth);
        EXPECT_EQ(o->polyobject, r.poly);
        EXPECT_EQ(o->pictureobject, r.picture);
        EXPECT_EQ(o->parametric, r.path);
        // Path kinds get 1000 segments and order 2; every other kind leaves both at 0, and
        // orderchanged starts false for all.
        EXPECT_EQ(o->segments, r.path ? 1000 : 0);
        EXPECT_EQ(o->order, r.path ? 2 : 0);
        EXPECT_FALSE(o->orderchanged);
        EXPECT_EQ(o->endgap, r.endgap);
        EXPECT_EQ(o->interval, r.interval);
        EXPECT_EQ(o->picref, r.picref);
        EXPECT_EQ(o->rotatex, r.rotatex);
        EXPECT_EQ(o->rotatey, r.rotatex ? 250 : 0);
        // Text is the only kind whose line size is 0.
        EXPECT_EQ(o->getLineSize(), r.kind == ObjectKind::text ? 0 : 1);
        EXPECT_FALSE(o->ghost);
        EXPECT_FALSE(o->selected);
        // A ubound() of 0 means the object starts with no group ids and no count entries.
        EXPECT_EQ(o->grouplist.ubound(), 0);
        EXPECT_EQ(o->countx.ubound(), 0);
        if (r.path) {
            // The controls sit at the thirds of the click segment. From (10, 20) to (70, 110) the
            // steps are 60 and 90, so c0 is (10 + 20, 20 + 30) = (30, 50) and c1 is (10 + 40, 20 +
            // 60) = (50, 80).
            EXPECT_EQ(QPoint(o->c0x, o->c0y), QPoint(30, 50));
            EXPECT_EQ(QPoint(o->c1x, o->c1y), QPoint(50, 80));
        } else {
            EXPECT_EQ(QPoint(o->c0x, o->c1x), QPoint(0, 0));
        }
        if (r.kind == ObjectKind::text) {
            EXPECT_EQ(o->text, "Text");
            EXPECT_EQ(o->textfont, "system");
            EXPECT_EQ(o->fontsize, 12);
            EXPECT_EQ(o->wrapwidth, 0);
        } else {
            EXPECT_TRUE(o->text.isEmpty());
        }
    }
    // Each row added exactly one object, so the count equals the 26 rows of the table.
    EXPECT_EQ(canvas().objectCount(), int(std::size(kRows)));
}

// Adding changes only the list: currentObject, the first click point and the host's repaint count
// stay as they were, and the new object is not selected.
TEST_F(Factory, TheFactoryLeavesSelectionCurrentObjectAndClicksAlone) {
    ShapePtr current = add(ObjectKind::rect, 0, 0, 10, 10);
    canvas().currentObject = current;
    add(ObjectKind::attacker, 0, 0, 10, 24);
    EXPECT_EQ(canvas().currentObject, current);
    // The attacker is entry 2, after the rect at entry 1.
    EXPECT_FALSE(canvas().objectList[2]->selected);
    EXPECT_EQ(canvas().firstdownx, 10);
    EXPECT_EQ(host().repaintRequests, 0);
}

// The controls of a curvedArrow lie at one and two thirds of the way from the first click to the
// second. The arithmetic is in integers, so fractions are dropped toward zero, including for
// negative coordinates.
TEST_F(Factory, ControlPointsAtTheThirdsAreConvertedOnce) {
    struct Case {
        int ax, ay, bx, by;
        QPoint c0, c1;
    };
    const Case cases[] = {
        {0, 0, 100, 100, {33, 33}, {66, 66}},       // 33 1/3 and 66 2/3, truncated
        {100, 0, 0, 0, {66, 0}, {33, 0}},           // 66 2/3 and 33 1/3
        {0, 0, -100, -100, {-33, -33}, {-66, -66}}, // toward zero
    };
    for (const Case& c : cases) {
        canvas().firstdownx = c.ax, canvas().firstdowny = c.ay;
        canvas().secdownx = c.bx, canvas().secdowny = c.by;
        // Only the click points feed the controls; the box given here plays no part in them.
        ShapePtr o = add(ObjectKind::curvedArrow, 0, 0, 1, 1);
        EXPECT_EQ(QPoint(o->c0x, o->c0y), c.c0);
        EXPECT_EQ(QPoint(o->c1x, o->c1y), c.c1);
    }
}

// Each case adds an object through addObjectWithKeys with the keys held, then adds one through
// addObject with the same keys. The difference between the two objects is the key effect alone.
TEST_F(Factory, HeldKeysActOnlyThroughTheInteractivePart) {
    struct Case {
        std::int32_t kind;
        bool shift, control;
        bool ghost;
        int picref, width, height;
    };
    // Shift makes a ghost of every kind listed, code 99 included. Control changes the ball to
    // picref 1 with a 29 by 16 box. The goalie already has picref 1 without it, and control leaves
    // the attacker and code 99 at 14 by 14.
    const Case cases[] = {
        {ObjectKind::ball, false, false, false, 0, 14, 14},
        {ObjectKind::ball, true, false, true, 0, 14, 14},
        {ObjectKind::ball, false, true, false, 1, 29, 16},
        {ObjectKind::ball, true, true, true, 1, 29, 16},
        {ObjectKind::cone, true, false, true, 0, 14, 14},
        {ObjectKind::dribble, true, false, true, 0, 14, 14},
        {ObjectKind::attacker, true, true, true, 0, 14, 14},
        {ObjectKind::goalie, false, true, false, 1, 14, 14},
        {99, true, true, true, 0, 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.shift ? " shift" : "") +
                     (c.control ? " control" : ""));
        input->shiftDown = c.shift;
        input->controlDown = c.control;
        canvas().addObjectWithKeys(c.kind, 1, 2, 14, 14);
        const ShapePtr o = canvas().objectList[canvas().objectCount()];
        EXPECT_EQ(o->ghost, c.ghost);
        EXPECT_EQ(o->picref, c.picref);
        EXPECT_EQ(o->width, c.width);
        EXPECT_EQ(o->height, c.height);
        // The key effects leave the box's left edge where it was.
        EXPECT_EQ(o->left, 1);

        canvas().addObject(c.kind, 1, 2, 14, 14); // the same keys, the pure part
        const ShapePtr pure = canvas().objectList[canvas().objectCount()];
        EXPECT_FALSE(pure->ghost);
        EXPECT_EQ(pure->width, 14);
        // Without key effects only the goalie has picref 1, matching its kRows row.
        EXPECT_EQ(pure->picref, c.kind == ObjectKind::goalie ? 1 : 0);
    }
}

// objectCount starts at 0 on a fresh fixture and rises by one with each add.
TEST_F(Factory, ObjectCountFollowsTheList) {
    EXPECT_EQ(canvas().objectCount(), 0);
    add(ObjectKind::flag, 0, 0, 1, 1);
    EXPECT_EQ(canvas().objectCount(), 1);
    add(ObjectKind::flag, 0, 0, 1, 1);
    EXPECT_EQ(canvas().objectCount(), 2);
}

// adjustObject(dl, dt, dw, dh) moves and resizes currentObject, but it refuses a step whose result
// is narrower than 10.
TEST_F(Factory, AdjustObjectDropsStepsBelowTenPixels) {
    struct Case {
        const char* name;
        std::int32_t kind;
        int l, t, w, h, wrap;
        int dl, dt, dw, dh;
        int el, et, ew, eh, ewrap;
    };
    // For rect and circle kinds, a horizontal step is kept only if the new width is at least 10.
    // Width 12 with dw -5 would give 7, so that step is dropped, while dw -2 gives 10 and is kept.
    // In the top-left case, 12 - 3 = 9 drops dl and dw together, while 40 - 3 = 37 keeps dt and
    // dh.
    const Case cases[] = {
        {"rect -5", 1, 50, 50, 12, 40, 0, 0, 0, -5, 0, 50, 50, 12, 40, 0},
        {"rect -2", 1, 50, 50, 12, 40, 0, 0, 0, -2, 0, 50, 50, 10, 40, 0},
        {"rect top-left 3", 1, 50, 50, 12, 40, 0, 3, 3, -3, -3, 50, 53, 12, 37, 0},
        {"rect grows", 0, 50, 50, 12, 40, 0, -4, 0, 4, 0, 46, 50, 16, 40, 0},
        {"narrow rect, small step", 1, 50, 50, 5, 40, 0, 0, 0, 3, 0, 50, 50, 5, 40, 0},
        {"narrow rect, big step", 1, 50, 50, 5, 40, 0, 0, 0, 5, 0, 50, 50, 10, 40, 0},
        {"text right -6", 5, 50, 50, 15, 20, 15, 0, 0, -6, 0, 50, 50, 15, 20, 15},
        {"text left 4", 5, 50, 50, 15, 20, 15, 4, 0, -4, 0, 54, 50, 15, 20, 11},
        {"text left 6", 5, 50, 50, 15, 20, 15, 6, 0, -6, 0, 50, 50, 15, 20, 15},
        // A text box narrower than 10 keeps its box whatever the step.
        {"narrow text left", 5, 50, 50, 6, 5, 30, -3, -3, 3, 3, 47, 50, 6, 5, 33},
        {"narrow text right", 5, 50, 50, 6, 5, 30, 0, 0, 4, 4, 50, 50, 6, 5, 34},
    };
    // For text, the width, height and top stay put: dl moves left and dw goes into wrapwidth,
    // which must stay at least 10. With 15 - 4 = 11 the step is kept and left becomes 54; with 15
    // - 6 = 9, left and wrapwidth both stay unchanged.
    for (const Case& c : cases) {
        ShapePtr o = add(c.kind, c.l, c.t, c.w, c.h);
        // wrapwidth is set per case because text steps act on it instead of on the width.
        o->wrapwidth = c.wrap;
        // adjustObject works on currentObject, so each case points it at the object it just added.
        canvas().currentObject = o;
        canvas().adjustObject(c.dl, c.dt, c.dw, c.dh);
        EXPECT_EQ(QRect(o->left, o->top, o->width, o->height), QRect(c.el, c.et, c.ew, c.eh))
            << c.name;
        EXPECT_EQ(o->wrapwidth, c.ewrap) << c.name;
    }
}

// A fresh fixture has no currentObject, and adjustObject then throws NilObjectException.
TEST_F(Factory, AdjustObjectWithoutACurrentObjectIsANilFailure) {
    EXPECT_THROW(canvas().adjustObject(1, 1, 1, 1), NilObjectException);
}

// makeObject needs only a FactoryInputs. With firstdownx 0 and secdownx 30, the controls fall at
// 30 / 3 = 10 and 2 * 30 / 3 = 20, and the fill comes from windowFill.
TEST(PureFactory, MakesObjectsWithoutACanvas) {
    FactoryInputs in;
    in.firstdownx = 0, in.secdownx = 30;
    in.windowFill = Color(0x123456);
    ShapePtr o = makeObject(ObjectKind::pressureLine, 1, 2, 3, 4, in);
    EXPECT_EQ(o->kindCode(), ObjectKind::pressureLine);
    EXPECT_EQ(o->c0x, 10);
    EXPECT_EQ(o->c1x, 20);
    EXPECT_EQ(o->fillclr, Color(0x123456));
    // Both keys make the pressure line a ghost, but control leaves this kind's width of 3 as it
    // was.
    applyKeyEffects(*o, true, true);
    EXPECT_TRUE(o->ghost);
    EXPECT_EQ(o->width, 3);
}
