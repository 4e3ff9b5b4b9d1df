// Undo steps in the running main window: a click that only selects records none, and one
// slider drag or one run of arrow nudges records one.
#include "DocumentFixture.h"
#include "controls/ControlSurface.h"
#include "controls/PopupControls.h"
#include "controls/SliderCanvasClass.h"
#include "controls/TextControls.h"

#include <functional>

using namespace dy;
using dy::test::DocumentFixture;

namespace undo_gestures_test {

// Helpers that feed input to the window and call tick() after each gesture. The tests count undo
// steps taken at those ticks.
class UndoGestures : public DocumentFixture {
protected:
    // The upper bound of the undo list. Tests compare only differences from a count taken after
    // setup.
    int steps() const { return w->undos.ubound(); }
    // A press and release in the middle of o, without moving, then a tick.
    void clickOn(const shapeClass& o) {
        // The centre of the object's bounds, so the press falls inside it whatever its size.
        const QPoint p(o.left + o.width / 2, o.top + o.height / 2);
        mouse(QEvent::MouseButtonPress, p);
        mouse(QEvent::MouseButtonRelease, p);
        input->now += 100; // never a double click
        tick();
    }
    // The thumb dragged left in steps of 10 pixels, with a tick after each step.
    void dragThumb(SliderCanvasClass* s, int moves) {
        // x is the middle of the thumb at its current value, so the mouse-down lands on the thumb.
        const int x = s->thumbLeft(s->value) + s->thumbWidth() / 2, y = s->height() / 2;
        // If the press misses the thumb, this assertion ends only the helper. The test carries on
        // and fails at its own step count.
        ASSERT_TRUE(s->Event_MouseDown(x, y));
        for (int i = 1; i <= moves; ++i) {
            // Each move is measured from the start point, so after i moves the pointer is 10*i
            // pixels left.
            s->Event_MouseDrag(x - 10 * i, y);
            tick();
        }
        // Released where the last move left off, ending the drag at x - 10*moves.
        s->Event_MouseUp(x - 10 * moves, y);
        tick();
    }
    // A selected square at full opacity, the sliders at 100, recorded.
    shapeClass& selectedAtFullOpacity() {
        // Arguments are kind, left, top, border opacity and fill opacity, so this square starts at
        // 100 and 100.
        shapeClass& o = addWithOpacities(ObjectKind::rect, 40, 60, 100, 100);
        o.selected = true;
        for (SliderCanvasClass* s : {w->Slider2(), w->Slider3()}) {
            s->value = 100;
            s->candraw();
        }
        // Takes the setup state, so steps counted afterwards start from here.
        tick();
        return o;
    }
    void nudge(int key, int times) {
        // Event_KeyDown reads the held key from input, not from its string argument, which is left
        // empty.
        input->keysDown = {key};
        for (int i = 0; i < times; ++i) {
            w->Event_KeyDown(QString());
            tick();
        }
        // Cleared so that later clicks or keys do not still see the arrow held.
        input->keysDown.clear();
    }
    void nudgeRight(int times) { nudge(PhysicalKey::Right, times); }
};

TEST_F(UndoGestures, ClicksThatOnlySelectRecordNothingAndUndoTakesTheLastChange) {
    shapeClass& a = addWithOpacities(ObjectKind::rect, 40, 60, 20, 30);
    shapeClass& b = addWithOpacities(ObjectKind::circle, 140, 60, 50, 60);
    shapeClass& c = addWithOpacities(ObjectKind::rect, 240, 60, 70, 80);
    tick();
    // Moving a and raising havedragged, then ticking, records a step. The final undo must land on
    // that step.
    a.left = 44; // a real change
    w->havedragged = true;
    tick();
    const int before = steps();

    // Clicking a again at the end checks that reselecting an earlier object also records nothing.
    for (shapeClass* o : {&a, &b, &c, &a}) {
        clickOn(*o);
        EXPECT_TRUE(o->selected);
        EXPECT_EQ(steps(), before);
        EXPECT_FALSE(w->changePending());
    }
    // The sliders follow each selection, yet b and c keep their own opacities. Showing values
    // applies none.
    EXPECT_EQ(std::pair(b.borderop, b.fillop), std::pair(50.0, 60.0));
    EXPECT_EQ(std::pair(c.borderop, c.fillop), std::pair(70.0, 80.0));

    // The clicks added no steps, so one undo reverts a's move from 44 back to 40.
    choose("EditUndo");
    EXPECT_EQ(canvas().objectList[1]->left, 40);
}

TEST_F(UndoGestures, AClickOnAGroupMemberShowsItsOpacitiesAndAppliesNothing) {
    shapeClass& first = addWithOpacities(ObjectKind::rect, 40, 60, 20, 30);
    shapeClass& second = addWithOpacities(ObjectKind::rect, 140, 60, 60, 70);
    // Membership is a value in the object's group list matching a group's name, here 9.0.
    for (shapeClass* o : {&first, &second})
        o->grouplist.append(9.0);
    auto g = std::make_shared<Groupclass>();
    g->name = 9.0;
    g->groupleft = 40;
    g->grouptop = 60;
    g->groupwidth = 140;
    g->groupheight = 30;
    canvas().grouplist.append(g);
    tick();
    const int before = steps();

    clickOn(first);
    EXPECT_TRUE(second.selected); // the whole group is selected
    EXPECT_EQ(std::pair(second.borderop, second.fillop), std::pair(60.0, 70.0));
    // The sliders and labels take the clicked member's values (20, 30), while the second member
    // keeps 60 and 70.
    EXPECT_EQ(std::pair(w->Slider2()->value, w->Slider3()->value), std::pair(20, 30));
    EXPECT_EQ(w->StaticText18()->text(), QStringLiteral("Border opacity 20%"));
    EXPECT_EQ(w->StaticText19()->text(), QStringLiteral("Fill opacity 30%"));
    EXPECT_EQ(steps(), before);
}

TEST_F(UndoGestures, OneSliderDragIsOneStep) {
    shapeClass& o = selectedAtFullOpacity();
    const int before = steps();

    dragThumb(w->Slider2(), 4);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_LT(o.borderop, 100);
    // Kept so that the middle undo can be checked against the value the first drag left.
    const double dragged = o.borderop;
    dragThumb(w->Slider2(), 2); // a second drag: a step of its own
    EXPECT_EQ(steps(), before + 2);
    dragThumb(w->Slider3(), 3);
    EXPECT_EQ(steps(), before + 3);
    EXPECT_LT(o.fillop, 100);

    // Undo runs in reverse: first the fill drag, then the second border drag, then the first.
    choose("EditUndo");
    EXPECT_EQ(canvas().objectList[1]->fillop, 100);
    choose("EditUndo");
    EXPECT_EQ(canvas().objectList[1]->borderop, dragged);
    choose("EditUndo");
    EXPECT_EQ(canvas().objectList[1]->borderop, 100); // the opacity before the first drag
}

TEST_F(UndoGestures, ARunOfNudgesIsOneStepUntilAnotherChangeOrSelection) {
    shapeClass& a = addWithOpacities(ObjectKind::rect, 40, 60, 100, 100);
    shapeClass& b = addWithOpacities(ObjectKind::rect, 140, 60, 100, 100);
    a.selected = true;
    tick();
    const int before = steps();

    nudgeRight(5);
    // Each nudge moves by one pixel, so five right nudges take 40 to 45 as one step.
    EXPECT_EQ(a.left, 45);
    EXPECT_EQ(steps(), before + 1);

    b.fillop = 10; // another change ends the run
    w->havedragged = true;
    tick();
    nudgeRight(2);
    // Two more steps: one for b's fill change and one for the new run of two nudges.
    EXPECT_EQ(steps(), before + 3);

    a.selected = false; // other objects nudged: another run
    b.selected = true;
    nudgeRight(3);
    EXPECT_EQ(steps(), before + 4);

    choose("EditUndo");
    // The first undo reverts b's run, and a still shows 47 from its second run.
    EXPECT_EQ(canvas().objectList[2]->left, 140);
    EXPECT_EQ(canvas().objectList[1]->left, 47);
    choose("EditUndo");
    EXPECT_EQ(canvas().objectList[1]->left, 45);
    choose("EditUndo");
    // The first of these reverts b's fill change and the second reverts the five-nudge run.
    choose("EditUndo");
    EXPECT_EQ(canvas().objectList[1]->left, 40);
    choose("EditRedo");
    EXPECT_EQ(canvas().objectList[1]->left, 45);

    // After a step back a nudge starts a step of its own.
    const int now = steps();
    // Reselected through the canvas list rather than the local reference, as the test reads
    // objects after undo.
    canvas().objectList[1]->selected = true;
    nudgeRight(2);
    EXPECT_EQ(steps(), now + 1);
}

TEST_F(UndoGestures, ARunOfNudgesEndsWhenTheSelectionComesBackToTheSameObjects) {
    shapeClass& a = addWithOpacities(ObjectKind::rect, 40, 60, 100, 100);
    shapeClass& b = addWithOpacities(ObjectKind::rect, 140, 60, 100, 100);
    tick();
    clickOn(a);
    nudgeRight(3);
    clickOn(b);
    clickOn(a);
    nudge(PhysicalKey::Down, 2);
    // Three right nudges and two down give (43, 62). The selection moved to b and back between the
    // runs.
    EXPECT_EQ(std::pair(a.left, a.top), std::pair(43, 62));

    // Returning to the same object still split the runs, so only the down moves are reverted.
    choose("EditUndo"); // only the Down run
    EXPECT_EQ(std::pair(canvas().objectList[1]->left, canvas().objectList[1]->top),
              std::pair(43, 60));
    choose("EditUndo");
    EXPECT_EQ(canvas().objectList[1]->left, 40);
}

// Nudges the timer has not looked at yet still make their own step when the selection moves on.
TEST_F(UndoGestures, NudgesNotYetRecordedAreRecordedWhenTheSelectionChanges) {
    shapeClass& a = addWithOpacities(ObjectKind::rect, 40, 60, 100, 100);
    shapeClass& b = addWithOpacities(ObjectKind::rect, 140, 60, 100, 100);
    tick();
    clickOn(a);
    const int before = steps();
    input->keysDown = {PhysicalKey::Right};
    // Only one key event, with no tick, so the move has not been recorded when the selection
    // changes.
    w->Event_KeyDown(QString()); // no tick in between
    input->keysDown.clear();
    clickOn(b);
    // The click on b records that pending nudge as its own step.
    EXPECT_EQ(steps(), before + 1);
    clickOn(a);
    nudge(PhysicalKey::Down, 1);
    EXPECT_EQ(steps(), before + 2);
    choose("EditUndo");
    // Undo reverts only the down nudge. The earlier right move stays at 41.
    EXPECT_EQ(std::pair(canvas().objectList[1]->left, canvas().objectList[1]->top),
              std::pair(41, 60));
}

TEST_F(UndoGestures, CommandsThatChangeNothingRecordNoStep) {
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"align strip, nothing selected",
         [this] {
             // A press and release on the alignment strip with nothing selected.
             ASSERT_TRUE(w->Canvas18()->pressAt(10, 5));
             w->Canvas18()->releaseAt(10, 5);
         }},
        {"align strip, one object already on its edge",
         [this] {
             canvas().objectList[2]->selected = true;
             ASSERT_TRUE(w->Canvas19()->pressAt(10, 5));
             w->Canvas19()->releaseAt(10, 5);
         }},
        {"to front, already on top",
         [this] {
             canvas().objectList[2]->selected = true;
             choose("ObjectMovetofront");
         }},
        {"group of one",
         [this] {
             canvas().objectList[2]->selected = true;
             choose("ObjectGroup");
         }},
        {"the size the text box has",
         [this] {
             canvas().objectList[2]->selected = true;
             PopupMenu* sizes = w->PopupMenu1();
             sizes->setListIndex(sizes->findText(QStringLiteral("12")));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case rebuilds the same two objects so that each starts from the same recorded
        // state.
        canvas().emptyLists();
        addWithOpacities(ObjectKind::rect, 40, 60, 20, 30);
        shapeClass& box = addWithOpacities(ObjectKind::text, 140, 60, 100, 100);
        box.fontsize = 12;
        w->havedragged = true; // the same count as the case before
        tick();
        // The last real change is left 40 to 44, so an undo that reaches 40 proves the case added
        // no step.
        canvas().objectList[1]->left = 44; // the last real change
        w->havedragged = true;
        tick();
        const int before = steps();

        c.run();
        // Checked before the tick: the command must not even leave a change waiting to be
        // recorded.
        EXPECT_FALSE(w->changePending());
        tick();
        EXPECT_EQ(steps(), before);

        choose("EditUndo");
        EXPECT_EQ(canvas().objectList[1]->left, 40);
    }
}

TEST_F(UndoGestures, AfterUndoAndRedoTheSlidersShowTheRestoredSelection) {
    selectedAtFullOpacity();
    dragThumb(w->Slider3(), 4);
    // The fill slider's value after dragging is compared again once redo has run.
    const int dragged = w->Slider3()->value;
    ASSERT_LT(dragged, 100);

    choose("EditUndo");
    EXPECT_EQ(canvas().objectList[1]->fillop, 100);
    // Undo restores full opacity, and both sliders and the fill label show it again.
    EXPECT_EQ(std::pair(w->Slider2()->value, w->Slider3()->value), std::pair(100, 100));
    EXPECT_EQ(w->StaticText19()->text(), QStringLiteral("Fill opacity 100%"));
    choose("EditRedo");
    EXPECT_EQ(w->Slider3()->value, dragged);
    EXPECT_EQ(w->StaticText19()->text(), QStringLiteral("Fill opacity %1%").arg(dragged));
}

TEST_F(UndoGestures, AfterClearTheFirstObjectPlacedCanBeUndone) {
    choose("EditClearDrillyard"); // an empty drawing: no offer
    addWithOpacities(ObjectKind::ball, 10, 10, 100, 100);
    // The tick records the new ball, so a single undo takes the drawing back to empty.
    tick();
    choose("EditUndo");
    EXPECT_EQ(canvas().objectCount(), 0);
}

} // namespace undo_gestures_test

using namespace undo_gestures_test;
