// The canvas side of the object commands: removing, clearing, selecting by kind.
#include "support/CanvasFixture.h"
#include "support/GroupInvariant.h"

#include <vector>

using namespace dy;
using namespace dy::test;

namespace object_commands_test {

using ObjectCommands = CanvasFixture;

// Rectangles 1, 3 and 4 are removed, the locked one included, and 0, 2 and 5 keep their order at
// places 1 to 3. currentObject is cleared even though six[0] itself stays.
TEST_F(ObjectCommands, RemovingTheSelectionKeepsTheRestInOrder) {
    std::vector<ShapePtr> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(add(ObjectKind::rect, i, 0, 10, 10));
    for (int i : {1, 3, 4})
        six[i]->selected = true;
    six[3]->locked = true; // removed all the same
    canvas().currentObject = six[0];

    canvas().removeselection();

    ASSERT_EQ(canvas().objectCount(), 3);
    EXPECT_EQ(canvas().objectList[1], six[0]);
    EXPECT_EQ(canvas().objectList[2], six[2]);
    EXPECT_EQ(canvas().objectList[3], six[5]);
    EXPECT_FALSE(canvas().currentObject);
}

// Group 7 loses both its members and its record goes, while group 8 keeps c and stays.
// groupsConsistent checks that the remaining group records and memberships agree.
TEST_F(ObjectCommands, RemovingAGroupsLastMembersDropsItsRecord) {
    ShapePtr a = add(ObjectKind::rect, 0, 0, 10, 10);
    ShapePtr b = add(ObjectKind::rect, 0, 0, 10, 10);
    ShapePtr c = add(ObjectKind::rect, 0, 0, 10, 10);
    a->grouplist.append(7);
    b->grouplist.append(7);
    c->grouplist.append(8);
    addGroup(7, 0, 0, 1, 1)->selected = true;
    addGroup(8, 0, 0, 1, 1);
    a->selected = b->selected = true;
    canvas().removeselection();
    ASSERT_EQ(canvas().groupcount(), 1);
    EXPECT_EQ(canvas().grouplist[1]->name, 8);
    EXPECT_TRUE(groupsConsistent(canvas()));
}

// Clearing empties objects and groups and forgets the document path, edit state and current
// object. The two marker lists stay, with their counts set back to 0 and their names kept.
TEST_F(ObjectCommands, ClearingEmptiesTheDrawingAndRestartsTheMarkerNumbers) {
    add(ObjectKind::rect, 0, 0, 10, 10)->grouplist.append(7);
    addGroup(7, 0, 0, 1, 1);
    for (int n : {3, 5}) {
        auto list = std::make_shared<Markerthreadclass>();
        list->count = n;
        list->givenname = QStringLiteral("Markers %1").arg(n);
        canvas().markerlist.append(list);
    }
    canvas().theDocument = QStringLiteral("/tmp/drill.dyx");
    canvas().inedit = true;
    canvas().currentObject = canvas().objectList[1];

    canvas().cleardrawing();

    EXPECT_EQ(canvas().objectCount(), 0);
    EXPECT_EQ(canvas().groupcount(), 0);
    EXPECT_TRUE(canvas().theDocument.isEmpty());
    EXPECT_FALSE(canvas().inedit);
    EXPECT_FALSE(canvas().currentObject);
    ASSERT_EQ(canvas().markerlist.ubound(), 2);
    EXPECT_EQ(canvas().markerlist[1]->count, 0);
    EXPECT_EQ(canvas().markerlist[2]->count, 0);
    EXPECT_EQ(canvas().markerlist[2]->givenname, QStringLiteral("Markers 5"));
}

// Nine objects, with only the rectangle selected beforehand. After each kind is picked, exactly
// the objects of that kind are selected and the rectangle is not. Group 4 ends deselected even
// though object 1, a defender, belongs to it.
TEST_F(ObjectCommands, SelectingAKindTakesExactlyThoseObjects) {
    struct Case {
        std::int32_t kind;
    } cases[] = {
        {ObjectKind::defender}, {ObjectKind::attacker}, {ObjectKind::cone}, {ObjectKind::flag}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        canvas().emptyLists();
        for (std::int32_t k : {ObjectKind::defender, ObjectKind::attacker, ObjectKind::cone,
                               ObjectKind::flag, ObjectKind::goalie, ObjectKind::neutral,
                               ObjectKind::rect, ObjectKind::defender, ObjectKind::attacker})
            add(k, 0, 0, 10, 10)->selected = k == ObjectKind::rect;
        // Objects 8 and 9 are locked, yet they are still taken when their kind matches.
        canvas().objectList[8]->locked = true;
        canvas().objectList[9]->locked = true;
        canvas().objectList[1]->grouplist.append(4);
        addGroup(4, 0, 0, 1, 1)->selected = true;

        canvas().selectAllOfKind(c.kind);

        for (const ShapePtr& o : canvas().objectList)
            EXPECT_EQ(o->selected, o->kindCode() == c.kind) << o->kindCode();
        EXPECT_FALSE(canvas().grouplist[1]->selected);
    }
}

} // namespace object_commands_test

using namespace object_commands_test;
