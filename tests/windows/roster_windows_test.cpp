// The teams editor, its two dialogs and the label list windows, on a seeded database with
// the main window whose popups they refresh.
#include "canvas/drawCanvasClass.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "controls/TextControls.h"
#include "mainwindow/Window1.h"
#include "support/RosterFixture.h"
#include "windows/EditList.h"
#include "windows/LabelsListEditor.h"
#include "windows/NewList.h"
#include "windows/Playerlist.h"
#include "windows/RosterStore.h"
#include "windows/TeamDialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

using namespace dy;
using dy::test::RosterWindowTest;

namespace roster_windows_test {

// The database failure message, as the fake user records it.
const QString kTrouble = QString::fromLatin1(kDatabaseTroubleMessage);

// SetUp fills the main window's team views with propagateteams before each test. TearDown deletes
// whichever of the four windows existing() still returns, and deleting a null pointer does
// nothing.
struct RosterWindowsTest : RosterWindowTest {
    void SetUp() override {
        RosterWindowTest::SetUp();
        w->propagateteams();
    }
    void TearDown() override {
        for (QWidget* win :
             std::initializer_list<QWidget*>{Playerlist::existing(), LabelsListEditor::existing(),
                                             NewList::existing(), EditList::existing()})
            delete win;
        RosterWindowTest::TearDown();
    }
    // Delivers pending deferred deletes, so a window that closed itself is really gone and its
    // existing() returns null before the test checks it.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// The editor opens on Team 1 with one player per line and a trailing newline. Apply with a new
// name closes the window and keeps team serial 1. The players are stored again as serials 4 to 6
// in their order, and the main window's popup and list box show Reds.
TEST_F(RosterWindowsTest, TheTeamsEditorRenamesATeamWithItsPlayersInOrder) {
    w->_EditPlayerNames_Action();
    Playerlist* p = Playerlist::existing();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->PopupMenu1()->currentText(), "Team 1");
    EXPECT_EQ(p->EditField2()->text(), "Team 1");
    EXPECT_EQ(p->EditField1()->toPlainText(), "Milo Fenwick\nOtto Brandvik\nJasper Quillon\n");
    EXPECT_TRUE(p->edited); // the window's own filling counts

    p->EditField2()->setText("Reds");
    p->PushButton2()->click();
    flush();

