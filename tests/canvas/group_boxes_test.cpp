// Group boxes stay on their members through every command that moves or removes objects.
#include "MouseFixture.h"

#include "canvas/DocumentCodec.h"
#include "canvas/GroupBoxes.h"
#include "canvas/PlayerTheme.h"
#include "canvas/SelectionKeys.h"
#include "shapes/PreferencesModule.h"
#include "support/GroupInvariant.h"

#include <functional>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace group_boxes_test {

// Holds the drawing's five rectangles in fields so that setups and commands can reach them by
// name.
class GroupBoxes : public MouseFixture {
protected:
    // Two rectangles grouped (inner), then grouped with a third (outer) whose box reaches
    // past the inner one on every side; two loose rectangles before and after them.
    void SetUp() override {
        MouseFixture::SetUp();
        build();
    }
    // Rebuilds the whole drawing, so each case in a loop starts from the same two nested groups.
    void build() {
        canvas().emptyLists();
        third = add(ObjectKind::rect, 10, 5, 300, 250); // below, so a press finds r1
        r1 = add(ObjectKind::rect, 20, 20, 40, 30);
        r2 = add(ObjectKind::rect, 100, 60, 30, 50);
        first = add(ObjectKind::rect, 0, 0, 4, 4);
        last = add(ObjectKind::rect, 500, 600, 20, 20);
        select({r1, r2});
        // Addgroup groups the current selection, so select() must run before each call.
        canvas().Addgroup(kInner);
        select({r1, r2, third});
        canvas().Addgroup(kOuter);
        // Select all leaves every object and both groups selected, the state each case's setup
        // starts from.
        canvas().editSelectAll();
    }
    void select(std::initializer_list<ShapePtr> objects) {
        canvas().DeselectAll();
        for (const ShapePtr& o : objects)
            o->selected = true;
    }
    // A member of both groups that reaches past the inner group's bottom right.
    ShapePtr addToBothGroups(std::int32_t kind, int l, int t, int w, int h) {
        ShapePtr o = add(kind, l, t, w, h);
        o->grouplist.append(kInner);
        o->grouplist.append(kOuter);
        o->selected = true;
        // fitGroupBoxes stretches both records to take in the new member before any command runs.
        fitGroupBoxes(canvas());
        return o;
    }
    // The drawing as saved: objects, ids and records.
    QByteArray saved() { return doc::documentBytes(canvas()); }
    // Parses the bytes with the canvas's own object maker and installs the result in place of the
    // drawing.
    void readBack(const QByteArray& bytes) {
        auto content = doc::parseDocument(bytes, doc::canvasObjectMaker(canvas()));
        ASSERT_TRUE(content);
        doc::installDocument(canvas(), std::move(*content));
    }
    // Gives the boxes of all objects in list order, used to show that a command moved nothing.
    std::vector<QRect> boxes() const {
        std::vector<QRect> out;
        for (const ShapePtr& o : const_cast<GroupBoxes*>(this)->canvas().objectList)
            out.emplace_back(o->left, o->top, o->width, o->height);
        return out;
    }
    // Group ids are doubles; 11 and 12 are the names that the records and each member's grouplist
    // carry.
    static constexpr double kInner = 11, kOuter = 12;
    ShapePtr third, r1, r2, first, last;
};

