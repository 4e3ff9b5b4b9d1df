// Selecting and toggling groups from a click on one member, nested groups included.
#include "MouseFixture.h"

using namespace dy;
using namespace dy::test;

namespace group_selection_test {

class GroupSelection : public MouseFixture {
protected:
    // o1 and o2 in A inside G, o3 in G, o4 loose, o5 in G and in H.
    void SetUp() override {
        MouseFixture::SetUp();
        for (int i = 0; i < 5; ++i)
            o[i] = add(ObjectKind::ball, 100 + 40 * i, 100, 10, 10);
        o[0]->grouplist.append(kA);
        o[0]->grouplist.append(kG);
        o[1]->grouplist.append(kA);
        o[1]->grouplist.append(kG);
        o[2]->grouplist.append(kG);
        o[4]->grouplist.append(kH);
        o[4]->grouplist.append(kG);
        G = addGroup(kG, 100, 100, 170, 10);
        A = addGroup(kA, 100, 100, 50, 10);
        H = addGroup(kH, 260, 100, 10, 10);
    }
    static constexpr double kA = 1, kG = 2, kH = 3;
    ShapePtr o[5];
    GroupPtr G, A, H;
};

} // namespace group_selection_test

using namespace group_selection_test;

TEST_F(GroupSelection, SelectGroupTakesNestedRecordsAndEveryCarrier) {
    for (int current : {0, 2}) {
        for (auto& x : o)
            x->selected = false;
        G->selected = A->selected = H->selected = false;
        canvas().currentObject = o[current];
        canvas().selectgroup();
        EXPECT_TRUE(o[0]->selected && o[1]->selected && o[2]->selected && o[4]->selected);
        EXPECT_FALSE(o[3]->selected);
        EXPECT_TRUE(G->selected && A->selected && H->selected);
    }
}

TEST_F(GroupSelection, ToggleFlipsTheOthersAndNestedRecordsFollowTheOutermost) {
    for (int i : {0, 1, 2, 4})
        o[i]->selected = true;
    G->selected = A->selected = true;
    click(105, 105, true); // Shift-click on o1
    EXPECT_FALSE(o[0]->selected || o[1]->selected || o[2]->selected || o[4]->selected);
    EXPECT_FALSE(G->selected || A->selected || H->selected);
    click(105, 105, true); // and back: A and H as a plain click selects them
    EXPECT_TRUE(o[0]->selected && o[1]->selected && o[2]->selected && o[4]->selected);
    EXPECT_TRUE(G->selected && A->selected && H->selected);
}

TEST_F(GroupSelection, ClickOnAMemberSelectsTheGroupWithHandlesAtItsBox) {
    click(185, 105); // o3
    EXPECT_TRUE(o[0]->selected && o[1]->selected && o[2]->selected && o[4]->selected);
    EXPECT_TRUE(G->selected);
    // The handles of a grouped member are the group box's corners.
    EXPECT_EQ(surface.pixel(96, 96), Color(255, 0, 0));
    EXPECT_EQ(surface.pixel(270, 110), Color(255, 0, 0));
    click(185, 105, true);
    EXPECT_FALSE(o[0]->selected || o[2]->selected || G->selected);
}

TEST_F(GroupSelection, LooseObjectsAndLocks) {
    o[2]->locked = true;
    G->locked = true;
    canvas().currentObject = o[3];
    canvas().selectgroup();
    canvas().togglegroup();
    EXPECT_FALSE(o[0]->selected || G->selected);
    canvas().currentObject = o[0];
    canvas().selectgroup();
    EXPECT_TRUE(o[2]->selected && G->selected);
}