    EXPECT_EQ(Playerlist::existing(), nullptr);
    EXPECT_EQ(column("SELECT serial || ':' || name FROM teams"), QStringList{"1:Reds"});
    EXPECT_EQ(
        column("SELECT serial || ':' || name || ':' || team FROM players"),
        (QStringList{"4:Milo Fenwick:Reds", "5:Otto Brandvik:Reds", "6:Jasper Quillon:Reds"}));
    EXPECT_EQ(w->PopupMenu3()->currentText(), "Reds");
    EXPECT_EQ(w->ListBox1()->rowCount(), 3);
    EXPECT_TRUE(user->messages.isEmpty());
}

// Tab in the player list goes on to Close and Apply, as in the other text fields; it types
// no tab, which would be stored as a player.
TEST_F(RosterWindowsTest, TabInThePlayerListMovesOnToTheButtons) {
    // Tab leaves the player list for Close (PushButton1) and then Apply (PushButton2), and Backtab
    // comes back. The window must be active first, because focus only moves by key inside the
    // active window.
    w->_EditPlayerNames_Action();
    Playerlist* p = Playerlist::existing();
    ASSERT_NE(p, nullptr);
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    const QString players = p->EditField1()->toPlainText();
    p->EditField1()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(p->EditField1(), Qt::Key_Tab);
    EXPECT_TRUE(p->PushButton1()->hasFocus()) << "on Close";
    QTest::keyClick(p->PushButton1(), Qt::Key_Tab);
    EXPECT_TRUE(p->PushButton2()->hasFocus()) << "on Apply";
    QTest::keyClick(p->PushButton2(), Qt::Key_Backtab);
    QTest::keyClick(p->PushButton1(), Qt::Key_Backtab);
    EXPECT_TRUE(p->EditField1()->hasFocus()) << "back in the list";
    EXPECT_EQ(p->EditField1()->toPlainText(), players) << "no tab typed";
}

// Clearing edited stands in for an editor that never showed a team with players. Apply must still
// rename Team 1, and its three players follow the name.
TEST_F(RosterWindowsTest, ApplyRenamesEvenWhenThePlayersWereNeverShown) {
    ASSERT_TRUE(db().insertRecord("teams", {{"name", "Empty"}}));
    Playerlist::showWindow();
    Playerlist* p = Playerlist::existing();
    p->edited = false; // as when no team with players was ever shown
    p->EditField2()->setText("Blues");
    p->PushButton2()->click();
    EXPECT_EQ(column("SELECT name FROM teams"), (QStringList{"Blues", "Empty"}));
    EXPECT_EQ(column("SELECT team FROM players"), (QStringList{"Blues", "Blues", "Blues"}));
}

// The queued answer plays the user typing the name into the input dialog. The new team must be
// chosen in both the editor and the main window, and Module1's modalresult and modaltext must be
// cleared afterwards.
TEST_F(RosterWindowsTest, AddAndDeleteATeamWithAnApostrophe) {
    Playerlist::showWindow();
    Playerlist* p = Playerlist::existing();

    user->queueModal(InputModal::kName, {kModalOkay, "O'Neil's"});
    p->BevelButton1()->click();
    EXPECT_EQ(rows(p->PopupMenu1()), (QStringList{"Team 1", "O'Neil's"}));
    EXPECT_EQ(p->PopupMenu1()->currentText(), "O'Neil's");
    EXPECT_EQ(p->EditField2()->text(), "O'Neil's");
    EXPECT_EQ(rows(w->PopupMenu3()), (QStringList{"Team 1", "O'Neil's"}));
    EXPECT_FALSE(Module1().modalresult);
    EXPECT_TRUE(Module1().modaltext.isEmpty());

    // "Delete?" closed without a button while an earlier answer was left True.
    Module1().modalresult = true;
    p->BevelButton2()->click();
    EXPECT_EQ(column("SELECT name FROM teams"), (QStringList{"Team 1", "O'Neil's"}));

    user->queueModal(DeleteModal::kName, {kModalOkay, {}});
    p->PopupMenu1()->setCurrentIndex(1);
    p->BevelButton2()->click();
    EXPECT_EQ(column("SELECT name FROM teams"), QStringList{"Team 1"});
    EXPECT_EQ(rows(p->PopupMenu1()), QStringList{"Team 1"});
    EXPECT_EQ(rows(w->PopupMenu3()), QStringList{"Team 1"});
    EXPECT_EQ(user->modalsShown,
              (QStringList{InputModal::kName, DeleteModal::kName, DeleteModal::kName}));
}

// The editor is on Team 1 with the name changed to Reds and the players to "A\nB". unchanged()
// checks that the database and all of that are still as they were.
TEST_F(RosterWindowsTest, ANameAnotherTeamHasIsRefusedAndTheEditsStay) {
    ASSERT_TRUE(db().insertRecord("teams", {{"name", "Blues"}}));
    Playerlist::showWindow();
    Playerlist* p = Playerlist::existing();
    p->EditField2()->setText("Reds");
    p->EditField1()->setPlainText("A\nB");
    const QStringList teamsBefore = column("SELECT serial || ':' || name FROM teams");
    const QStringList playersBefore = column("SELECT serial FROM players");
    const auto unchanged = [&] {
        EXPECT_EQ(column("SELECT serial || ':' || name FROM teams"), teamsBefore);
        EXPECT_EQ(column("SELECT serial FROM players"), playersBefore);
        ASSERT_EQ(Playerlist::existing(), p);
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->PopupMenu1()->currentText(), "Team 1");
        EXPECT_EQ(p->EditField1()->toPlainText(), "A\nB");
    };

    // Add Team, in any case and with blanks at the ends.
    for (const char* name : {"Blues", "team 1", " BLUES "}) {
        SCOPED_TRACE(name);
        user->messages.clear();
        user->queueModal(InputModal::kName, {kModalOkay, QString::fromLatin1(name)});
        p->BevelButton1()->click();
        // The refusal names the stored team: " BLUES " trims and lowers to "blues", which is
        // Blues, and "team 1" meets Team 1.
        const QString taken = QString::fromLatin1(name).trimmed().toLower() == "blues"
                                  ? QStringLiteral("Blues")
                                  : QStringLiteral("Team 1");
        EXPECT_EQ(user->messages, QStringList{teamNameInUseMessage(taken)});
        EXPECT_EQ(p->EditField2()->text(), "Reds");
        // ASSERT_NO_FATAL_FAILURE stops this loop case when the ASSERT_EQ inside the lambda fails.
        ASSERT_NO_FATAL_FAILURE(unchanged());
    }

