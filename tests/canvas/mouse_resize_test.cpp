// Resizing boxes by their corners (Shift keeps them square) and reshaping paths by their
// control points.
#include "MouseFixture.h"

#include "shapes/Handles.h"

using namespace dy;
using namespace dy::test;

namespace mouse_resize_test {
using MouseResize = MouseFixture;

// One drag step of a resize: the pointer, whether Shift is held, and the box expected after it.
struct ResizeStep {
    int x, y;
    bool shift;
    int left, top, width, height; // the box after the step
};
// One resize gesture: a label for the trace, the press that grabs a handle, and the drag steps
// that follow.
struct ResizeCase {
    const char* name;
    int px, py; // the press, on a handle of a selected 40 x 20 rectangle at (100, 100)
    std::vector<ResizeStep> steps;
};
} // namespace mouse_resize_test

using namespace mouse_resize_test;

// Bottom-right (140, 120) to (145, 125) adds 5 to each side: 45 by 25. With Shift the height
// follows the width: 45 by 45, then 47 by 47 at x 147 whatever y is. After Shift is let go, one
// step still works from the squared box (46 high). The next step returns to the saved 40 by 20,
// moved by 2 in x: 42 by 20. A step that would leave a width of 5 keeps the width at 40. Top-right
// with Shift raises top to 95.
TEST_F(MouseResize, CornerSteps) {
    const ResizeCase cases[] = {
        {"bottom right", 140, 120, {{145, 125, false, 100, 100, 45, 25}}},
        {"shift squares, then grows by dx",
         140,
         120,
         {{145, 120, true, 100, 100, 45, 45}, {147, 150, true, 100, 100, 47, 47}}},
        {"shift let go: the saved box comes back a step later",
         140,
         120,
         {{145, 120, true, 100, 100, 45, 45},
          {150, 121, false, 100, 100, 50, 46},
          {152, 121, false, 100, 100, 42, 20}}},
        {"top left", 100, 100, {{95, 90, false, 95, 90, 45, 30}}},
        {"never under 10", 140, 120, {{105, 125, false, 100, 100, 40, 25}}},
        {"top right with shift", 140, 100, {{145, 100, true, 100, 95, 45, 45}}},
        {"bottom left with shift", 100, 121, {{95, 121, true, 95, 100, 45, 45}}},
    };
    // Every case rebuilds the same selected 40 by 20 box at (100, 100), so cases share nothing but
    // the fixture.
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().emptyLists();
        ShapePtr box = add(ObjectKind::rect, 100, 100, 40, 20);
        box->selected = true;
        press(c.px, c.py);
        // ASSERT rather than EXPECT: without a grab the steps would move the box instead, and
        // their checks would only add noise.
        ASSERT_TRUE(box->draggingHandle);
        for (const ResizeStep& s : c.steps) {
            drag(s.x, s.y, s.shift);
            EXPECT_EQ(QList<int>({box->left, box->top, box->width, box->height}),
                      QList<int>({s.left, s.top, s.width, s.height}));
        }
        // Each finished resize counts as one drawing change; the counter is zeroed so the next
        // case can expect 1 again.
        release(c.steps.back().x, c.steps.back().y);
        EXPECT_EQ(host().drawingChanges, 1);
        host().drawingChanges = 0;
    }
}

// The next gesture starts without the saved box of a drag released with Shift held.
TEST_F(MouseResize, EveryPressForgetsTheShiftState) {
    // The second box must resize by plain deltas, (345, 325) then (346, 326) giving 46 by 26, with
    // no saved box from the first gesture coming back at its second step.
    ShapePtr box = add(ObjectKind::rect, 100, 100, 40, 20);
    box->selected = true;
    press(140, 120);
    drag(145, 120, true);
    release(145, 120);
    ShapePtr other = add(ObjectKind::rect, 300, 300, 40, 20);
    other->selected = true;
    press(340, 320);
    drag(345, 325);
    drag(346, 326);
    EXPECT_EQ(QList<int>({other->left, other->top, other->width, other->height}),
              QList<int>({300, 300, 46, 26}));
}

// The canvas's first and second down points are set before the line is added, and the test expects
// x1 to stay at firstdownx, 140.
TEST_F(MouseResize, ALineKeepsItsEndOnTheBox) {
    canvas().firstdownx = 140;
    canvas().firstdowny = 120;
    canvas().secdownx = 100;
    canvas().secdowny = 100;
    ShapePtr line = add(ObjectKind::line, 100, 100, 40, 20);
    line->selected = true;
    press(100, 100); // the end point, top left
    ASSERT_EQ(line->theHandle, Handle::topLeft);
    // Dragging the top-left handle moves the line's x2, y2 end onto the pointer.
    drag(90, 95);
    EXPECT_EQ(QList<int>({line->x2, line->y2}), QList<int>({90, 95}));
    release(90, 95);
    // It can be grabbed again at its end.
    press(90, 95);
    EXPECT_EQ(line->theHandle, Handle::topLeft);
    drag(85, 95);
    // The box follows the ends: left 85 and width 140 - 85 = 55, with x1 unchanged.
    EXPECT_EQ(QList<int>({line->left, line->width, line->x2, line->x1}),
              QList<int>({85, 55, 85, 140}));
}

// The rectangle belongs to group 4 and the ball is a figure. Pressing the bottom-right corner of
// each and dragging 8 further leaves the width alone, and neither gesture counts as a drawing
// change.
TEST_F(MouseResize, GroupedBoxesAndFiguresDoNotResize) {
    ShapePtr box = add(ObjectKind::rect, 100, 100, 40, 20);
    box->grouplist.append(4);
    addGroup(4, 100, 100, 40, 20);
    ShapePtr ball = add(ObjectKind::ball, 300, 300, 10, 10);
    for (const ShapePtr& o : {box, ball}) {
        o->selected = true;
        const int w = o->width;
        press(o->left + o->width, o->top + o->height);
        drag(o->left + o->width + 8, o->top + o->height + 8);
        EXPECT_EQ(o->width, w);
        release(0, 0);
    }
    EXPECT_EQ(host().drawingChanges, 0);
}

// Moving control point 0 by (+10, -30) shifts only that point. The end x1 stays at 100 and the
// drag is recorded as an actual drag.
TEST_F(MouseResize, ControlPointReshapesThePath) {
    canvas().firstdownx = 100;
    canvas().firstdowny = 100;
    canvas().secdownx = 200;
    canvas().secdowny = 100;
    ShapePtr path = add(ObjectKind::curvedLine, 100, 100, 100, 0);
    // The press targets the control point's coordinates as they stand after a redraw.
    canvas().redraw();
    path->selected = true;
    const int c0x = path->c0x, c0y = path->c0y;
    press(c0x, c0y);
    ASSERT_EQ(path->theHandle, Handle::control0);
    drag(c0x + 10, c0y - 30);
    EXPECT_EQ(path->c0x, c0x + 10);
    EXPECT_EQ(path->c0y, c0y - 30);
    EXPECT_EQ(path->x1, 100);
    EXPECT_TRUE(canvas().actuallydragged);
}
