// Dragging the selection: incremental moves, the Shift axis lock, what moves with a path,
// groups and locks, and the drags that move nothing.
#include "MouseFixture.h"

using namespace dy;
using namespace dy::test;

namespace mouse_drag_test {
using MouseDrag = MouseFixture;

// Each step is one drag point with the Shift state and the move expected of that single step.
struct Step {
    int x, y;
    bool shift;
    int dx, dy; // the move this step makes
};
struct MoveCase {
    const char* name;
    std::vector<Step> steps;
};
} // namespace mouse_drag_test

using namespace mouse_drag_test;

// After a press at (100, 100) on a selected ball.
TEST_F(MouseDrag, MovesAndAxisLock) {
    // An axis is chosen on a shifted step whose two components differ, and it is kept until
    // release. In "horizontal lock", (104, 106) still moves only x. In "tie chooses nothing", 2
    // and 2 move both ways, and then 1 against 3 locks the vertical axis. An unshifted step moves
    // freely, and holding Shift again resumes the axis already chosen.
    const MoveCase cases[] = {
        {"free", {{103, 98, false, 3, -2}, {104, 98, false, 1, 0}}},
        {"horizontal lock", {{103, 101, true, 3, 0}, {104, 106, true, 1, 0}}},
        {"tie chooses nothing", {{102, 102, true, 2, 2}, {103, 105, true, 0, 3}}},
        {"lock released and held again",
         {{100, 104, true, 0, 4}, {103, 106, false, 3, 2}, {110, 107, true, 0, 1}}},
        {"same point moves nothing", {{100, 100, false, 0, 0}, {101, 100, false, 1, 0}}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().emptyLists();
        ShapePtr ball = add(ObjectKind::ball, 95, 95, 10, 10);
        press(100, 100);
        ASSERT_TRUE(ball->selected);
        for (const Step& s : c.steps) {
            const int l = ball->left, t = ball->top;
            drag(s.x, s.y, s.shift);
            EXPECT_EQ(ball->left - l, s.dx);
            EXPECT_EQ(ball->top - t, s.dy);
        }
        release(c.steps.back().x, c.steps.back().y);
        // Release clears both axis-lock flags.
        EXPECT_EQ(canvas().dragvert + canvas().draghorz, 0);
    }
}

TEST_F(MouseDrag, APathMovesWithItsControlPointsAndSamples) {
    // These press fields are set before the path is added. The later checks expect x1 105 and y2
    // 160, which are 100 and 150 plus the move.
    canvas().firstdownx = 100;
    canvas().firstdowny = 100;
    canvas().secdownx = 200;
    canvas().secdowny = 150;
    ShapePtr path = add(ObjectKind::curvedLine, 100, 100, 100, 50);
    // They are zeroed again so the box added next does not pick them up.
    canvas().firstdownx = canvas().firstdowny = canvas().secdownx = canvas().secdowny = 0;
    canvas().redraw(); // samples the path
    ShapePtr box = add(ObjectKind::rect, 300, 300, 40, 40);
    box->c0x = 7;
    path->selected = box->selected = true;
    // Control points, the middle sample and the sample count are captured before the drag so the
    // shifts can be checked.
    const int c0x = path->c0x, c1y = path->c1y, cotx = path->cotx, n = path->countx.ubound();
    ASSERT_GT(n, 2);
    ASSERT_EQ(QPoint(path->countx[1], path->county[1]), QPoint(0, 0)); // the walk's start
    const int sx = path->countx[n], sy = path->county[2];
    // The press lands on the box, yet the drag of (5, 10) moves the whole selection, and the path
    // goes with it.
    press(320, 320);
    drag(325, 330);
    EXPECT_EQ(path->x1, 105);
    EXPECT_EQ(path->y2, 160);
    EXPECT_EQ(path->c0x, c0x + 5);
    EXPECT_EQ(path->c1y, c1y + 10);
    EXPECT_EQ(path->cotx, cotx + 5);
    EXPECT_EQ(path->countx[n], sx + 5);
    EXPECT_EQ(path->county[2], sy + 10);
    EXPECT_EQ(QPoint(path->countx[1], path->county[1]), QPoint(0, 0)); // painters skip it
    // The move shifts the samples and never adds or removes any.
    EXPECT_EQ(path->countx.ubound(), n);
    EXPECT_EQ(box->left, 305);
    EXPECT_EQ(box->c0x, 7); // not a path: its control points stay
}

TEST_F(MouseDrag, GroupBoxesFollowMembersLockedMembersStay) {
    ShapePtr a = add(ObjectKind::ball, 100, 100, 10, 10);
    ShapePtr b = add(ObjectKind::ball, 130, 100, 10, 10);
    b->locked = true;
    a->grouplist.append(5);
    b->grouplist.append(5);
    GroupPtr g = addGroup(5, 100, 100, 40, 10);
    press(105, 105);
    // Pressing on a selects its whole group, including the locked b.
    ASSERT_TRUE(g->selected && b->selected);
    drag(110, 110);
    EXPECT_EQ(a->left, 105);
    EXPECT_EQ(b->left, 130);
    // a moves to 105..115 by 105..115, and b stays at 130..140 by 100..110. The box is recomputed
    // as left 105, top 100, right 140 and bottom 115.
    EXPECT_EQ(QRect(g->groupleft, g->grouptop, g->groupwidth, g->groupheight),
              QRect(105, 100, 35, 15)); // the box spans the moved and the locked member
}

TEST_F(MouseDrag, NothingSelectedMovesAndPaintsNothing) {
    ShapePtr a = add(ObjectKind::ball, 100, 100, 10, 10);
    // Two Shift-clicks toggle a on and then off again.
    press(105, 105, true); // Shift-click deselects... selects it, then deselect again
    press(105, 105, true);
    ASSERT_FALSE(a->selected);
    const int before = surfaceChanges();
    drag(120, 120);
    EXPECT_EQ(a->left, 100);
    EXPECT_EQ(surfaceChanges(), before);
    // Nothing moves, yet the drag origin still follows the pointer.
    EXPECT_EQ(canvas().xStart, 120);
    release(120, 120);
    EXPECT_EQ(host().drawingChanges, 0);
}

// When the selection is only a locked object, nothing moves, but release still records one drawing
// change.
TEST_F(MouseDrag, OnlyLockedSelectedRepaintsAndRecordsAStep) {
    ShapePtr a = add(ObjectKind::ball, 100, 100, 10, 10);
    a->locked = true;
    press(105, 105);
    drag(120, 120);
    EXPECT_EQ(a->left, 100);
    release(120, 120);
    EXPECT_EQ(host().drawingChanges, 1);
}

TEST_F(MouseDrag, AnArmedToolMovesNothingAndKeepsTheOrigin) {
    ShapePtr a = add(ObjectKind::ball, 100, 100, 10, 10);
    press(105, 105);
    // With a tool armed the drag moves nothing and keeps the origin at the press point, while the
    // readout still updates.
    host().trying = true;
    drag(150, 150);
    EXPECT_EQ(a->left, 100);
    EXPECT_EQ(canvas().xStart, 105);
    EXPECT_EQ(host().vertical, "7"); // the readout still follows
}

TEST_F(MouseDrag, AnIndexPastTheListMeansNoCurrentObject) {
    ShapePtr a = add(ObjectKind::ball, 100, 100, 10, 10);
    press(105, 105);
    // Index 5 lies past the one-object list. The drag clears the current object and moves nothing,
    // shows no message, and still updates the origin.
    canvas().controli = 5;
    drag(120, 120);
    EXPECT_EQ(a->left, 100);
    EXPECT_FALSE(canvas().currentObject);
    EXPECT_TRUE(host().messages.isEmpty());
    EXPECT_EQ(canvas().xStart, 120);
}

TEST_F(MouseDrag, ReleaseAfterAMoveRepaintsOnceAndFlagsTheChange) {
    ShapePtr a = add(ObjectKind::ball, 100, 100, 10, 10);
    press(105, 105);
    drag(110, 105);
    const int before = surfaceChanges();
    // Release after a move repaints once and marks one change. It also clears actuallydragged and
    // the host's c1dragison flag, and ends the colour drag once.
    release(110, 105);
    EXPECT_EQ(surfaceChanges() - before, 1);
    EXPECT_EQ(host().drawingChanges, 1);
    EXPECT_FALSE(canvas().actuallydragged);
    EXPECT_FALSE(host().c1dragison);
    EXPECT_EQ(host().colorDragEnds, 1);
}
