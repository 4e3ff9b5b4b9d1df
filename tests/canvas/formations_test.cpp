// Stored formations on the canvas, grouping all figures of a kind and marking attackers,
// on a seeded database file in a temporary folder.
#include "app/FormationNames.h"
#include "canvas/Formations.h"
#include "canvas/drawCanvasClass.h"
#include "shapes/ObjectKind.h"
#include "shapes/PreferencesModule.h"
#include "support/RosterFixture.h"

#include <QRect>

using namespace dy;
using dy::test::RosterDatabaseTest;

namespace formations_test {

// Joins the seeded roster database with a canvas held by ScopedCanvas, and adds helpers that walk
// objectList from index 1, the back of the list.
struct FormationsTest : RosterDatabaseTest {
    ScopedCanvas canvas;

    // Gives the top-left corners of all objects from the back of the list to the top, so a whole
    // placement can be compared in one step.
    std::vector<QPoint> corners() const {
        std::vector<QPoint> out;
        for (int i = 1; i <= canvas->objectCount(); ++i)
            out.emplace_back(canvas->objectList[i]->left, canvas->objectList[i]->top);
        return out;
    }
    // Sums the bool selected flags into an int, one for each selected object.
    int selectedCount() const {
        int n = 0;
        for (int i = 1; i <= canvas->objectCount(); ++i)
            n += canvas->objectList[i]->selected;
        return n;
    }
    // The index of the object whose box starts at p; 0 when none.
    int indexAt(QPoint p) const {
        // The scan starts at the back, so when two objects share a corner the lower index wins.
        for (int i = 1; i <= canvas->objectCount(); ++i)
            if (QPoint(canvas->objectList[i]->left, canvas->objectList[i]->top) == p) return i;
        return 0;
    }
    // Every figure here gets a 10 by 24 box, the size placed formation players also have. selected
    // is set after adding, since the factory leaves it false.
    ShapePtr add(std::int32_t kind, int left, int top, bool selected = false) {
        canvas->addObject(kind, left, top, 10, 24);
        ShapePtr o = canvas->objectList[canvas->objectCount()];
        o->selected = selected;
        return o;
    }
};

// Corners of the ten players of fullfield442attack, in the order of their stored pairs.
const std::vector<QPoint> kFullField442Attack{{394, 218}, {199, 218}, {109, 290}, {238, 290},
                                              {367, 290}, {497, 290}, {165, 380}, {256, 380},
                                              {347, 380}, {440, 380}};

// formationName prefixes the key with a pitch name for types 0 to 8. For type 9 and for -1 it
// returns the bare key, which has no row, so placing it adds nothing.
TEST_F(FormationsTest, EveryPitchHasItsFormationsAndOtherCodesNone) {
    EXPECT_EQ(formationName(3, "451attack"), "penaltyboxvert451attack");
    EXPECT_EQ(formationName(8, "352defend"), "whitebg352defend");
    EXPECT_EQ(formationName(9, "442attack"), "442attack");
    EXPECT_EQ(formationName(-1, "442attack"), "442attack");
    for (int type = 0; type <= 9; ++type)
        for (const char* key : {"442attack", "433defend", "451attack", "343defend", "352attack"}) {
            SCOPED_TRACE(formationName(type, key).toStdString());
            // The lists are emptied before each placement so that every count starts from zero.
            canvas->emptyLists();
            canvas->placeformation(&db(), formationName(type, key));
            ASSERT_EQ(canvas->objectCount(), type <= 8 ? 10 : 0);
            if (type <= 8) {
                // The player kind follows the key: attack keys give attackers and defend keys give
                // defenders.
                EXPECT_EQ(canvas->objectList[1]->kindCode(), QString(key).contains("attack")
                                                                 ? ObjectKind::attacker
                                                                 : ObjectKind::defender);
            }
        }
}

// An attacking formation is appended after the existing objects in stored pair order. Its players
// are left unselected, and the cone keeps its own selection.
TEST_F(FormationsTest, AnAttackingFormationLandsOnTopUnselectedInPairOrder) {
    ShapePtr cone = add(ObjectKind::cone, 5, 5, true);
    canvas->placeformation(&db(), "fullfield442attack");
    ASSERT_EQ(canvas->objectCount(), 11);
    std::vector<QPoint> expected{{5, 5}};
    expected.insert(expected.end(), kFullField442Attack.begin(), kFullField442Attack.end());
    EXPECT_EQ(corners(), expected);
    for (int i = 2; i <= 11; ++i) {
        const shapeClass& o = *canvas->objectList[i];
        EXPECT_EQ(o.kindCode(), ObjectKind::attacker);
        EXPECT_EQ(QSize(o.width, o.height), QSize(10, 24));
        EXPECT_FALSE(o.selected);
    }
    EXPECT_TRUE(cone->selected);
    // A second time: ten more on top, at the same places.
    canvas->placeformation(&db(), "fullfield442attack");
    EXPECT_EQ(canvas->objectCount(), 21);
    // indexAt returns the lower match, so the first copy of this player is still found at 2, under
    // the second copy at 12.
    EXPECT_EQ(indexAt({394, 218}), 2);
}

// With prefPlayerTheme 2, both placed attackers and the defenders made by markAttackers get 24 by
// 24 boxes in place of 10 by 24, while their corners keep the stored values.
TEST_F(FormationsTest, FormationAndMarkingPlayersTakeTheCheckerBoxUnderTheCheckersTheme) {
    PreferencesModule().prefPlayerTheme = 2;
    canvas->placeformation(&db(), "fullfield442attack");
    ASSERT_EQ(canvas->objectCount(), 10);
    EXPECT_EQ(corners(), kFullField442Attack);
    canvas->markAttackers(MarkDirection::Below, true);
    // The preferences are reset before the assertions, so a failing ASSERT cannot leave theme 2
    // set for later tests.
    resetPreferenceDefaults();
    ASSERT_EQ(canvas->objectCount(), 20); // ten defenders
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(QSize(canvas->objectList[i]->width, canvas->objectList[i]->height),
                  QSize(24, 24));
}

// The user's selected objects keep their place: the selection is dropped before the
// defenders are sent to the back.
TEST_F(FormationsTest, ADefendingFormationGoesToTheBackAndLeavesNothingSelected) {
    ShapePtr cone = add(ObjectKind::cone, 5, 5, true);
    ShapePtr locked = add(ObjectKind::ball, 7, 7, true);
    locked->locked = true;
    // The ten defenders take indices 1 to 10, and the two earlier objects, one of them locked,
    // move up to 11 and 12 in their old order.
    canvas->placeformation(&db(), "fullfield442defend");
    ASSERT_EQ(canvas->objectCount(), 12);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(canvas->objectList[i]->kindCode(), ObjectKind::defender) << i;
    EXPECT_EQ(corners()[0], QPoint(156, 214));
    EXPECT_EQ(corners()[9], QPoint(387, 377));
    EXPECT_EQ(canvas->objectList[11], cone);
    EXPECT_EQ(canvas->objectList[12], locked);
    // Neither the defenders nor the two earlier objects stay selected.
    EXPECT_EQ(selectedCount(), 0);
}

// An unprefixed key, the empty name and a name containing quote characters all match no row, so
// the cone stays alone and selected.
TEST_F(FormationsTest, ANameWithoutARowChangesNothing) {
    ShapePtr cone = add(ObjectKind::cone, 5, 5, true);
    for (const char* name : {"442attack", "", "fullfield442attack' OR '1'='1"}) {
        canvas->placeformation(&db(), name);
        EXPECT_EQ(canvas->objectCount(), 1) << name;
        EXPECT_TRUE(cone->selected);
    }
}

TEST_F(FormationsTest, WritingChangesOnlyTheKeptPairsOfTheFirstRow) {
    // A second row of the same name is neither read nor written.
    ASSERT_TRUE(db().execute("INSERT INTO formations(name, left01, left02) "
                             "VALUES('halffield352attack', '1', '1')"));
    // The first row's pairs are read before writing so the untouched ones can be compared
    // afterwards.
    const auto before = readFormation(db(), "halffield352attack");
    ASSERT_TRUE(before);
    ASSERT_NE(before->pairs[0], QPoint(1, 1));
    // Only two pairs are written, so pairs 3 to 10 must keep their stored values.
    ASSERT_TRUE(writeFormation(db(), "halffield352attack", {{11, 22}, {-3, 4}}));
    const auto after = readFormation(db(), "halffield352attack");
    EXPECT_EQ(after->pairs[0], QPoint(11, 22));
    EXPECT_EQ(after->pairs[1], QPoint(-3, 4));
    for (std::size_t k = 2; k < 10; ++k)
        EXPECT_EQ(after->pairs[k], before->pairs[k]);
    // The first row's left03 now reads -3, the x just written for the second pair, and the
    // inserted row's left03 stays empty.
    EXPECT_EQ(column("SELECT left03 FROM formations WHERE name = 'halffield352attack' "
                     "ORDER BY serial"),
              QStringList({"-3", ""}));
    // writeFormation returns false when no row has the name, the quoted name included, and writes
    // nothing.
    EXPECT_FALSE(writeFormation(db(), "nosuchformation", {{1, 2}}));
    EXPECT_FALSE(writeFormation(db(), "x' OR '1'='1", {{1, 2}}));
    // Only the inserted row still has left01 equal to 1.
    EXPECT_EQ(column("SELECT count(*) FROM formations WHERE left01 = 1"), QStringList({"1"}));
}

// groupAllOfKind selects every figure of the kind, ghost and locked ones included, and deselects
// everything else. It then wraps the selected figures in one new group.
TEST_F(FormationsTest, GroupAllMakesOneSelectedUnlockedGroupAroundTheFigures) {
    ShapePtr a1 = add(ObjectKind::attacker, 100, 200);
    ShapePtr d = add(ObjectKind::defender, 0, 0, true);
    ShapePtr a2 = add(ObjectKind::attacker, 150, 180);
    ShapePtr keeper = add(ObjectKind::goalie, 1, 1, true);
    a2->locked = true;
    a2->ghost = true;
    ASSERT_TRUE(canvas->groupAllOfKind(ObjectKind::attacker));
    ASSERT_EQ(canvas->groupcount(), 1);
    const Groupclass& g = *canvas->grouplist[1];
    // The box spans both attackers. Left 100 and top 180 come from the two corners; the right edge
    // is 150 + 10 = 160 and the bottom is 200 + 24 = 224, so the box is 60 by 44.
    EXPECT_EQ(QRect(g.groupleft, g.grouptop, g.groupwidth, g.groupheight), QRect(100, 180, 60, 44));
    EXPECT_TRUE(g.selected);
    // The lock on a2 is cleared, and the new group id becomes the last entry of each member's
    // grouplist.
    EXPECT_TRUE(a1->selected && a2->selected);
    // Figures of other kinds lose their selection and get no group id.
    EXPECT_FALSE(d->selected || keeper->selected);
    EXPECT_FALSE(a2->locked);
    EXPECT_EQ(a2->grouplist[a2->grouplist.ubound()], g.name);
    EXPECT_EQ(d->grouplist.ubound(), 0);
    // The whole grouping is reported to the host as a single drawing change.
    EXPECT_EQ(canvas->plainHost().drawingChanges, 1);

    // A second command in the same second: a second group with its own id, the newer
    // one outermost; the earlier record stays, deselected.
    ASSERT_TRUE(canvas->groupAllOfKind(ObjectKind::attacker));
    ASSERT_EQ(canvas->groupcount(), 2);
    EXPECT_NE(canvas->grouplist[2]->name, g.name);
    // The newer group's id is now the last entry, so it is the outermost group for each member.
    EXPECT_EQ(a1->grouplist[a1->grouplist.ubound()], canvas->grouplist[2]->name);
    EXPECT_FALSE(canvas->grouplist[1]->selected);
}

// The group box comes from the figures' own boxes, even when they lie outside the control.
TEST_F(FormationsTest, GroupAllTakesItsBoxFromTheFiguresAlone) {
    add(ObjectKind::attacker, 620, 800); // beyond the control's own size
    ASSERT_TRUE(canvas->groupAllOfKind(ObjectKind::attacker));
    const Groupclass& g = *canvas->grouplist[1];
    EXPECT_EQ(QRect(g.groupleft, g.grouptop, g.groupwidth, g.groupheight), QRect(620, 800, 10, 24));

    canvas->emptyLists();
    // With no figure of the kind the call returns false and makes no group, but the selected cone
    // is still deselected.
    EXPECT_FALSE(canvas->groupAllOfKind(ObjectKind::attacker));
    add(ObjectKind::cone, 1, 1, true);
    EXPECT_FALSE(canvas->groupAllOfKind(ObjectKind::defender));
    EXPECT_EQ(canvas->groupcount(), 0);
    EXPECT_EQ(selectedCount(), 0);
}

// The new defender's corner lies 15 pixels from the attacker's, along the line to the goal point
// of the direction and pitch. From (209, 268) the step is (9, -12), whose length is 15, giving
// (218, 256).
TEST_F(FormationsTest, MarkingPutsADefenderFifteenPixelsGoalSide) {
    struct Case {
        const char* name;
        int fieldtype;
        MarkDirection direction;
        bool all;
        QPoint attacker;
        bool selected, locked;
        std::optional<QPoint> defender;
    } cases[] = {
        {"above, full field",
         0,
         MarkDirection::Above,
         false,
         {209, 268},
         true,
         false,
         QPoint(218, 256)},
        {"below, all, locked",
         0,
         MarkDirection::Below,
         true,
         {161, 460},
         false,
         true,
         QPoint(170, 472)},
        {"above, penalty area x 307",
         2,
         MarkDirection::Above,
         false,
         {307, 170},
         true,
         false,
         QPoint(307, 155)},
        {"above, half field x 305",
         1,
         MarkDirection::Above,
         false,
         {305, 170},
         true,
         false,
         QPoint(305, 155)},
        {"above, quad upper left",
         4,
         MarkDirection::Above,
         true,
         {481, 188},
         false,
         false,
         QPoint(481, 173)},
        {"above, quad upper right",
         5,
         MarkDirection::Above,
         true,
         {145, 186},
         false,
         false,
         QPoint(145, 171)},
        {"below, quad lower left",
         6,
         MarkDirection::Below,
         true,
         {481, 605},
         false,
         false,
         QPoint(481, 620)},
        {"below, quad lower right",
         7,
         MarkDirection::Below,
         true,
         {145, 605},
         false,
         false,
         QPoint(145, 620)},
        {"left, vertical penalty area",
         3,
         MarkDirection::Left,
         true,
         {132, 398},
         false,
         false,
         QPoint(117, 398)},
        {"above, no pitch", 8, MarkDirection::Above, false, {192, 144}, true, false, std::nullopt},
        {"above, lower quad",
         6,
         MarkDirection::Above,
         true,
         {192, 144},
         false,
         false,
         std::nullopt},
        {"below, half field",
         1,
         MarkDirection::Below,
         true,
         {100, 100},
         false,
         false,
         std::nullopt},
        {"left, full field", 0, MarkDirection::Left, true, {100, 100}, false, false, std::nullopt},
        {"selected only: locked",
         0,
         MarkDirection::Below,
         false,
         {100, 100},
         true,
         true,
         std::nullopt},
        {"on the goal point", 0, MarkDirection::Above, true, {305, 140}, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->emptyLists();
        canvas->fieldtype = c.fieldtype;
        ShapePtr a = add(ObjectKind::attacker, c.attacker.x(), c.attacker.y(), c.selected);
        a->locked = c.locked;
        canvas->markAttackers(c.direction, c.all);
        // No defender is added when goalPoint has none for the direction and pitch, when the
        // attacker sits on that point, or when only the selection is marked and the attacker is
        // locked.
        ASSERT_EQ(canvas->objectCount(), c.defender ? 2 : 1);
        EXPECT_EQ(a->locked, c.locked);
        // An attacker counts as taken when a goal point exists and it is eligible, even on the
        // goal point itself where no defender is made. A taken attacker loses its selection.
        const bool taken = goalPoint(c.direction, c.fieldtype) && (c.all || !c.locked);
        EXPECT_EQ(a->selected, c.selected && !taken);
        if (!c.defender) continue;
        const shapeClass& d = *canvas->objectList[indexAt(*c.defender)];
        EXPECT_EQ(d.kindCode(), ObjectKind::defender);
        EXPECT_EQ(QSize(d.width, d.height), QSize(10, 24));
        // Each new defender is selected, whatever happened to its attacker.
        EXPECT_TRUE(d.selected);
        // Below leaves the defender on top; Above and Left send it to the back.
        EXPECT_EQ(indexAt(*c.defender), c.direction == MarkDirection::Below ? 2 : 1);
    }
}

// On fieldtype 3 the goal point for Left is (102, 398), where the third attacker stands.
TEST_F(FormationsTest, MarkingLeftLeavesTheNewUpperDefendersOnTopUnselected) {
    canvas->fieldtype = 3;
    add(ObjectKind::attacker, 294, 542, true);
    add(ObjectKind::attacker, 294, 254, true);
    add(ObjectKind::attacker, 102, 398, true);                   // on the goal point: no defender
    ShapePtr earlier = add(ObjectKind::defender, 50, 100, true); // on top, above the goal
    canvas->markAttackers(MarkDirection::Left, false);
    // Three attackers, the earlier defender and two new defenders make six objects.
    ASSERT_EQ(canvas->objectCount(), 6);
    // The selection at the bottom in its order; the upper new defender on top.
    EXPECT_EQ(canvas->objectList[1], earlier);
    // From (294, 542) the step toward (102, 398) is (-12, -9), giving (282, 533). From (294, 254)
    // it is (-12, 9), giving (282, 263).
    EXPECT_EQ(indexAt({282, 533}), 2);
    EXPECT_EQ(indexAt({282, 263}), 6);
    EXPECT_TRUE(earlier->selected);
    EXPECT_TRUE(canvas->objectList[2]->selected);
    EXPECT_FALSE(canvas->objectList[6]->selected);
    // Only the earlier defender and the lower new defender stay selected; all three attackers were
    // taken.
    EXPECT_EQ(selectedCount(), 2);
}

// With no attackers nothing is added, but the selected cone still moves to index 1 and stays
// selected.
TEST_F(FormationsTest, MarkingWithoutAttackersStillSendsTheSelectionBack) {
    add(ObjectKind::cone, 1, 1);
    ShapePtr cone = add(ObjectKind::cone, 2, 2, true);
    canvas->markAttackers(MarkDirection::Above, false);
    EXPECT_EQ(canvas->objectCount(), 2);
    EXPECT_EQ(canvas->objectList[1], cone);
    EXPECT_TRUE(cone->selected);
}

} // namespace formations_test

using namespace formations_test;
