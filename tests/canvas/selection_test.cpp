// Selecting, deselecting and testing the selection of the whole drawing.
#include "support/CanvasFixture.h"

using namespace dy;
using namespace dy::test;

namespace selection_test {
using Selection = CanvasFixture;
} // namespace selection_test

using namespace selection_test;

// An empty drawing still gets one repaint request from select all. Deselecting leaves SelectionEx
// false, and the host is never sent a failure message.
TEST_F(Selection, EmptyDrawing) {
    canvas().editSelectAll();
    EXPECT_EQ(host().repaintRequests, 1); // repaints even with nothing to select
    canvas().DeselectAll();
    EXPECT_FALSE(canvas().SelectionEx());
    EXPECT_TRUE(host().messages.isEmpty());
}

// editSelectAll ignores the locked flag on both objects and groups, and it requests a single
// repaint for the whole pass rather than one per item.
TEST_F(Selection, SelectAllTakesLockedObjectsAndGroupsToo) {
    ShapePtr a = add(ObjectKind::rect, 0, 0, 1, 1);
    ShapePtr b = add(ObjectKind::ball, 0, 0, 1, 1);
    b->locked = true;
    GroupPtr g = addGroup(1, 0, 0, 1, 1);
    g->locked = true;
    canvas().editSelectAll();
    EXPECT_TRUE(a->selected && b->selected && g->selected);
    EXPECT_EQ(host().repaintRequests, 1);
}

// DeselectAll clears both selected and targeted on objects and selected on groups, yet the repaint
// count stays at 0, so callers that need the change shown must repaint themselves.
TEST_F(Selection, DeselectAllClearsSelectionAndHoverWithoutRepainting) {
    ShapePtr a = add(ObjectKind::rect, 0, 0, 1, 1);
    a->selected = a->targeted = true;
    GroupPtr g = addGroup(1, 0, 0, 1, 1);
    g->selected = true;
    canvas().DeselectAll();
    EXPECT_FALSE(a->selected || a->targeted || g->selected);
    EXPECT_EQ(host().repaintRequests, 0);
}

// SelectionEx is true as soon as any object is selected, here the lower of two, but a selected
// group on its own does not count.
TEST_F(Selection, SelectionExLooksAtObjectsOnly) {
    ShapePtr bottom = add(ObjectKind::rect, 0, 0, 1, 1);
    add(ObjectKind::rect, 0, 0, 1, 1);
    EXPECT_FALSE(canvas().SelectionEx());
    bottom->selected = true;
    EXPECT_TRUE(canvas().SelectionEx());
    bottom->selected = false;
    addGroup(1, 0, 0, 1, 1)->selected = true;
    EXPECT_FALSE(canvas().SelectionEx());
}

// The list is 1-based, so inserting null at index 1 pushes top to index 2. DeselectAll clears top
// before it meets the null entry, then stops and sends the host exactly one "deselectall" message.
TEST_F(Selection, DeselectAllReportsAFailureAndReturns) {
    ShapePtr top = add(ObjectKind::rect, 0, 0, 1, 1);
    canvas().objectList.insert(1, nullptr); // a hole below it
    top->selected = true;
    canvas().DeselectAll();
    EXPECT_FALSE(top->selected); // walked from the top down, before the hole
    EXPECT_EQ(host().messages, QStringList{"deselectall"});
}

// Erasing asks host().keepDrawingOnErase first: when true nothing is removed and no repaint is
// requested. When false, objects and group records both go, and the single repaint counted comes
// from that second call.
TEST_F(Selection, EraseAllObjectsAsksTheHostFirst) {
    add(ObjectKind::rect, 0, 0, 1, 1);
    addGroup(1, 0, 0, 1, 1);
    host().keepDrawingOnErase = true;
    canvas().eraseAllObjects();
    EXPECT_EQ(canvas().objectCount(), 1);
    host().keepDrawingOnErase = false;
    canvas().eraseAllObjects();
    EXPECT_EQ(canvas().objectCount(), 0);
    EXPECT_EQ(canvas().grouplist.ubound(), 0); // no record is left without members
    EXPECT_EQ(host().repaintRequests, 1);
}