    // Apply renaming onto another team's name.
    user->messages.clear();
    p->EditField2()->setText("blues");
    p->PushButton2()->click();
    flush();
    EXPECT_EQ(user->messages, QStringList{teamNameInUseMessage("Blues")});
    EXPECT_EQ(p->EditField2()->text(), "blues");
    ASSERT_NO_FATAL_FAILURE(unchanged());

    // Its own name in another case is no other team's.
    user->messages.clear();
    // Changing only the case of the team's own name is not a clash. The rename is stored, and the
    // typed A and B become its players.
    p->EditField2()->setText("TEAM 1");
    p->PushButton2()->click();
    flush();
    EXPECT_TRUE(user->messages.isEmpty());
    EXPECT_EQ(column("SELECT name FROM teams"), (QStringList{"TEAM 1", "Blues"}));
    EXPECT_EQ(column("SELECT name || ':' || team FROM players"),
              (QStringList{"A:TEAM 1", "B:TEAM 1"}));
}

// With twins in the popup, choosing index 1 must delete serial 2 only. The three players stay, and
// the main window's list box still shows them.
TEST_F(RosterWindowsTest, OfTwoTeamsOfOneNameDeleteTeamDeletesTheChosenOne) {
    ASSERT_TRUE(db().insertRecord("teams", {{"name", "Team 1"}})); // an older file's twin
    Playerlist::showWindow();
    Playerlist* p = Playerlist::existing();
    EXPECT_EQ(rows(p->PopupMenu1()), (QStringList{"Team 1", "Team 1"}));
    user->queueModal(DeleteModal::kName, {kModalOkay, {}});
    p->PopupMenu1()->setCurrentIndex(1);
    p->BevelButton2()->click();
    EXPECT_EQ(column("SELECT serial || ':' || name FROM teams"), QStringList{"1:Team 1"});
    EXPECT_EQ(column("SELECT count(*) FROM players"), QStringList{"3"});
    EXPECT_EQ(rows(p->PopupMenu1()), QStringList{"Team 1"});
    EXPECT_EQ(w->ListBox1()->rowCount(), 3);

    // The last one goes with its players.
    user->queueModal(DeleteModal::kName, {kModalOkay, {}});
    p->BevelButton2()->click();
    EXPECT_EQ(column("SELECT count(*) FROM teams"), QStringList{"0"});
    EXPECT_EQ(column("SELECT count(*) FROM players"), QStringList{"0"});
}

