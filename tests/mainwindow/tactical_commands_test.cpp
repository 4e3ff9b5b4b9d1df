// The Tactical menu and View > Background, chosen from the menu bar of an offscreen main
// window over a seeded database.
#include "TacticalFixture.h"

#include <QRect>

using namespace dy;
using dy::test::TacticalFixture;

namespace tactical_commands_test {

using TacticalMenu = TacticalFixture;

constexpr const char* kBackgrounds[] = {
    "BackgroundFullField",       "BackgroundHalfField",      "BackgroundPenaltyArea",
    "BackgroundPenaltyAreavert", "BackgroundQuadupperleft",  "BackgroundQuadupperright",
    "BackgroundQuadlowerleft",   "BackgroundQuadlowerright", "BackgroundNone"};

// On the default pitch, Offensive442 places ten objects whose top-left corners are fixed, and it
// leaves none of them selected.
TEST_F(TacticalMenu, FormationsArePlacedForThePitchInUse) {
    choose("Offensive442");
    EXPECT_EQ(corners(), (std::vector<QPoint>{{394, 218},
                                              {199, 218},
                                              {109, 290},
                                              {238, 290},
                                              {367, 290},
                                              {497, 290},
                                              {165, 380},
                                              {256, 380},
                                              {347, 380},
                                              {440, 380}}));
    EXPECT_EQ(selectedCount(), 0);

    // The cone goes in first and selected. After Defensive442 it sits at index 11 behind the ten
    // placed players, and its selection has been cleared.
    scoped->emptyLists();
    add(ObjectKind::cone, 3, 3, true);
    choose("Defensive442");
    ASSERT_EQ(scoped->objectCount(), 11);
    // Only the first and tenth corners are pinned here. The full Offensive442 list above already
    // covers every slot.
    EXPECT_EQ(corners().front(), QPoint(156, 214));
    EXPECT_EQ(corners()[9], QPoint(387, 377));
    EXPECT_EQ(scoped->objectList[11]->kindCode(), ObjectKind::cone);
    EXPECT_EQ(selectedCount(), 0);

    // Each command's key, on a pitch whose rows differ from the full field's.
    struct Case {
        const char* item;
        const char* name;
    } cases[] = {
        {"Offensive433", "penaltyboxvert433attack"}, {"Defensive433", "penaltyboxvert433defend"},
        {"Offensive343", "penaltyboxvert343attack"}, {"Defensive352", "penaltyboxvert352defend"},
        {"Offensive451", "penaltyboxvert451attack"}, {"Defensive451", "penaltyboxvert451defend"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        scoped->emptyLists();
        // Code 3 is kBackgrounds[3], "BackgroundPenaltyAreavert". Its stored formations carry the
        // "penaltyboxvert" prefix that each case's name expects.
        scoped->fieldtype = 3;
        choose(c.item);
        // The expected layout comes from placing the named stored formation directly on a second
        // canvas. So the menu item must pick exactly that name for pitch 3.
        ScopedCanvas expected;
        expected->placeformation(&db(), c.name);
        ASSERT_EQ(scoped->objectCount(), 10);
        // The object list is read from index 1, so the ten formation players are indices 1 through
        // 10.
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(QPoint(scoped->objectList[i]->left, scoped->objectList[i]->top),
                      QPoint(expected->objectList[i]->left, expected->objectList[i]->top));
    }

    // A code outside 0..8 names no stored formation.
    scoped->emptyLists();
    // Code 9 lies past "BackgroundNone" (8), so there is no pitch to look a formation up for.
    scoped->fieldtype = 9;
    choose("Offensive442");
    EXPECT_EQ(scoped->objectCount(), 0);
}

TEST_F(TacticalMenu, MarkingFromTheMenuAndItsEnabling) {
    // A single selected attacker. The marking command then adds one object, so the count becomes
    // 2.
    add(ObjectKind::attacker, 209, 268, true);
    choose("MarkSelectedAttackersAbove");
    ASSERT_EQ(scoped->objectCount(), 2);
    // The object at index 1 lands 9 right of and 12 above the attacker's corner (209+9=218,
    // 268-12=256). It holds the selection, and the object at index 2 does not.
    EXPECT_EQ(QPoint(scoped->objectList[1]->left, scoped->objectList[1]->top), QPoint(218, 256));
    EXPECT_TRUE(scoped->objectList[1]->selected);
    EXPECT_FALSE(scoped->objectList[2]->selected);
    EXPECT_TRUE(w->havedragged);

    // On "None" every marking item is disabled, so choosing one does nothing.
    choose("BackgroundNone");
    // Recomputes every item's enabled state as the menu does before opening. Without this the
    // marking items would still carry their state from the full pitch.
    Menu::instance().runEnabling();
    for (const char* name :
         {"MarkSelectedAttackersAbove", "MarkAllAttackersAbove", "MarkSelectedAttackersBelow",
          "MarkAllAttackersBelow", "MarkSelectedAttackersLeft", "MarkAllAttackersLeft"}) {
        EXPECT_FALSE(item(name).enabled()) << name;
        // Choosing a disabled item must be a no-op. The count check after the loop proves no
        // marker was added.
        choose(name);
    }
    EXPECT_EQ(scoped->objectCount(), 2);
}

TEST_F(TacticalMenu, GroupAllMakesOneSelectedGroupAndMarksTheChange) {
    add(ObjectKind::attacker, 100, 200);
    add(ObjectKind::attacker, 150, 180);
    add(ObjectKind::defender, 10, 10, true);
    // Only the two unselected attackers are grouped, and the selected defender is left out of it.
    choose("TacticalGroupAllAttackers");
    ASSERT_EQ(scoped->groupcount(), 1);
    const Groupclass& g = *scoped->grouplist[1];
    // The group bounds span both attackers at the default object size of 10 by 24. Left is 100 and
    // top is min(200, 180) = 180. Width is 150+10-100 = 60. Height is 200+24-180 = 44.
    EXPECT_EQ(QRect(g.groupleft, g.grouptop, g.groupwidth, g.groupheight), QRect(100, 180, 60, 44));
    EXPECT_TRUE(g.selected);
    // Both attackers end up selected. The defender's earlier selection is dropped, so the count is
    // exactly 2.
    EXPECT_EQ(selectedCount(), 2);
    EXPECT_TRUE(w->havedragged);

    // Cleared so that the check below proves the second command set the flag itself.
    w->havedragged = false;
    choose("TacticalGroupAllDefenders");
    ASSERT_EQ(scoped->groupcount(), 2);
    // Each new group gets a name of its own, so the defenders' group cannot collide with the
    // attackers' one.
    EXPECT_NE(scoped->grouplist[2]->name, g.name);
    EXPECT_TRUE(scoped->objectList[3]->selected);
    EXPECT_FALSE(scoped->objectList[1]->selected);
    EXPECT_TRUE(w->havedragged);
}

TEST_F(TacticalMenu, BackgroundSetsThePitchAndMovesTheCheck) {
    add(ObjectKind::cone, 40, 50, true);
    // Runs from 8 down to 0, so every step moves the check off a different item and the loop ends
    // on the full field.
    for (int code = 8; code >= 0; --code) {
        SCOPED_TRACE(kBackgrounds[code]);
        // Reset on each pass so every background choice must mark the document changed on its own.
        w->havedragged = false;
        choose(kBackgrounds[code]);
        EXPECT_EQ(scoped->fieldtype, code);
        for (int other = 0; other <= 8; ++other)
            EXPECT_EQ(item(kBackgrounds[other]).checked(), other == code) << kBackgrounds[other];
        EXPECT_TRUE(w->havedragged);
    }
    // The drawing itself is untouched.
    ASSERT_EQ(scoped->objectCount(), 1);
    EXPECT_EQ(QRect(scoped->objectList[1]->left, scoped->objectList[1]->top,
                    scoped->objectList[1]->width, scoped->objectList[1]->height),
              QRect(40, 50, 10, 24));
    EXPECT_TRUE(scoped->objectList[1]->selected);
    // A freshly built preferences module still reads 0, so the menu choice changes only the open
    // drawing's pitch.
    EXPECT_EQ(PreferencesModule().preffieldtype, 0);
}

// However the pitch changed (a document read, undo, the preferences), the marks follow it
// before the menu opens; a code outside 0..8 leaves them.
TEST_F(TacticalMenu, TheChecksFollowThePitchBeforeTheMenuOpens) {
    // Quad lower right (8) is checked first, so the later run must move the check onto the penalty
    // area.
    choose("BackgroundQuadlowerright");
    scoped->fieldtype = 2;
    Menu::instance().runEnabling();
    for (int other = 0; other <= 8; ++other)
        EXPECT_EQ(item(kBackgrounds[other]).checked(), other == 2) << kBackgrounds[other];
    // 12 is outside 0..8, so no item matches. The penalty-area check set just before stays in
    // place.
    scoped->fieldtype = 12;
    Menu::instance().runEnabling();
    EXPECT_TRUE(item("BackgroundPenaltyArea").checked());

    scoped->fieldtype = 4;
    // The window's own refresh moves the check without a full enabling pass.
    w->setthebackgrounfieldmenucheck();
    EXPECT_TRUE(item("BackgroundQuadupperleft").checked());
    EXPECT_FALSE(item("BackgroundPenaltyArea").checked());
}

// A submenu's own handler only enables its item; the marking submenus not on "None".
TEST_F(TacticalMenu, SubmenuHandlersOnlyEnableTheirItem) {
    struct Case {
        const char* name;
        // Each handler is a Window1 member returning bool, called with no arguments on the live
        // window.
        bool (Window1::*handler)();
        bool enabledOnNone;
    } cases[] = {
        {"Insertformation", &Window1::_Insertformation_Action, true},
        {"Set442", &Window1::_Set442_Action, true},
        {"Set443", &Window1::_Set443_Action, true},
        {"Set343", &Window1::_Set343_Action, true},
        {"Set352", &Window1::_Set352_Action, true},
        {"Set451", &Window1::_Set451_Action, true},
        {"ViewBackground", &Window1::_ViewBackground_Action, true},
        {"TacticalMarkSelectedPlayers", &Window1::_TacticalMarkSelectedPlayers_Action, false},
        {"TacticalMarkAllPlayers", &Window1::_TacticalMarkAllPlayers_Action, false}};
    add(ObjectKind::attacker, 100, 100, true);
    // Called through a reference: gcc 12's vptr check misreads (w->*handler)() on a member w.
    Window1& window = *w;
    // Pitch 0 is the full field and 8 is "None", the one pitch on which the marking submenus stay
    // off.
    for (int pitch : {0, 8})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            scoped->fieldtype = pitch;
            // The item is switched off first, so an enabled result can only come from the handler.
            item(c.name).setEnabled(false);
            // Every handler here returns false.
            EXPECT_FALSE((window.*c.handler)());
            EXPECT_EQ(item(c.name).enabled(), pitch == 0 || c.enabledOnNone);
            // No handler adds, removes or changes objects, so the single attacker is still the
            // only one.
            EXPECT_EQ(scoped->objectCount(), 1);
        }
}

} // namespace tactical_commands_test

using namespace tactical_commands_test;
