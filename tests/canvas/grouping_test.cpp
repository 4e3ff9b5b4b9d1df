// The grouping rule, making a group, one level of ungrouping and group ids.
#include "support/CanvasFixture.h"
#include "support/GroupInvariant.h"

#include <cmath>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace grouping_test {

struct Grouping : CanvasFixture {
    // A selected, unlocked rectangle in the given groups (innermost first).
    ShapePtr member(std::vector<double> ids, int l = 0, int t = 0, int w = 10, int h = 10) {
        // Ids are appended in the order given, so the first entry is the innermost group and the
        // last is the outermost; {5, 7} reads as group 5 inside group 7.
        ShapePtr o = add(ObjectKind::rect, l, t, w, h);
        for (double id : ids)
            o->grouplist.append(id);
        // Members start selected because Addgroup, okaytogroup and ungroupselection all work from
        // the selection.
        o->selected = true;
        return o;
    }
    // Copying the list into a std::vector lets EXPECT_EQ compare whole id lists and print both
    // sides when they differ.
    std::vector<double> idsOf(const ShapePtr& o) {
        return std::vector<double>(o->grouplist.begin(), o->grouplist.end());
    }
};

// A loose object counts as one unit, and all objects sharing an outermost id count as one unit
// together. Only selected, unlocked objects count. For example, {InAG, InG} has outermost id 7 on
// both, which makes one unit, so the result is false. {InG, LooseLocked} also gives one unit,
// because the locked object is left out.
TEST_F(Grouping, TheRuleNeedsTwoUnitsOfSelectedUnlockedObjects) {
    enum Obj { Loose, LooseLocked, LooseUnselected, InG, InG2, InAG, InH };
    struct Case {
        const char* name;
        std::vector<Obj> objects;
        bool okay;
    } cases[] = {
        {"empty drawing", {}, false},
        {"two loose", {Loose, Loose}, true},
        {"one loose with others unselected", {Loose, LooseUnselected, LooseUnselected}, false},
        {"one loose and one locked", {Loose, LooseLocked}, false},
        {"one outermost group", {InG, InG2}, false},
        {"one outermost group, different inner groups", {InAG, InG}, false},
        {"a group and a loose object", {InG, InG2, Loose}, true},
        {"two groups", {InG, InH}, true},
        {"a group and a locked loose object", {InG, LooseLocked}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty drawing, so objects from the previous case cannot add
        // units.
        canvas().emptyLists();
        for (Obj k : c.objects) {
            ShapePtr o = add(ObjectKind::rect, 0, 0, 10, 10);
            o->selected = k != LooseUnselected;
            o->locked = k == LooseLocked;
            // Id 5 is appended before 7, which leaves 7 outermost, the same as for InG.
            if (k == InAG) o->grouplist.append(5);
            if (k == InG || k == InG2 || k == InAG) o->grouplist.append(7);
            if (k == InH) o->grouplist.append(8);
        }
        EXPECT_EQ(canvas().okaytogroup(), c.okay);
    }
}

// The box is the union of the selected, unlocked members. a spans 10..40 by 20..60 and b spans
// 100..110 by 5..15, giving left 10, top 5, width 100 and height 55. Counting the locked 500 by
// 500 rectangle would have made the box 0, 0, 500, 500.
TEST_F(Grouping, AddgroupMakesOneSelectedRecordOverTheMembersBox) {
    ShapePtr a = member({}, 10, 20, 30, 40);
    ShapePtr b = member({}, 100, 5, 10, 10);
    ShapePtr locked = member({}, 0, 0, 500, 500);
    locked->locked = true;
    add(ObjectKind::rect, 600, 600, 10, 10); // unselected

    EXPECT_TRUE(canvas().Addgroup(42));

    ASSERT_EQ(canvas().groupcount(), 1);
    // Group records are read from index 1 here.
    const Groupclass& g = *canvas().grouplist[1];
    EXPECT_EQ(g.name, 42);
    EXPECT_EQ(std::vector<int>({g.groupleft, g.grouptop, g.groupwidth, g.groupheight}),
              std::vector<int>({10, 5, 100, 55}));
    EXPECT_TRUE(g.selected);
    EXPECT_FALSE(g.locked);
    EXPECT_EQ(idsOf(a), std::vector<double>{42});
    EXPECT_EQ(idsOf(b), std::vector<double>{42});
    EXPECT_TRUE(locked->grouplist.isEmpty());
    EXPECT_TRUE(groupsConsistent(canvas()));
}

// The box is not clipped to the canvas. Left 700 to right 780 gives width 80, and top 900 to
// bottom 980 gives height 80.
TEST_F(Grouping, TheBoxIsTheMembersOwnAlsoOffTheCanvas) {
    member({}, 700, 900, 20, 10);
    member({}, 750, 950, 30, 30);
    canvas().Addgroup(3);
    const Groupclass& g = *canvas().grouplist[1];
    EXPECT_EQ(std::vector<int>({g.groupleft, g.grouptop, g.groupwidth, g.groupheight}),
              std::vector<int>({700, 900, 80, 80}));
}

// The new id is appended after the existing ones, so 9 becomes the outermost group of a and b. The
// loose member gets 9 alone.
TEST_F(Grouping, GroupsNestAndTheNewGroupIsOutermost) {
    ShapePtr a = member({1});
    ShapePtr b = member({1});
    ShapePtr loose = member({});
    // The inner record starts unselected so the test can show that Addgroup leaves its state
    // alone.
    addGroup(1, 0, 0, 10, 10)->selected = false;
    canvas().Addgroup(9);
    EXPECT_EQ(idsOf(a), std::vector<double>({1, 9}));
    EXPECT_EQ(idsOf(b), std::vector<double>({1, 9}));
    EXPECT_EQ(idsOf(loose), std::vector<double>{9});
    EXPECT_FALSE(canvas().grouplist[1]->selected); // the inner record keeps its state
    EXPECT_TRUE(groupsConsistent(canvas()));
}

// With only one selected object there is a single unit, so the group is refused and neither the
// group records nor a's list change.
TEST_F(Grouping, ARefusedGroupChangesNothing) {
    ShapePtr a = member({});
    add(ObjectKind::rect, 0, 0, 10, 10);
    EXPECT_FALSE(canvas().Addgroup(9));
    EXPECT_EQ(canvas().groupcount(), 0);
    EXPECT_TRUE(a->grouplist.isEmpty());
}

TEST_F(Grouping, UngroupTakesOneLevelApart) {
    // o1, o2 in A inside G; o3 in G only.
    ShapePtr o1 = member({5, 7}), o2 = member({5, 7}), o3 = member({7});
    addGroup(5, 0, 0, 1, 1)->selected = true;
    addGroup(7, 0, 0, 1, 1)->selected = true;

    // Ungrouping removes only the outermost id from each selected member. {5, 7} becomes {5}, and
    // {7} becomes empty. Record 7 has no carrier left and goes away, while record 5 stays
    // selected.
    EXPECT_TRUE(canvas().ungroupselection());
    EXPECT_EQ(idsOf(o1), std::vector<double>{5});
    EXPECT_EQ(idsOf(o2), std::vector<double>{5});
    EXPECT_TRUE(o3->grouplist.isEmpty());
    ASSERT_EQ(canvas().groupcount(), 1);
    EXPECT_EQ(canvas().grouplist[1]->name, 5);
    EXPECT_TRUE(canvas().grouplist[1]->selected);
    EXPECT_TRUE(o1->selected && o2->selected && o3->selected);
    // One ungroup marks exactly one drawing change.
    EXPECT_EQ(host().drawingChanges, 1);
    EXPECT_TRUE(groupsConsistent(canvas()));

    EXPECT_TRUE(canvas().ungroupselection());
    EXPECT_TRUE(o1->grouplist.isEmpty() && o2->grouplist.isEmpty());
    EXPECT_EQ(canvas().groupcount(), 0);
    EXPECT_TRUE(groupsConsistent(canvas()));
}

TEST_F(Grouping, ALockedMemberKeepsItsGroupAndTheRecord) {
    ShapePtr o1 = member({7}), o2 = member({7}), o3 = member({7});
    o3->locked = true;
    addGroup(7, 0, 0, 1, 1)->selected = true;
    // The locked member keeps id 7, so record 7 still has a carrier and is kept.
    canvas().ungroupselection();
    EXPECT_TRUE(o1->grouplist.isEmpty() && o2->grouplist.isEmpty());
    EXPECT_EQ(idsOf(o3), std::vector<double>{7});
    EXPECT_EQ(canvas().groupcount(), 1);
    EXPECT_TRUE(groupsConsistent(canvas()));

    o1->locked = o2->locked = false;
    o3->locked = true;
    canvas().grouplist[1]->selected = true;
    // The counter is reset so the check below measures only the second call.
    host().drawingChanges = 0;
    // o1 and o2 no longer carry 7, so the locked o3 is the only carrier. Nothing changes and no
    // change is marked.
    canvas().ungroupselection(); // only the locked member left: nothing to take apart
    EXPECT_EQ(idsOf(o3), std::vector<double>{7});
    EXPECT_EQ(canvas().groupcount(), 1);
    EXPECT_EQ(host().drawingChanges, 0);
}

TEST_F(Grouping, UngroupNeedsASelectedRecordAndTakesEveryParticipant) {
    ShapePtr g1 = member({7}), g2 = member({7});
    ShapePtr h1 = member({8}), h2 = member({8});
    GroupPtr g = addGroup(7, 0, 0, 1, 1);
    addGroup(8, 0, 0, 1, 1);

    // No group record is selected, so nothing is taken apart and no change is marked.
    EXPECT_FALSE(canvas().ungroupselection()); // no record selected
    EXPECT_EQ(canvas().groupcount(), 2);
    EXPECT_EQ(host().drawingChanges, 0);

    g->selected = true; // H's record is not selected, its members are
    // Every selected member loses its outermost id once any record is selected. That includes h1
    // and h2, even though record 8 is unselected, and record 8 then has no carrier and is dropped
    // too.
    EXPECT_TRUE(canvas().ungroupselection());
    EXPECT_TRUE(g1->grouplist.isEmpty() && g2->grouplist.isEmpty());
    EXPECT_TRUE(h1->grouplist.isEmpty() && h2->grouplist.isEmpty());
    EXPECT_EQ(canvas().groupcount(), 0);
}

TEST_F(Grouping, UncarriedRecordsAreDropped) {
    member({7});
    addGroup(7, 0, 0, 1, 1);
    addGroup(8, 0, 0, 1, 1);
    // Record 7 is kept because an object carries id 7. Record 8 is dropped because no object
    // carries it.
    canvas().dropUncarriedGroups();
    ASSERT_EQ(canvas().groupcount(), 1);
    EXPECT_EQ(canvas().grouplist[1]->name, 7);
}

TEST_F(Grouping, GroupIdsAreUniqueAndNeverZero) {
    input->now = 0;
    input->dateNow = 0;
    // With both clocks at zero the id comes out as 1, not 0.
    EXPECT_EQ(canvas().groupIdFromSeconds(), 1);
    EXPECT_EQ(canvas().groupIdFromMicroseconds(), 1);
    member({1});
    addGroup(2, 0, 0, 1, 1);
    // Ids 1, on an object, and 2, on a record, are in use, so the result moves past them to 3.
    EXPECT_EQ(canvas().groupIdFromSeconds(), 3);
    input->now = 600; // 10 seconds
    EXPECT_EQ(canvas().groupIdFromSeconds(), 10);
    // Given NaN, uniqueGroupId returns 3, the first id past the used 1 and 2.
    EXPECT_EQ(canvas().uniqueGroupId(std::nan("")), 3);
}

} // namespace grouping_test

using namespace grouping_test;