TEST_F(RosterWindowsTest, TheWheelOverTheTeamPopupSwitchesNoTeam) {
    ASSERT_TRUE(db().insertRecord("teams", {{"name", "Blues"}}));
    Playerlist::showWindow();
    Playerlist* p = Playerlist::existing();
    ASSERT_EQ(rows(p->PopupMenu1()).size(), 2);
    p->EditField1()->setPlainText("Kept edit\n");
    const QString team = p->PopupMenu1()->currentText();
    const QPoint at = p->PopupMenu1()->rect().center();
    // One wheel notch down, angle delta -120, at the popup's centre. A plain QComboBox would step
    // to the other team here. This popup must not do that, so the typed edit stays.
    QWheelEvent e(QPointF(at), QPointF(p->PopupMenu1()->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(p->PopupMenu1(), &e);
    EXPECT_EQ(p->PopupMenu1()->currentText(), team);
    EXPECT_EQ(p->EditField1()->toPlainText(), "Kept edit\n");
}

TEST_F(RosterWindowsTest, AFailedApplyChangesNothingAndSaysSo) {
    Playerlist::showWindow();
    Playerlist* p = Playerlist::existing();
    // The third insert of four players fails. Apply must show the trouble message once and leave
    // the team and serials 1 to 3 untouched.
    failNthInsert("players", 3);
    p->EditField2()->setText("Reds");
    p->EditField1()->setPlainText("A\nB\nC\nD");
    p->PushButton2()->click();
    EXPECT_EQ(user->messages, QStringList{kTrouble});
    EXPECT_EQ(column("SELECT name FROM teams"), QStringList{"Team 1"});
    EXPECT_EQ(column("SELECT serial FROM players"), (QStringList{"1", "2", "3"}));
    // The window stays with the rename and the typed players.
    flush();
    ASSERT_EQ(Playerlist::existing(), p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->EditField2()->text(), "Reds");
    EXPECT_EQ(p->EditField1()->toPlainText(), "A\nB\nC\nD");
    EXPECT_EQ(p->PopupMenu1()->currentText(), "Team 1");
    // Once the database takes it, the same Apply stores them and closes.
    ASSERT_TRUE(db().execute("DROP TRIGGER failinsert"));
    // The same Apply, once the trigger is gone, stores the rename with all four players and closes
    // the window.
    p->PushButton2()->click();
    flush();
    EXPECT_EQ(Playerlist::existing(), nullptr);
    EXPECT_EQ(column("SELECT name FROM teams"), QStringList{"Reds"});
    EXPECT_EQ(column("SELECT name || ':' || team FROM players"),
              (QStringList{"A:Reds", "B:Reds", "C:Reds", "D:Reds"}));
}

TEST_F(RosterWindowsTest, TheTeamDialogsAnswerThroughTheirButtons) {
    // Each dialog writes into the ModalAnswer it was given. It starts as Cancel, so each click has
    // to set the code itself.
    ModalAnswer a{kModalCancel, {}};
    {
        InputModal d(a);
        EXPECT_EQ(d.windowTitle(), "New Team");
        const QLabel* caption = d.findChild<QLabel*>("StaticText1");
        ASSERT_NE(caption, nullptr);
        // The caption must be at least as wide as its size hint, so its text is not cut.
        EXPECT_GE(caption->width(), caption->sizeHint().width()); // the colon is not cut
        d.EditField1()->setText(" D'Arcy ");
        d.PushButton2()->click();
        // The answer carries the text as typed, blanks at the ends included. Trimming happens
        // elsewhere.
        EXPECT_EQ(a, (ModalAnswer{kModalOkay, " D'Arcy "}));
    }
    a = ModalAnswer{kModalCancel, {}};
    {
        DeleteModal d(a);
        EXPECT_EQ(d.windowTitle(), "Delete?");
        // On Delete?, PushButton2 answers Cancel and PushButton1 answers Okay, and each click
        // overwrites the code.
        d.PushButton2()->click();
        EXPECT_EQ(a.code, kModalCancel);
        d.PushButton1()->click();
        EXPECT_EQ(a.code, kModalOkay);
    }
}

TEST_F(RosterWindowsTest, NewListStoresAListAndHandsBackToTheEditor) {
    w->_EditLabelLists_Action();
    LabelsListEditor* e = LabelsListEditor::existing();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ListBox1()->count(), 3);
    EXPECT_EQ(e->ListBox1()->currentRow(), 0);
    // New (PushButton1) closes the lists editor and opens NewList in its place.
    e->PushButton1()->click();
    flush();
    EXPECT_EQ(LabelsListEditor::existing(), nullptr);
    NewList* n = NewList::existing();
    ASSERT_NE(n, nullptr);

    n->EditField1()->setText("Kit");
    // The trailing blank lines add no items: only a and b are stored. The new list takes serial
    // 1003 and table Kit.
    n->EditField2()->setPlainText("a\nb\n\n");
    n->PushButton1()->click();
    flush();
    EXPECT_EQ(NewList::existing(), nullptr);
    EXPECT_EQ(column("SELECT serial || ':' || listname FROM lists WHERE serial > 1002"),
              QStringList{"1003:Kit"});
    EXPECT_EQ(column("SELECT item FROM Kit"), (QStringList{"a", "b"}));
    // Storing the list reopens the lists editor with four rows and adds Kit to the end of the main
    // window's list popup.
    ASSERT_NE(LabelsListEditor::existing(), nullptr);
    EXPECT_EQ(LabelsListEditor::existing()->ListBox1()->count(), 4);
    EXPECT_EQ(rows(w->PopupMenu5()), (QStringList{"Coaches", "Drills", "Positions", "Kit"}));
}

TEST_F(RosterWindowsTest, NewListRefusesTakenAndEmptyNames) {
    // A reserved table, a reserved name in another case, an existing list and an empty name are
    // all refused. The window stays open and the schema and list count are untouched. Only a
    // non-empty name brings a message.
    for (const char* name : {"teams", "Lists", "coaches", ""}) {
        SCOPED_TRACE(name);
        user->messages.clear();
        NewList::showWindow();
        NewList* n = NewList::existing();
        const QStringList before = tables();
        n->EditField1()->setText(QString::fromUtf8(name));
        n->EditField2()->setPlainText("a\nb");
        n->PushButton1()->click();
        flush();
        EXPECT_EQ(NewList::existing(), n); // stays open
        EXPECT_EQ(tables(), before);
        EXPECT_EQ(column("SELECT count(*) FROM lists"), QStringList{"3"});
        if (*name)
            EXPECT_EQ(user->messages,
                      QStringList{QStringLiteral("The name '") + name +
                                  "' is already in use.  Please choose another list name..."});
        else
            EXPECT_TRUE(user->messages.isEmpty());
        // The refused window stays open, so it is deleted here. The next showWindow then cannot
        // hand back this window with its old text.
        delete n;
    }
}

TEST_F(RosterWindowsTest, NewListWithoutValuesStoresNothingUntilTyped) {
    NewList::showWindow();
    NewList* n = NewList::existing();
    n->EditField1()->setText("Cones");
    // With no values ever typed, OK closes the window and stores nothing.
    n->PushButton1()->click(); // never typed a value: closes, stores nothing
    flush();
    EXPECT_EQ(NewList::existing(), nullptr);
    EXPECT_EQ(column("SELECT count(*) FROM lists"), QStringList{"3"});

    NewList::showWindow();
    n = NewList::existing();
    n->EditField1()->setText("Cones");
    n->EditField2()->setPlainText("x");
    n->EditField2()->setPlainText("");
    // Typing and then erasing counts as edited, so OK stores the list with no values and the
    // window stays open. A second OK then finds the name in use, which gives one message.
    n->PushButton1()->click(); // typed, then erased: the list without values, still open
    flush();
    EXPECT_EQ(NewList::existing(), n);
    EXPECT_TRUE(tables().contains("Cones"));
    n->PushButton1()->click();
    EXPECT_EQ(user->messages.size(), 1); // now in use
}

TEST_F(RosterWindowsTest, EditListShowsAndReplacesTheItems) {
    LabelsListEditor::showWindow();
    LabelsListEditor* e = LabelsListEditor::existing();
    e->ListBox1()->setCurrentRow(2);
    e->PushButton2()->click();
    flush();
    EXPECT_EQ(LabelsListEditor::existing(), nullptr);
    EditList* l = EditList::existing();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->EditField1()->text(), "Positions");
    // Filling the window does not count as an edit here, unlike the teams editor's edited flag.
    EXPECT_EQ(l->EditField2()->toPlainText(), "RB\nCB\nLB\nRM\nAM\nDM\nLM\nRF\nLF\n");
    EXPECT_FALSE(l->isEdited());

    // The second of two inserts fails: the trouble message is shown and the nine positions stay.
    // Pressing OK again after the trigger is dropped stores RB and CB, closes the window and
    // reopens the lists editor.
    failNthInsert("positions", 2);
    l->EditField2()->setPlainText("RB\nCB\n");
    l->PushButton1()->click();
    EXPECT_EQ(user->messages, QStringList{kTrouble});
    EXPECT_EQ(column("SELECT count(*) FROM positions"), QStringList{"9"});
    ASSERT_TRUE(db().execute("DROP TRIGGER failinsert"));

    l->PushButton1()->click();
    flush();
    EXPECT_EQ(EditList::existing(), nullptr);
    EXPECT_EQ(column("SELECT item FROM positions"), (QStringList{"RB", "CB"}));
    EXPECT_NE(LabelsListEditor::existing(), nullptr);
}

