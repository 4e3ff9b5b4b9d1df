// Rotation mode, hover cursors and marks, and the busy cursor.
#include "MouseFixture.h"
#include "shapes/Boxes.h"

#include "canvas/RotationCursors.h"
#include "shapes/PreferencesModule.h"

using namespace dy;
using namespace dy::test;

namespace mouse_rotation_hover_test {
using MouseRotation = MouseFixture;
using MouseHover = MouseFixture;
} // namespace mouse_rotation_hover_test

using namespace mouse_rotation_hover_test;

// Angles are measured clockwise from straight up, with 1.57, 3.14 and 4.71 for right, down and
// left; the centre itself gives 0. Between axes the offset is atan of the other axis over the
// nearer one: (90, 80) is 10 left and 20 up, giving 4.71 + atan(20 / 10).
TEST_F(MouseRotation, Angles) {
    struct Row {
        int px, py;
        double angle;
    } rows[] = {
        {100, 90, 0},
        {100, 100, 0},
        {110, 100, 1.57},
        {100, 110, 3.14},
        {90, 100, 4.71},
        {110, 90, 1.57 - std::atan(1.0)},
        {110, 110, 1.57 + std::atan(1.0)},
        {90, 110, 4.71 - std::atan(1.0)},
        {90, 80, 4.71 + std::atan(2.0)},
    };
    // EXPECT_DOUBLE_EQ needs the code to build angles from these same rounded constants, not from
    // pi.
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(pointerAngle(r.px, r.py, 100, 100), r.angle) << r.px << "," << r.py;
}

// A 41 by 21 box at (100, 100) turns about (120, 110), the halves rounded down. The press lies
// right of the centre (1.57) and the drag lies straight below (3.14), so the turn is their
// difference, 3.14 - 1.57.
TEST_F(MouseRotation, DragTurnsAroundTheBoxCentreAndAPressInsideEndsIt) {
    ShapePtr box = add(ObjectKind::rect, 100, 100, 41, 21);
    box->selected = true;
    canvas().currentObject = box;
    host().rotating = true;
    EXPECT_TRUE(press(140, 110)); // outside the target (15 from the centre)
    EXPECT_TRUE(host().rotating);
    drag(120, 130);
    EXPECT_EQ(box->rotatex, 120);
    EXPECT_EQ(box->rotatey, 110);
    EXPECT_DOUBLE_EQ(box->rotatradians, 3.14 - 1.57);
    EXPECT_EQ(host().cursor, RotateBOTTOM());
    release(120, 130);
    EXPECT_EQ(host().drawingChanges, 1);
    // A press at (121, 111), next to the centre, leaves rotation mode and still returns true.
    EXPECT_TRUE(press(121, 111));
    EXPECT_FALSE(host().rotating);
}

// The ball is selected and current, yet a drag in rotation mode leaves its angle at 0.
TEST_F(MouseRotation, OnlyBoxesTurnAndAVanishedObjectEndsTheMode) {
    ShapePtr ball = add(ObjectKind::ball, 100, 100, 10, 10);
    ball->selected = true;
    canvas().currentObject = ball;
    host().rotating = true;
    press(300, 300);
    drag(320, 330);
    EXPECT_EQ(ball->rotatradians, 0);

    canvas().currentObject = std::make_shared<rectClass>(); // deleted from the drawing
    drag(330, 340);
    EXPECT_FALSE(host().rotating);
    EXPECT_TRUE(host().messages.isEmpty());
}

// The box spans (100, 100) to (150, 140) with its centre at (125, 120). The eight points around it
// pick the rotate cursor of their direction, and the centre picks the hand.
TEST_F(MouseHover, Cursors) {
    ShapePtr box = add(ObjectKind::rect, 100, 100, 50, 40);
    canvas().Event_MouseMove(10, 10);
    EXPECT_FALSE(host().cursor); // the standard pointer

    box->selected = true;
    canvas().currentObject = box;
    host().rotating = true;
    struct Row {
        int x, y;
        CursorPtr cursor;
    } rows[] = {{90, 90, RotateUL()},  {90, 120, RotateLEFT()},   {125, 150, RotateBOTTOM()},
                {160, 90, RotateUR()}, {160, 120, RotateRIGHT()}, {160, 150, RotateLR()},
                {90, 150, RotateLL()}, {125, 90, RotateTOP()},    {125, 120, hand()}};
    for (const Row& r : rows) {
        canvas().Event_MouseMove(r.x, r.y);
        EXPECT_EQ(host().cursor, r.cursor) << r.x << "," << r.y;
    }
    const CursorPtr before = host().cursor;
    canvas().Event_MouseMove(100, 90); // on the left side line, outside the target
    EXPECT_EQ(host().cursor, before);

    host().rotating = false;
    canvas().fieldscheme = 1;
    // Armed with palette button 11, the pitch shows crosshairs whose colour follows fieldscheme:
    // white for 1, the plain ones for 0.
    arm(11, 2);
    canvas().Event_MouseMove(300, 300);
    EXPECT_EQ(host().cursor, whitecrosshairs());
    canvas().fieldscheme = 0;
    canvas().Event_MouseMove(300, 300);
    EXPECT_EQ(host().cursor, crosshairs());

    // Sixteen zero palette states before arming button 7 with state 8, the polygon tool.
    host().paletteStates.assign(16, 0);
    arm(7, 8);
    canvas().Event_MouseMove(300, 300);
    EXPECT_EQ(host().cursor, crosshairs());
    canvas().firstdownx = 100;
    canvas().firstdowny = 200;
    // (104, 196) is 4 off the first point on each axis, close enough to offer closing the polygon;
    // (105, 200) is 5 off in x and is not.
    canvas().Event_MouseMove(104, 196);
    EXPECT_EQ(host().cursor, closepolygon());
    canvas().Event_MouseMove(105, 200);
    EXPECT_EQ(host().cursor, crosshairs());
}

// With targets shown, hovering over both overlapping shapes marks both and draws a grey cross at
// the pointer. Moving away neither clears the marks nor changes the surface.
TEST_F(MouseHover, MarksCollectAndAreNotRepainted) {
    PreferencesModule().prefShowTargets = true;
    ShapePtr a = add(ObjectKind::rect, 100, 100, 40, 40);
    ShapePtr b = add(ObjectKind::circle, 110, 110, 20, 20);
    const int before = surfaceChanges();
    canvas().Event_MouseMove(120, 120);
    EXPECT_TRUE(a->targeted && b->targeted);
    EXPECT_EQ(surface.pixel(120, 120), Color(200, 200, 200)); // the cross of a mark
    canvas().Event_MouseMove(500, 500);
    EXPECT_TRUE(a->targeted && b->targeted);
    EXPECT_EQ(surfaceChanges(), before);
}

// Eight steps bring Cursor2 back to itself, so the clock cycle is eight cursors long, and the
// ninth step gives Cursor3. With no cursor set, a step leaves it unset.
TEST_F(MouseHover, ClockCursorCycles) {
    host().cursor = Cursor2();
    for (int i = 0; i < 8; ++i)
        canvas().runclockcursor();
    EXPECT_EQ(host().cursor, Cursor2());
    canvas().runclockcursor();
    EXPECT_EQ(host().cursor, Cursor3());
    host().cursor = nullptr;
    canvas().runclockcursor();
    EXPECT_FALSE(host().cursor);
}
