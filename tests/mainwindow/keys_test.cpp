// The main window's Delete and arrow keys, decided by the held keys (ManualInput), on an
// offscreen window; and the canvas's group nudge.
#include "canvas/ObjectFactory.h"
#include "canvas/SelectionKeys.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Input.h"
#include "shapes/ObjectKind.h"

#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace dy;

namespace keys_test {

// Each test gets a new Window1 working on the canvas that ScopedCanvas holds. Key state comes from
// a ManualInput, so a test decides which keys count as held, whatever key event it sends.
struct KeysTest : ::testing::Test {
    ScopedCanvas canvas;
    std::shared_ptr<ManualInput> input = std::make_shared<ManualInput>();
    // The key-state provider that was installed before SetUp. setKeyStateProvider returns it when
    // the test's input is installed, and TearDown installs it again.
    std::shared_ptr<KeyStateProvider> oldKeys;
    Window1* w = nullptr;

    void SetUp() override {
        // The test's provider is installed before the window is built, so the window reads held
        // keys from input from the start.
        oldKeys = setKeyStateProvider(input);
        w = new Window1();
        // Timer2 is switched off so that its Action cannot run while QTest delivers events. Only
        // the key events then change what the tests check.
        w->Timer2()->setEnabled(false);
    }
    void TearDown() override {
        // TearDown undoes SetUp in reverse order: the window is deleted first, then the previous
        // provider is put back.
        delete w;
        setKeyStateProvider(oldKeys);
    }
    // The first and second click points are set to a 60 by 40 box at (l, t) before addObject. For
    // example, add(kind, 100, 100, ...) puts secdowny at 140, and the Delete/arrow table expects
    // y2 to be 140 plus the nudge.
    ShapePtr add(std::int32_t kind, int l, int t, bool selected, bool locked = false) {
        canvas->firstdownx = l;
        canvas->firstdowny = t;
        canvas->secdownx = l + 60;
        canvas->secdowny = t + 40;
        canvas->addObject(kind, l, t, 10, 24);
        // objectList counts from 1, so the object just added sits at index objectCount().
        ShapePtr o = canvas->objectList[canvas->objectCount()];
        o->selected = selected;
        o->locked = locked;
        return o;
    }
    // Every record gets the same box, left 50, top 60, 70 by 80, so a move shows as a change from
    // 50 or 60. The id goes into name, which is the value objects append to their own grouplist to
    // join the group.
    GroupPtr addGroup(double id, bool selected, bool locked = false) {
        auto g = std::make_shared<Groupclass>();
        g->name = id;
        g->groupleft = 50;
        g->grouptop = 60;
        g->groupwidth = 70;
        g->groupheight = 80;
        g->selected = selected;
        g->locked = locked;
        canvas->grouplist.append(g);
        return g;
    }
    // One key event reaching the window while `held` is down.
    void press(std::set<int> held, Qt::Key raised = Qt::Key_A) {
        // The given set replaces the whole held set, so any key left out counts as released for
        // this event.
        input->keysDown = std::move(held);
        // The Qt key only makes an event reach the window. The tests below show that the held set,
        // not this key, decides the effect.
        QTest::keyClick(w, raised);
    }
};

// Every case starts from three objects: a selected one that can change, a selected locked one and
// an unselected one. Each case then sends a single key event.
TEST_F(KeysTest, HeldKeysDecideWhatAKeyEventDoes) {
    struct Case {
        const char* name;
        std::set<int> held;
        int dx, dy;
        bool removed;
    } cases[] = {
        {"Delete", {PhysicalKey::Delete}, 0, 0, true},
        {"Up", {PhysicalKey::Up}, 0, -1, false},
        {"Down", {PhysicalKey::Down}, 0, 1, false},
        {"Left", {PhysicalKey::Left}, -1, 0, false},
        {"Right", {PhysicalKey::Right}, 1, 0, false},
        {"Delete wins over Up", {PhysicalKey::Delete, PhysicalKey::Up}, 0, 0, true},
        {"Up wins over Left: no diagonal", {PhysicalKey::Up, PhysicalKey::Left}, 0, -1, false},
        {"Down wins over Right", {PhysicalKey::Down, PhysicalKey::Right}, 0, 1, false},
        {"released key: nothing", {}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists are emptied for each case, so objects removed or moved in an earlier case do
        // not carry over.
        canvas->emptyLists();
        ShapePtr moving = add(ObjectKind::attacker, 100, 100, true);
        ShapePtr locked = add(ObjectKind::cone, 200, 200, true, true);
        ShapePtr idle = add(ObjectKind::ball, 300, 300, false);
        // The change markers are cleared and rotation is switched on, so the checks after the
        // event see only what this one key did.
        w->havedragged = false;
        w->pendingGesture = {};
        w->InRotation = true;

        press(c.held);

        // Delete removes only the selected, unlocked object, so three objects become two.
        EXPECT_EQ(canvas->objectCount(), c.removed ? 2 : 3);
        if (!c.removed) {
            EXPECT_EQ(moving->left, 100 + c.dx);
            EXPECT_EQ(moving->top, 100 + c.dy);
            // y2 starts at the second click's y of 140. With Up, for example, it becomes 139.
            EXPECT_EQ(moving->x1, 100 + c.dx);
            EXPECT_EQ(moving->y2, 140 + c.dy);
        }
        EXPECT_EQ(locked->left, 200); // locked objects neither move nor go
        EXPECT_EQ(locked->top, 200);
        EXPECT_TRUE(locked->selected);
        // The locked object is still found in the list.
        EXPECT_EQ(canvas->objectList.indexOf(locked) > 0, true);
        EXPECT_EQ(idle->left, 300);
        EXPECT_EQ(idle->top, 300);
        // Either flag counts as the change having been recorded. A case with no effect must leave
        // both clear.
        const bool marked = w->havedragged || w->pendingGesture.kind != UndoGesture::None;
        EXPECT_EQ(marked, c.removed || c.dx != 0 || c.dy != 0);
        EXPECT_EQ(w->InRotation, !c.removed); // Delete ends rotation, a nudge does not
    }
}

// Shift is held as well, to show that a modifier changes nothing.
TEST_F(KeysTest, EveryEventWhileAnArrowIsHeldMovesOnePixelWhateverRaisedIt) {
    ShapePtr o = add(ObjectKind::defender, 10, 10, true);
    input->shiftDown = true; // modifiers change nothing
    press({PhysicalKey::Right}, Qt::Key_Right);
    press({PhysicalKey::Right}, Qt::Key_Z);
    press({PhysicalKey::Right}, Qt::Key_Right);
    // Three events while Right is held give three one-pixel moves, 10 to 13, even though Z raised
    // one of them.
    EXPECT_EQ(o->left, 13);
    EXPECT_EQ(o->top, 10);
    press({}, Qt::Key_Right); // an arrow event after its release does nothing
    EXPECT_EQ(o->left, 13);
}

// A curved arrow from (100, 100) to (200, 160) gets its sample points from generatepoints before
// the nudge. Its rotation centre is set apart at (150, 130).
TEST_F(KeysTest, NudgeMovesPathPointsAndSamplesButNotTheRotationCentre) {
    canvas->firstdownx = 100;
    canvas->firstdowny = 100;
    canvas->secdownx = 200;
    canvas->secdowny = 160;
    canvas->addObject(ObjectKind::curvedArrow, 100, 100, 100, 60);
    shapeClass& path = *canvas->objectList[1];
    path.generatepoints(path.x1, path.y1, path.x2, path.y2, path.c0x, path.c0y, path.c1x, path.c1y,
                        path.endgap, path.interval, 0);
    ASSERT_TRUE(path.parametric);
    ASSERT_GT(path.county.ubound(), 2);
    ASSERT_EQ(QPoint(path.countx[1], path.county[1]), QPoint(0, 0));
    path.selected = true;
    path.rotatex = 150;
    path.rotatey = 130;
    // The values are captured before the key event, so each check below compares against the state
    // before the nudge.
    const auto before = [&] {
        struct {
            int top, y1, y2, coty, c0y, c1y, firstSample, lastSample, left, c0x;
        } s{path.top,  path.y1,  path.y2,        path.coty,
            path.c0y,  path.c1y, path.county[2], path.county[path.county.ubound()],
            path.left, path.c0x};
        return s;
    }();

    press({PhysicalKey::Down});

    EXPECT_EQ(path.top, before.top + 1);
    EXPECT_EQ(path.y1, before.y1 + 1);
    EXPECT_EQ(path.y2, before.y2 + 1);
    EXPECT_EQ(path.coty, before.coty + 1);
    EXPECT_EQ(path.c0y, before.c0y + 1);
    EXPECT_EQ(path.c1y, before.c1y + 1);
    EXPECT_EQ(path.county[1], 0); // the walk's start at the origin, which painters skip
    EXPECT_EQ(path.county[2], before.firstSample + 1);
    EXPECT_EQ(path.county[path.county.ubound()], before.lastSample + 1);
    // Down changes only y values: left, c0x and the rotation centre keep their values.
    EXPECT_EQ(path.left, before.left);
    EXPECT_EQ(path.c0x, before.c0x);
    EXPECT_EQ(path.rotatex, 150);
    EXPECT_EQ(path.rotatey, 130);
}

TEST_F(KeysTest, DeleteKeepsGroupsConsistent) {
    // Group 1: all members selected with its record. Group 2: the record selected, its
    // locked member stays. Group 3: members removed, record not selected.
    ShapePtr a = add(ObjectKind::attacker, 10, 10, true);
    ShapePtr b = add(ObjectKind::attacker, 30, 10, true);
    ShapePtr keeper = add(ObjectKind::defender, 50, 10, true, true);
    ShapePtr c = add(ObjectKind::cone, 70, 10, true);
    ShapePtr other = add(ObjectKind::ball, 90, 10, false);
    a->grouplist.append(1);
    b->grouplist.append(1);
    keeper->grouplist.append(2);
    c->grouplist.append(3);
    other->grouplist.append(4);
    addGroup(1, true);
    addGroup(2, true);
    addGroup(3, false);
    GroupPtr lockedRecord = addGroup(4, true, true);
    canvas->currentObject = a;

    // Backspace raises the event, but the held Delete decides the effect.
    press({PhysicalKey::Delete}, Qt::Key_Backspace);

    // a, b and c go. The locked keeper and the unselected other stay.
    ASSERT_EQ(canvas->objectCount(), 2);
    EXPECT_EQ(canvas->objectList[1], keeper); // order kept
    EXPECT_EQ(canvas->objectList[2], other);
    EXPECT_EQ(keeper->grouplist.ubound(), 0); // its removed record's id is dropped
    // Records 1 and 2 were selected and unlocked, so they go, record 2 even though its locked
    // member stays. Record 4 stays because it is locked, although it is selected.
    ASSERT_EQ(canvas->grouplist.ubound(), 1); // record 3 lost its members and went
    EXPECT_EQ(canvas->grouplist[1], lockedRecord);
    // The current object was among those removed, so the reference to it is cleared.
    EXPECT_EQ(canvas->currentObject, nullptr);
}

TEST_F(KeysTest, DeleteWithNothingSelectedOnlyEndsRotation) {
    add(ObjectKind::ball, 10, 10, false);
    w->InRotation = true;
    w->havedragged = false;
    // The paint count is taken first, so the test can show that the canvas was redrawn even though
    // nothing was removed.
    const int paints = w->Canvas1()->surfaceChanges();
    press({PhysicalKey::Delete});
    EXPECT_EQ(canvas->objectCount(), 1);
    EXPECT_FALSE(w->InRotation);
    EXPECT_FALSE(w->havedragged);
    EXPECT_GT(w->Canvas1()->surfaceChanges(), paints);
}

// Group 7 has one free member and one locked member. Records 8 to 10 have no members at all.
TEST_F(KeysTest, GroupBoxesStayOnTheirMembers) {
    ShapePtr member = add(ObjectKind::attacker, 100, 100, true);
    member->grouplist.append(7);
    ShapePtr lockedMember = add(ObjectKind::attacker, 120, 100, true, true);
    lockedMember->grouplist.append(7);
    GroupPtr g = addGroup(7, true);
    GroupPtr nested = addGroup(8, true);
    GroupPtr lockedGroup = addGroup(9, true, true);
    GroupPtr unselected = addGroup(10, false);

    press({PhysicalKey::Left});

    EXPECT_EQ(member->left, 99); // once: the group step moves only the box
    EXPECT_EQ(lockedMember->left, 120);
    // The box now spans from the moved member at 99 to the locked member at 120.
    EXPECT_EQ(g->groupleft, 99); // the members' bounds, the locked one included
    EXPECT_EQ(g->groupwidth, 31);
    // Record 8 has no members, so its box steps from 50 to 49 directly.
    EXPECT_EQ(nested->groupleft, 49); // records without members move as before
    EXPECT_EQ(lockedGroup->groupleft, 50);
    EXPECT_EQ(unselected->groupleft, 50);
}

// In the table, code 28 moves the box one pixel left, 29 right, 30 up and 31 down. Every other
// code listed leaves it where it is. Width, height and name never change.
TEST(NudgeGroup, CodesTable) {
    struct Case {
        std::int32_t code;
        int dl, dt;
    } cases[] = {{28, -1, 0}, {29, 1, 0}, {30, 0, -1}, {31, 0, 1},
                 {0, 0, 0},   {27, 0, 0}, {32, 0, 0},  {126, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        drawCanvasClass canvas;
        auto g = std::make_shared<Groupclass>();
        g->groupleft = 5;
        g->grouptop = 6;
        g->groupwidth = 7;
        g->groupheight = 8;
        g->name = 3;
        g->selected = true;
        canvas.grouplist.append(g);
        canvas.nudgegroup(c.code);
        EXPECT_EQ(g->groupleft, 5 + c.dl);
        EXPECT_EQ(g->grouptop, 6 + c.dt);
        EXPECT_EQ(g->groupwidth, 7);
        EXPECT_EQ(g->groupheight, 8);
        EXPECT_EQ(g->name, 3);
    }
    // With no group records at all, nudgegroup must return without touching the list.
    drawCanvasClass empty;
    empty.nudgegroup(NudgeCode::Up); // no records: nothing to do, no failure
    EXPECT_EQ(empty.grouplist.ubound(), 0);
}

} // namespace keys_test

using namespace keys_test;
