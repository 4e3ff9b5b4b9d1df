// The canvas object: its lists, emptying and replacing them, group identifiers and the
// one-canvas accessor.
#include "shapes/Boxes.h"
#include "support/CanvasFixture.h"

#include <cmath>

using namespace dy;
using namespace dy::test;

namespace canvas_test {
using Canvas = CanvasFixture;

// Puts the canvas into the middle of a gesture that refers to its lists.
void startGesture(drawCanvasClass& c) {
    // Lists are indexed from 1, so index 1 is the first object; the canvas needs at least one
    // object before this call.
    c.currentObject = c.objectList[1];
    c.pendingPolygon = std::make_shared<polygonClass>();
    c.completedPendingPolygon = true;
    c.obji = c.targi = c.controli = 1;
    c.draggingtoselect = true;
    c.actuallydragged = true;
    c.dragvert = 1;
}
} // namespace canvas_test

using namespace canvas_test;

TEST(CanvasObject, NewCanvasHoldsEmptyLists) {
    drawCanvasClass c;
    EXPECT_EQ(c.objectCount(), 0);
    // ubound 0 marks an empty list, since elements start at index 1.
    EXPECT_EQ(c.objectList.ubound(), 0);
    EXPECT_EQ(c.grouplist.ubound(), 0);
    EXPECT_EQ(c.markerlist.ubound(), 0);
    EXPECT_EQ(c.fieldtype, 0);
    EXPECT_EQ(c.fieldscheme, 0);
    EXPECT_FALSE(c.currentObject);
    EXPECT_TRUE(c.theDocument.isEmpty());
}

TEST_F(Canvas, EmptyingClearsEveryReferenceIntoTheLists) {
    add(ObjectKind::rect, 0, 0, 10, 10);
    add(ObjectKind::ball, 0, 0, 10, 10);
    addGroup(1, 0, 0, 10, 10);
    canvas().markerlist.append(std::make_shared<Markerthreadclass>());
    canvas().currentmarkerlist = 1;
    startGesture(canvas());
    // A weak pointer holds no reference, so it expires only once no list or field keeps the object
    // alive.
    std::weak_ptr<shapeClass> gone = canvas().objectList[1];

    // Without an argument every list is emptied and every index, pointer and gesture flag into
    // them is reset.
    canvas().emptyLists();
    EXPECT_EQ(canvas().objectCount(), 0);
    EXPECT_EQ(canvas().grouplist.ubound(), 0);
    EXPECT_EQ(canvas().markerlist.ubound(), 0);
    EXPECT_FALSE(canvas().currentObject);
    EXPECT_FALSE(canvas().pendingPolygon);
    EXPECT_FALSE(canvas().completedPendingPolygon);
    EXPECT_EQ(canvas().obji, 0);
    EXPECT_EQ(canvas().targi, 0);
    EXPECT_EQ(canvas().controli, 0);
    EXPECT_FALSE(canvas().draggingtoselect);
    EXPECT_FALSE(canvas().actuallydragged);
    EXPECT_EQ(canvas().dragvert, 0);
    EXPECT_EQ(canvas().currentmarkerlist, 0);
    EXPECT_TRUE(gone.expired()); // nothing keeps the old objects alive

    // After emptying, new objects are numbered from 1 again.
    add(ObjectKind::cone, 0, 0, 10, 10);
    EXPECT_EQ(canvas().objectCount(), 1); // the next element sits at index 1
}

TEST_F(Canvas, EmptyingOnlyTheMarkerListsKeepsTheDrawing) {
    ShapePtr o = add(ObjectKind::rect, 0, 0, 10, 10);
    canvas().currentObject = o;
    canvas().markerlist.append(std::make_shared<Markerthreadclass>());
    canvas().currentmarkerlist = 1;
    // kMarkerListBit restricts the emptying to the marker lists; only currentmarkerlist among the
    // references is reset.
    canvas().emptyLists(kMarkerListBit);
    EXPECT_EQ(canvas().currentObject, o);
    EXPECT_EQ(canvas().objectCount(), 1);
    EXPECT_EQ(canvas().currentmarkerlist, 0);
}