// A name typed into the teams editor or Edit List as soon as it opens, where the window put
// the caret, is stored as an entry of its own.
TEST_F(RosterWindowsTest, ANameTypedAsTheEditorOpensIsAnEntryOfItsOwn) {
    w->_EditPlayerNames_Action();
    Playerlist* p = Playerlist::existing();
    QTest::keyClicks(p->EditField1(), "Zed Quist");
    p->PushButton2()->click();
    flush();
    EXPECT_EQ(column("SELECT name FROM players WHERE team = 'Team 1' ORDER BY serial"),
              (QStringList{"Milo Fenwick", "Otto Brandvik", "Jasper Quillon", "Zed Quist"}));

    EditList::showFor("Positions");
    EditList* l = EditList::existing();
    QTest::keyClicks(l->EditField2(), "GK");
    l->PushButton1()->click();
    flush();
    EXPECT_EQ(column("SELECT item FROM positions"),
              (QStringList{"RB", "CB", "LB", "RM", "AM", "DM", "LM", "RF", "LF", "GK"}));
}

TEST_F(RosterWindowsTest, EditListOkWithoutChangesOnlyCloses) {
    // No list has this name, so the field is empty. OK without edits must close the window without
    // writing or showing anything.
    EditList::showFor("My List"); // no such list: nothing to show
    EditList* l = EditList::existing();
    EXPECT_TRUE(l->EditField2()->toPlainText().isEmpty());
    l->PushButton1()->click();
    flush();
    EXPECT_EQ(EditList::existing(), nullptr);
    EXPECT_TRUE(user->messages.isEmpty());
}

