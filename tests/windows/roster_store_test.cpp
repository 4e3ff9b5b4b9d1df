// The roster store on a seeded database file: names reach SQL only as bound values or
// through the list-name mapper, and every write is all or nothing.
#include "support/RosterFixture.h"
#include "windows/RosterStore.h"

#include <stdexcept>

using namespace dy;
using dy::test::RosterDatabaseTest;

namespace roster_store_test {

// Each call to store() builds a new RosterStore over the fixture's db(), so the only thing one
// call sees from an earlier one is what is in the database.
struct RosterStoreTest : RosterDatabaseTest {
    RosterStore store() { return RosterStore(db()); }
    // The team in row `i` of the teams table.
    TeamRow team(size_t i) {
        // Looks up the rows on every call, so an index picks the row in the current table order.
        // With only the seeded team, team(0) is "Team 1" and team(1) throws until addTeam adds a
        // second row.
        const auto rows = store().teams();
        // Throws when teams() gives no value or the index is past the end, so a test that reaches
        // for a missing row fails with an exception instead of reading past the end.
        if (!rows || i >= rows->size()) throw std::out_of_range("no such team");
        return (*rows)[i];
    }
};

// The seed holds one team with three players and three lists. An unknown team reads as an empty
// list, but an unknown list reads as no value at all.
TEST_F(RosterStoreTest, SeededRowsReadInDatabaseOrder) {
    EXPECT_EQ(store().teamNames(), QStringList{"Team 1"});
    const QStringList players{"Milo Fenwick", "Otto Brandvik", "Jasper Quillon"};
    EXPECT_EQ(store().playersOfTeam("Team 1"), players);
    EXPECT_EQ(store().allPlayers(), players);
    EXPECT_EQ(store().listNames(), (QStringList{"Coaches", "Drills", "Positions"}));
    EXPECT_EQ(store().listItems("Coaches"),
              (QStringList{"Coach 1", "Coach 2", "Coach 3", "Coach 4"}));
    EXPECT_EQ(store().playersOfTeam("Nobody"), QStringList());
    EXPECT_FALSE(store().listItems("Missing").has_value()); // no such list
}

// Each blank becomes one underscore, and blanks at the ends are kept: " a  b " has four blanks and
// gives "_a__b_". Reserved names match in any case, while "coaches", the item table of a seeded
// list, is not reserved.
TEST_F(RosterStoreTest, TheMapperNamesEveryListsItemTable) {
    EXPECT_EQ(RosterStore::itemTableName("My List"), "My_List");
    EXPECT_EQ(RosterStore::itemTableName(" a  b "), "_a__b_");
    for (const char* t :
         {"teams", "Players", "LISTS", "settings", "colors", "formations", "sqlite_sequence"})
        EXPECT_TRUE(RosterStore::isReservedTable(t)) << t;
    EXPECT_FALSE(RosterStore::isReservedTable("coaches"));
}

// Each case gives a name, the check it must get, and for free names the item table it must create.
// Quotes, dashes and "OR 1=1" only lose their blanks in the table name. Reserved tables, existing
// lists in any case or with blanks at the ends, and sqlite_master are InUse.
TEST_F(RosterStoreTest, ListNamesFromNewToDelete) {
    struct Case {
        const char* name;
        RosterStore::NameCheck check;
        const char* table; // the item table a stored list gets
    } cases[] = {
        {"Kit", RosterStore::NameCheck::Free, "Kit"},
        {"My List", RosterStore::NameCheck::Free, "My_List"},
        {"x --' OR 1=1 --", RosterStore::NameCheck::Free, "x_--'_OR_1=1_--"},
        {"Say \"hi\"", RosterStore::NameCheck::Free, "Say_\"hi\""},
        {"teams", RosterStore::NameCheck::InUse, nullptr},
        {"Lists", RosterStore::NameCheck::InUse, nullptr},
        {"coaches", RosterStore::NameCheck::InUse, nullptr},
        {"POSITIONS", RosterStore::NameCheck::InUse, nullptr},
        {" Drills ", RosterStore::NameCheck::InUse, nullptr},
        {"sqlite_master", RosterStore::NameCheck::InUse, nullptr},
        {"", RosterStore::NameCheck::Empty, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        // The schema is taken before each case, so the delete at the end must restore it exactly.
        const QStringList before = tables();
        ASSERT_EQ(store().checkNewListName(name), c.check);
        // Refused names are only checked and never stored.
        if (!c.table) continue;
        // The empty item in the middle must be stored and read back in its place.
        ASSERT_TRUE(store().createList(name, {"a", "", "b"}));
        EXPECT_TRUE(tables().contains(QString::fromUtf8(c.table)));
        EXPECT_EQ(store().listItems(name), (QStringList{"a", "", "b"}));
        EXPECT_EQ(store().checkNewListName(name), RosterStore::NameCheck::InUse);
        EXPECT_EQ(store().checkNewListName(name.toUpper()), RosterStore::NameCheck::InUse);

        ASSERT_TRUE(store().replaceListItems(name, {"c"}));
        EXPECT_EQ(store().listItems(name), QStringList{"c"});

        ASSERT_TRUE(store().deleteList(name));
        // After the delete, the schema, the three seeded list serials and the teams table must all
        // match the start, so none of the name text ran as SQL.
        EXPECT_EQ(tables(), before);
        EXPECT_EQ(column("SELECT serial FROM lists"), (QStringList{"1000", "1001", "1002"}));
        EXPECT_EQ(column("SELECT name FROM teams"), QStringList{"Team 1"});
    }
}

// Deleting Coaches drops the lower-case table coaches and the lists row 1000. Drills is then
// deleted after its table was dropped by hand, and only its row is left to remove.
TEST_F(RosterStoreTest, DeletingAListDropsItsTableAndRow) {
    ASSERT_TRUE(store().deleteList("Coaches"));
    EXPECT_FALSE(tables().contains("coaches"));
    EXPECT_EQ(column("SELECT serial FROM lists"), (QStringList{"1001", "1002"}));
    // A list whose table is already gone still leaves.
    ASSERT_TRUE(db().execute("DROP TABLE drills"));
    ASSERT_TRUE(store().deleteList("Drills"));
    EXPECT_EQ(column("SELECT listname FROM lists"), QStringList{"Positions"});
}

// The lists row stays when its table is gone. value_or accepts either an empty list or no value
// for the read, and the replace must bring the table back.
TEST_F(RosterStoreTest, AListWhoseTableIsMissingReadsEmptyAndCanBeFilledAgain) {
    ASSERT_TRUE(db().execute("DROP TABLE positions"));
    EXPECT_EQ(store().listNames(), (QStringList{"Coaches", "Drills", "Positions"}));
    EXPECT_EQ(store().listItems("Positions").value_or(QStringList()), QStringList());
    ASSERT_TRUE(store().replaceListItems("Positions", {"Keeper", "Wing"}));
    EXPECT_EQ(store().listItems("Positions"), (QStringList{"Keeper", "Wing"}));
}

// The rows are inserted directly, without the name check. "teams" maps to a program table, so
// reading it gives no value and replacing it is refused. Deleting it removes only the lists row.
// "coaches" maps onto the Coaches table, and deleting that row leaves the table and its four
// items.
TEST_F(RosterStoreTest, AListNamedAfterAProgramTableNeverReachesThatTable) {
    // Rows an earlier version could have stored.
    ASSERT_TRUE(db().insertRecord("lists", {{"listname", "teams"}}));
    ASSERT_TRUE(db().insertRecord("lists", {{"listname", "coaches"}})); // shares Coaches' table
    EXPECT_FALSE(store().listItems("teams").has_value());
    EXPECT_FALSE(store().replaceListItems("teams", {}));
    ASSERT_TRUE(store().deleteList("teams"));
    ASSERT_TRUE(store().deleteList("coaches"));
    EXPECT_EQ(column("SELECT name FROM teams"), QStringList{"Team 1"});
    EXPECT_TRUE(tables().contains("coaches"));
    EXPECT_EQ(store().listItems("Coaches")->size(), 4);
}

TEST_F(RosterStoreTest, ATeamWithAnApostropheIsAddedRenamedAndDeleted) {
    // The seeded team is row 0, so the new team is team(1).
    ASSERT_TRUE(store().addTeam("O'Neil's"));
    const TeamRow oneils = team(1);
    EXPECT_EQ(oneils.name, "O'Neil's");
    ASSERT_TRUE(store().applyTeam(oneils, "O'Neil's", false, QStringList{"Al 'Ace'", "Bo"}));
    EXPECT_EQ(store().playersOfTeam("O'Neil's"), (QStringList{"Al 'Ace'", "Bo"}));
    // With std::nullopt for the players, the existing players follow the new name, as the next two
    // checks show.
    ASSERT_TRUE(store().applyTeam(oneils, "D'Arcy", true, std::nullopt));
    EXPECT_EQ(store().teamNames(), (QStringList{"Team 1", "D'Arcy"}));
    EXPECT_EQ(store().playersOfTeam("D'Arcy"), (QStringList{"Al 'Ace'", "Bo"}));
    // Deleting the team removes its two players, which brings allPlayers back to the seeded three.
    ASSERT_TRUE(store().deleteTeam(team(1)));
    EXPECT_EQ(store().teamNames(), QStringList{"Team 1"});
    EXPECT_EQ(store().allPlayers()->size(), 3);
}

// Names are compared without case and without blanks or tabs at the ends. Blanks inside the name
// count, so "Team  1" is free, and so is "Team 10". A match returns the stored spelling, and an
// empty name is free.
TEST_F(RosterStoreTest, ATeamNameIsTakenIgnoringCaseAndBlanksAtTheEnds) {
    ASSERT_TRUE(store().addTeam("Blues"));
    const struct {
        const char* name;
        const char* taken; // the stored name it meets; null when free
    } cases[] = {{"Team 1", "Team 1"}, {"team 1", "Team 1"}, {"  TEAM 1 ", "Team 1"},
                 {"blues\t", "Blues"}, {"Team 10", nullptr}, {"Team  1", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto taken = store().teamNameInUse(QString::fromUtf8(c.name));
        EXPECT_EQ(taken, c.taken ? std::optional<QString>(c.taken) : std::nullopt);
    }
    // A team's own name, in any case, is not taken from it.
    EXPECT_EQ(store().teamNameInUse("BLUES", team(1).key), std::nullopt);
    EXPECT_EQ(store().teamNameInUse("blues", team(0).key), "Blues");
}

// A file from before names were kept apart may hold two teams of one name; they share the
// players stored under it.
TEST_F(RosterStoreTest, TwoTeamsOfOneNameAreWrittenOneAtATime) {
    // addTeam does not refuse a name that is already stored. The two rows differ only by key.
    ASSERT_TRUE(store().addTeam("Team 1"));
    ASSERT_EQ(store().teams()->size(), 2u);
    EXPECT_NE(team(0).key, team(1).key);
    const QStringList three{"Milo Fenwick", "Otto Brandvik", "Jasper Quillon"};

    // Deleting one leaves the other with the players.
    ASSERT_TRUE(store().deleteTeam(team(1)));
    // The row that is left is serial 1, the seeded one.
    EXPECT_EQ(column("SELECT serial FROM teams"), QStringList{"1"});
    EXPECT_EQ(store().playersOfTeam("Team 1"), three);

    // A rename takes one row; both keep the players.
    ASSERT_TRUE(store().addTeam("Team 1"));
    // After renaming one twin without new players, both names still list the three players.
    ASSERT_TRUE(store().applyTeam(team(1), "Blues", true, std::nullopt));
    EXPECT_EQ(store().teamNames(), (QStringList{"Team 1", "Blues"}));
    EXPECT_EQ(store().playersOfTeam("Team 1"), three);
    EXPECT_EQ(store().playersOfTeam("Blues"), three);

    // A rename with new players leaves the old ones to the other row.
    ASSERT_TRUE(store().addTeam("Team 1"));
    // New players go only to the renamed row, and the other twin keeps the original three.
    ASSERT_TRUE(store().applyTeam(team(2), "Greens", true, QStringList{"Ada"}));
    EXPECT_EQ(store().teamNames(), (QStringList{"Team 1", "Blues", "Greens"}));
    EXPECT_EQ(store().playersOfTeam("Team 1"), three);
    EXPECT_EQ(store().playersOfTeam("Greens"), QStringList{"Ada"});

    // The last team of a name takes its players with it.
    ASSERT_TRUE(store().deleteTeam(team(0)));
    EXPECT_EQ(store().playersOfTeam("Team 1"), QStringList());
    EXPECT_EQ(store().playersOfTeam("Blues"), three);
}

TEST_F(RosterStoreTest, AFailedWriteChangesNothing) {
    // failNthInsert sets up a trigger named failinsert that makes the given insert into the table
    // fail. It is dropped by name before the next one is set up.
    failNthInsert("players", 2);
    // Three players with the second insert failing: the rename and the deletion of the old players
    // must both be undone, which leaves serials 1 to 3.
    EXPECT_FALSE(store().applyTeam(team(0), "Reds", true, QStringList{"A", "B", "C"}));
    EXPECT_EQ(store().teamNames(), QStringList{"Team 1"});
    EXPECT_EQ(column("SELECT serial FROM players"), (QStringList{"1", "2", "3"}));

    ASSERT_TRUE(db().execute("DROP TRIGGER failinsert"));
    failNthInsert("positions", 3);
    // The third of four inserts fails, and the nine seeded positions stay.
    EXPECT_FALSE(store().replaceListItems("Positions", {"a", "b", "c", "d"}));
    EXPECT_EQ(store().listItems("Positions")->size(), 9);

    ASSERT_TRUE(db().execute("DROP TRIGGER failinsert"));
    failNthInsert("lists", 1); // the list's row is stored last
    const QStringList before = tables();
    // The lists row is inserted after the item table is created, so this failure must also undo
    // the table. The schema and the list count stay as they were.
    EXPECT_FALSE(store().createList("Kit", {"a", "b"}));
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(store().listNames()->size(), 3);
}

} // namespace roster_store_test

using namespace roster_store_test;