TEST_F(Canvas, ReplacingSwapsInCompleteListsAndClearsReferences) {
    add(ObjectKind::rect, 0, 0, 10, 10);
    for (int i = 0; i < 3; ++i)
        canvas().markerlist.append(std::make_shared<Markerthreadclass>());
    canvas().currentmarkerlist = 3;
    startGesture(canvas());

    SlotList<ShapePtr> objects;
    objects.append(makeObject(ObjectKind::flag, 1, 1, 5, 5, FactoryInputs{}));
    objects.append(makeObject(ObjectKind::cone, 2, 2, 5, 5, FactoryInputs{}));
    SlotList<GroupPtr> groups;
    SlotList<MarkerListPtr> markers;
    markers.append(std::make_shared<Markerthreadclass>());
    // The new lists are taken whole; every reference into the old ones is cleared.
    canvas().replaceLists(std::move(objects), std::move(groups), std::move(markers));

    EXPECT_EQ(canvas().objectCount(), 2);
    EXPECT_EQ(canvas().objectList[1]->kindCode(), ObjectKind::flag);
    EXPECT_EQ(canvas().grouplist.ubound(), 0);
    EXPECT_EQ(canvas().markerlist.ubound(), 1);
    // 3 pointed past the new one-element marker list and ends at 1.
    EXPECT_EQ(canvas().currentmarkerlist, 1); // no longer points past the lists
    EXPECT_FALSE(canvas().currentObject);
    EXPECT_FALSE(canvas().pendingPolygon);
    EXPECT_EQ(canvas().obji, 0);
}

TEST_F(Canvas, GroupIdsAreUniqueWithinTheDrawing) {
    addGroup(100, 0, 0, 1, 1);
    ShapePtr o = add(ObjectKind::rect, 0, 0, 1, 1);
    o->grouplist.append(101); // an identifier held by an object only
    // A free identifier is returned as it is, even below ones in use.
    EXPECT_EQ(canvas().uniqueGroupId(50), 50);
    EXPECT_EQ(canvas().uniqueGroupId(100), 102);
    // A taken identifier moves up past those held by groups (100) and those held only by objects
    // (101), giving 102 in both cases.
    EXPECT_EQ(canvas().uniqueGroupId(101), 102);
    // The literal rounds to 2^53, and twice that is 2^54, where neighbouring doubles are 4 apart,
    // so adding 1 would give the same value.
    const double huge = 9007199254740993.0 * 2; // beyond 2^53: +1 changes nothing
    addGroup(huge, 0, 0, 1, 1);
    const double next = canvas().uniqueGroupId(huge);
    // Only a strictly larger value is required, which rules out a result that adding 1 left
    // unchanged.
    EXPECT_GT(next, huge);
}

TEST_F(Canvas, ClockGroupIdsComeFromTheDateAndTime) {
    input->dateNow = 1.7e9;
    // now counts sixtieths of a second, so 60 × 1000 is added to the date as 1000 seconds.
    input->now = 60 * 1000; // 1000 seconds later
    EXPECT_EQ(canvas().groupIdFromSeconds(), 1.7e9 + 1000);
    addGroup(1.7e9 + 1000, 0, 0, 1, 1);
    // When that second's identifier is taken, the next free one is returned.
    EXPECT_EQ(canvas().groupIdFromSeconds(), 1.7e9 + 1001); // same second: the next free one
    const double micro = canvas().groupIdFromMicroseconds();
    // The microsecond identifier is the clock's microseconds with the fraction cut off.
    EXPECT_EQ(micro, std::floor(input->microseconds()));
}

TEST(CanvasAccess, OneCanvasForTheProgramAndScopedOnesForTests) {
    drawCanvasClass& one = theCanvas();
    EXPECT_EQ(&theCanvas(), &one);
    EXPECT_EQ(currentCanvas(), &one);
    {
        // A scoped canvas stands in for the program's canvas until its scope ends, then the
        // previous one is back.
        ScopedCanvas scoped;
        EXPECT_EQ(currentCanvas(), &scoped.get());
        EXPECT_EQ(&theCanvas(), &scoped.get());
    }
    EXPECT_EQ(currentCanvas(), &one);
}

TEST(CanvasAccess, HostDefaultsToThePlainHost) {
    drawCanvasClass c;
    EXPECT_EQ(&c.host(), &c.plainHost());
    PlainCanvasHost other;
    c.setHost(&other);
    EXPECT_EQ(&c.host(), &other);
    // Passing null returns the canvas to its own plain host.
    c.setHost(nullptr);
    EXPECT_EQ(&c.host(), &c.plainHost());
}