// Delete (PushButton5) removes the first row, Coaches, when none was chosen. It drops the table
// and row 1000, clears the selection and updates the main window's list popup.
TEST_F(RosterWindowsTest, TheListsEditorDeletesTheSelectedList) {
    LabelsListEditor::showWindow();
    LabelsListEditor* e = LabelsListEditor::existing();
    e->PushButton5()->click(); // Coaches, the first row
    EXPECT_FALSE(tables().contains("coaches"));
    EXPECT_EQ(column("SELECT serial FROM lists"), (QStringList{"1001", "1002"}));
    EXPECT_EQ(e->ListBox1()->count(), 2);
    EXPECT_TRUE(e->ListBox1()->selectedItems().isEmpty());
    EXPECT_EQ(rows(w->PopupMenu5()), (QStringList{"Drills", "Positions"}));

    // Edit... with nothing selected opens nothing and keeps the lists editor open. Delete with
    // nothing selected only shows the out-of-bounds message.
    e->PushButton2()->click(); // Edit... with nothing selected
    flush();
    EXPECT_EQ(EditList::existing(), nullptr);
    EXPECT_EQ(LabelsListEditor::existing(), e);
    e->PushButton5()->click(); // Delete with nothing selected
    EXPECT_EQ(user->messages, QStringList{"deletelist Out Of Bounds"});
    EXPECT_EQ(e->ListBox1()->count(), 2);
}

TEST_F(RosterWindowsTest, DeletingEveryListEmptiesTheItemPopup) {
    LabelsListEditor::showWindow();
    LabelsListEditor* e = LabelsListEditor::existing();
    // Row 0 is chosen and deleted twice, which leaves only Positions.
    for (int i = 0; i < 2; ++i) {
        e->ListBox1()->setCurrentRow(0);
        e->PushButton5()->click();
    }
    // Positions is now the chosen list, so the item popup shows its items with RB at index 1.
    EXPECT_EQ(rows(w->PopupMenu6()).value(1), "RB"); // Positions is chosen now
    e->ListBox1()->setCurrentRow(0);
    e->PushButton5()->click();
    // After the last list goes, the list popup is empty and the item popup keeps only "Select
    // Item", with no current index and no message.
    EXPECT_EQ(rows(w->PopupMenu5()), QStringList());
    EXPECT_EQ(rows(w->PopupMenu6()), QStringList{"Select Item"});
    EXPECT_EQ(w->PopupMenu6()->currentIndex(), -1);
    EXPECT_TRUE(user->messages.isEmpty());
}

TEST_F(RosterWindowsTest, AListWithBlanksIsEditedAndDeletedThroughItsTable) {
    // The seeded lists take rows 0 to 2, so this list is row 3. Its edits and its delete must go
    // through the table My_List, with the blank mapped to an underscore.
    ASSERT_TRUE(RosterStore(db()).createList("My List", {"one"}));
    LabelsListEditor::showWindow();
    LabelsListEditor* e = LabelsListEditor::existing();
    e->ListBox1()->setCurrentRow(3);
    e->PushButton2()->click();
    flush();
    EditList* l = EditList::existing();
    EXPECT_EQ(l->EditField2()->toPlainText(), "one\n");
    l->EditField2()->setPlainText("one\ntwo");
    l->PushButton1()->click();
    flush();
    EXPECT_EQ(column("SELECT item FROM My_List"), (QStringList{"one", "two"}));
    e = LabelsListEditor::existing();
    e->ListBox1()->setCurrentRow(3);
    e->PushButton5()->click();
    EXPECT_FALSE(tables().contains("My_List"));
}

} // namespace roster_windows_test

using namespace roster_windows_test;
