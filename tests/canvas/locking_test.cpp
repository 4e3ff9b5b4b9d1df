// Locking and unlocking objects and group records, selected or all.
#include "shapes/ObjectKind.h"
#include "support/CanvasFixture.h"

using namespace dy;
using namespace dy::test;

namespace locking_test {

using Locking = CanvasFixture;

// setLocks sets the lock flag on objects and group records alike, either on the selected ones only
// or on all of them. It returns whether any flag changed and marks one drawing change when one
// did.
TEST_F(Locking, SelectedOrAllEachByItsOwnFlags) {
    struct Case {
        const char* name;
        bool lock, selectedOnly;
        // after: objects a (selected), b (not), group g (selected), h (not)
        bool a, b, g, h;
        bool changed;
    } cases[] = {
        {"lock selected", true, true, true, false, true, false, true},
        {"unlock selected", false, true, false, true, false, true, true},
        {"lock all", true, false, true, true, true, true, true},
        {"unlock all", false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().emptyLists();
        host().drawingChanges = 0;
        // Every flag starts opposite to the target, so each item the call reaches is flipped. In
        // "lock selected", a and g turn true while b and h stay false.
        const bool start = !c.lock; // every flag starts the other way
        ShapePtr a = add(ObjectKind::rect, 0, 0, 10, 10);
        // b is a figure kind rather than a rectangle, so it shows that the kind of object does not
        // matter.
        ShapePtr b = add(ObjectKind::attacker, 20, 0, 10, 24);
        GroupPtr g = addGroup(1, 0, 0, 5, 5);
        GroupPtr h = addGroup(2, 0, 0, 5, 5);
        a->selected = g->selected = true;
        a->locked = b->locked = g->locked = h->locked = start;
        EXPECT_EQ(canvas().setLocks(c.lock, c.selectedOnly), c.changed);
        EXPECT_EQ(a->locked, c.a);
        EXPECT_EQ(b->locked, c.b);
        EXPECT_EQ(g->locked, c.g);
        EXPECT_EQ(h->locked, c.h);
        // Locking and unlocking never alter the selection.
        EXPECT_TRUE(a->selected && !b->selected && g->selected && !h->selected);
        EXPECT_EQ(host().drawingChanges, c.changed ? 1 : 0);
    }
    // Nothing to change: no change marked.
    canvas().emptyLists();
    host().drawingChanges = 0;
    // On an empty drawing there is nothing to lock, so the call returns false.
    EXPECT_FALSE(canvas().setLocks(true, true));
    add(ObjectKind::rect, 0, 0, 10, 10)->locked = true;
    // The only object is already locked, so "lock all" flips nothing and returns false.
    EXPECT_FALSE(canvas().setLocks(true, false));
    EXPECT_EQ(host().drawingChanges, 0);
}

} // namespace locking_test

using namespace locking_test;