// Each case rebuilds the drawing, runs its setup and checks that the boxes fit. It then runs the
// command and requires that the saved bytes changed, that every group box still fits its members
// and that the records agree.
TEST_F(GroupBoxes, EveryCommandKeepsRecordsOnTheirMembers) {
    auto none = [] {};
    ShapePtr text, attacker1, attacker2;
    auto groupedText = [&] {
        text = addToBothGroups(ObjectKind::text, 30, 240, 60, 20);
        text->text = "Press high";
        text->wrapwidth = 60;
        canvas().redraw(); // its height from its lines at 12
        fitGroupBoxes(canvas());
    };
    auto groupedAttackers = [&] {
        attacker1 = addToBothGroups(ObjectKind::attacker, 125, 80, 10, 24);
        attacker2 = addToBothGroups(ObjectKind::attacker, 300, 240, 10, 24);
    };
    auto checkers = [] { PreferencesModule().prefPlayerTheme = 2; };
    auto lockR1 = [&] { r1->locked = true; };
    auto lockMembers = [&] { r1->locked = r2->locked = third->locked = true; };
    auto leaveThirdOut = [&] { third->selected = false; };
    auto onlyR1 = [&] { select({r1}); };
    auto shiftDrag = [&] {
        press(30, 30, true);
        drag(45, 50, true);
        release(45, 50);
    };
    struct Case {
        const char* name;
        std::function<void()> setup; // after Ctrl+A
        std::function<void()> command;
    } cases[] = {
        {"align lefts", none, [&] { canvas().alignlefts(); }},
        {"align rights", none, [&] { canvas().alignrights(); }},
        {"align tops", none, [&] { canvas().aligntops(); }},
        {"align bottoms", none, [&] { canvas().alignbottoms(); }},
        {"centre vertically", none, [&] { canvas().alignvertctr(); }},
        {"centre horizontally", none, [&] { canvas().alignhzctr(); }},
        {"distribute across", none, [&] { canvas().distributehz(); }},
        {"distribute down", none, [&] { canvas().distributevert(); }},
        {"distribute a partly selected group", leaveThirdOut, [&] { canvas().distributevert(); }},
        {"nudge", none, [&] { nudgeSelection(canvas(), NudgeCode::Right); }},
        {"nudge with locked members", lockMembers,
         [&] { nudgeSelection(canvas(), NudgeCode::Down); }},
        {"Shift-click and Shift-drag", none, shiftDrag},
        {"delete key on one member", onlyR1, [&] { removeSelectedUnlocked(canvas()); }},
        {"delete command on one member", onlyR1, [&] { canvas().removeselection(); }},
        {"text box set to 36", groupedText,
         [&] {
             text->fontsize = 36;
             canvas().redraw(); // the height follows the lines when the box paints
         }},
        {"player theme switch", groupedAttackers, [&] { resizePlayersForTheme(canvas(), true); }},
        {"document read under another theme",
         [&] {
             groupedAttackers();
             checkers();
         },
         [&] { readBack(saved()); }},
        {"undo step back to another theme",
         [&] {
             groupedAttackers();
             checkers();
         },
         [&] { canvas().loadUndo(saved()); }},
        {"ungroup with a locked member", lockR1, [&] { canvas().ungroupselection(); }},
        {"duplicate a partly copied group", leaveThirdOut, [&] { canvas().duplicateselection(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences are reset first, because two setups switch the theme to checkers.
        resetPreferenceDefaults();
        build();
        ASSERT_TRUE(groupBoxesFit(canvas()));
        c.setup();
        ASSERT_TRUE(groupBoxesFit(canvas()));
        const QByteArray before = saved();
        c.command();
        EXPECT_NE(saved(), before); // the command did something
        EXPECT_TRUE(groupBoxesFit(canvas()));
        EXPECT_TRUE(groupsConsistent(canvas()));
    }
}

// After the first alignrights every right edge is at 520, from last at 500 + 20. Ungrouping
// removes only the outer level, so the second alignment moves the inner group as one piece: r2
// reaches 520, and r1, whose right edge is 70 short of r2's, ends at 450.
TEST_F(GroupBoxes, AlignmentAfterUngroupLinesUpEveryRightEdge) {
    canvas().alignrights();
    ASSERT_TRUE(canvas().ungroupselection()); // the outer level goes, the inner stays
    ASSERT_EQ(canvas().grouplist.ubound(), 1);
    canvas().editSelectAll();
    canvas().alignrights();
    for (const ShapePtr& o : {third, r2, first, last})
        EXPECT_EQ(o->left + o->width, 520);
    EXPECT_EQ(r1->left + r1->width, 520 - 70); // the inner group keeps its shape
    EXPECT_TRUE(groupBoxesFit(canvas()));
}

// A press with its shift flag on r1 turns off the whole nested selection, both records and all
// three members. A second such press turns both records back on.
TEST_F(GroupBoxes, ShiftClickOnANestedMemberDeselectsTheNestedRecords) {
    press(30, 30, true);
    release(30, 30);
    for (const GroupPtr& g : canvas().grouplist)
        EXPECT_FALSE(g->selected) << g->name;
    EXPECT_FALSE(r1->selected || r2->selected || third->selected);
    press(30, 30, true); // and back
    release(30, 30);
    for (const GroupPtr& g : canvas().grouplist)
        EXPECT_TRUE(g->selected) << g->name;
}

// With every member locked, a nudge returns false and leaves every box unchanged; unlocking r2
// alone is enough for it to return true.
TEST_F(GroupBoxes, ANudgeThatMovesNothingSaysSo) {
    select({r1, r2, third});
    for (const GroupPtr& g : canvas().grouplist)
        g->selected = true;
    r1->locked = r2->locked = third->locked = true;
    const std::vector<QRect> before = boxes();
    EXPECT_FALSE(nudgeSelection(canvas(), NudgeCode::Left)); // no change to record
    EXPECT_EQ(boxes(), before);
    EXPECT_TRUE(groupBoxesFit(canvas()));
    r2->locked = false;
    EXPECT_TRUE(nudgeSelection(canvas(), NudgeCode::Left));
    EXPECT_TRUE(groupBoxesFit(canvas()));
}

} // namespace group_boxes_test

using namespace group_boxes_test;
