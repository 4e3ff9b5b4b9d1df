// The formations editor over the offscreen main window: opening, the save offer before an
// edit, Save and Close writing the seeded database, and the ways an edit ends.
#include "TacticalFixture.h"
#include "app/FormationNames.h"
#include "canvas/Formations.h"
#include "controls/Listbox.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/UndoMembers.h"
#include "platform/Placement.h"
#include "windows/EditFormationsWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>

using namespace dy;
using dy::test::TacticalFixture;

namespace formations_editor_test {

// Helpers that drive the formations editor as a user would: through the menu command, the list and
// the push buttons. Stored rows are read back from the seeded database. editor() goes through
// instance(), so every helper reaches the one window for as long as it exists.
struct FormationsEditor : TacticalFixture {
    EditFormationsWindow& editor() { return EditFormationsWindow::instance(); }
    void open() { choose("EditFormations"); }
    // Makes the row with exactly this label current. A label that matches no row or several rows
    // fails the ASSERT, which returns from this helper only; the test itself goes on.
    void pick(const char* row) {
        const auto found =
            editor().ListBox1()->findItems(QString::fromLatin1(row), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        editor().ListBox1()->setCurrentItem(found.front());
    }
    // Edit (PushButton1) places the formation on the canvas, and it may first raise the save
    // offer. Tests that expect that offer queue its answer before calling this.
    void editRow(const char* row) {
        open();
        pick(row);
        editor().PushButton1()->click();
    }
    void saveAndClose() { editor().PushButton2()->click(); }
    // On a failed read this records a failure naming the row and returns ten default points, so
    // the comparisons that follow still run.
    std::array<QPoint, 10> stored(const QString& name) {
        const auto row = readFormation(db(), name);
        EXPECT_TRUE(row) << name.toStdString();
        return row ? row->pairs : std::array<QPoint, 10>{};
    }
    // The objects of a kind, from the top of the stacking order down.
    std::vector<ShapePtr> fromTop(std::int32_t kind) const {
        std::vector<ShapePtr> out;
        // objectList is indexed from 1 and its highest index is the top of the stacking order. For
        // example, with 12 objects the result starts with objectList[12].
        for (int i = scoped->objectCount(); i >= 1; --i)
            if (scoped->objectList[i]->kindCode() == kind) out.push_back(scoped->objectList[i]);
        return out;
    }
    // Lets the closed editor go.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(FormationsEditor, OpensCentredWithTheFirstRowAndComesBackUnchanged) {
    open();
    EditFormationsWindow* e = EditFormationsWindow::existing();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "Edit Formations");
    EXPECT_EQ(e->size(), QSize(223, 232));
    EXPECT_TRUE(e->isVisible());
    EXPECT_FALSE(e->isModal());
    // The window is placed centred over the primary screen's geometry, using its own fixed size.
    EXPECT_EQ(e->pos(), centredOver(QGuiApplication::primaryScreen()->geometry(), e->size()));
    EXPECT_EQ(e->ListBox1()->count(), 10);
    EXPECT_EQ(e->ListBox1()->currentItem()->text(), "442 Attack");
    EXPECT_EQ(e->ListBox1()->item(9)->text(), "451 Defend");
    EXPECT_EQ(e->StaticText1()->text(),
              "To edit a formation, highlight it and hit the \"Edit\" button.");
    EXPECT_FALSE(e->PushButton2()->isVisible());
    EXPECT_FALSE(e->PushButton2()->isEnabled());
    EXPECT_TRUE(e->forminedit.isEmpty());

    // A second open must reuse the same window and keep the row highlighted before it.
    pick("343 Defend");
    open();
    EXPECT_EQ(EditFormationsWindow::existing(), e);
    EXPECT_EQ(e->ListBox1()->currentItem()->text(), "343 Defend");
}

// On an empty canvas there is no save offer. The ten players land at the stored points, with
// objectList[i] (1-based) matched against pairs[i - 1] (0-based).
TEST_F(FormationsEditor, EditOnAnEmptyCanvasPlacesTheRowsFormationAtOnce) {
    editRow("352 Defend");
    EXPECT_TRUE(user->modalsShown.isEmpty());
    EXPECT_TRUE(scoped->inedit);
    EXPECT_EQ(editor().forminedit, "352defend");
    EXPECT_EQ(w->Canvas1()->formationKeyInEdit(), "352defend");
    // "&&" is how Qt shows a literal ampersand in a button label, so this reads "Save & Close 352
    // Defend".
    EXPECT_EQ(editor().PushButton2()->text(), "Save && Close 352 Defend");
    EXPECT_TRUE(editor().PushButton2()->isVisible());
    EXPECT_TRUE(editor().PushButton2()->isEnabled());
    EXPECT_TRUE(editor().PushButton2()->isDefault());
    const auto pairs = stored("fullfield352defend");
    ASSERT_EQ(scoped->objectCount(), 10);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(scoped->objectList[i]->kindCode(), ObjectKind::defender);
        EXPECT_EQ(QPoint(scoped->objectList[i]->left, scoped->objectList[i]->top),
                  pairs[std::size_t(i - 1)]);
    }

    // Edit again mid-edit does nothing.
    editor().PushButton1()->click();
    // A second Edit neither adds objects nor raises a dialog.
    EXPECT_EQ(scoped->objectCount(), 10);
    EXPECT_TRUE(user->modalsShown.isEmpty());
    // So do clicks on the list.
    QListWidget* list = editor().ListBox1();
    // The window is shown so the row's visual rect is real. The click on row 0 ("442 Attack") must
    // leave the row in edit current.
    editor().show();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(list->currentItem()->text(), "352 Defend");
}

// Keys move the highlight only while nothing is in edit.
TEST_F(FormationsEditor, KeysKeepTheRowInEditSelected) {
    open();
    QListWidget* list = editor().ListBox1();
    pick("433 Attack");
    QTest::keyClick(list, Qt::Key_Down);
    // Before the edit, Down moves the highlight one row, from 433 Attack to 433 Defend, so it is
    // 433 Defend that Edit places.
    EXPECT_EQ(list->currentItem()->text(), "433 Defend");
    editor().PushButton1()->click();
    ASSERT_TRUE(scoped->inedit);
    // Navigation keys, a digit and Space are tried. None of them may move the highlight off the
    // row in edit.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown,
                        Qt::Key_4, Qt::Key_Space})
        QTest::keyClick(list, key);
    EXPECT_EQ(list->currentItem()->text(), "433 Defend");
    EXPECT_TRUE(list->currentItem()->isSelected());
    EXPECT_EQ(editor().forminedit, "433defend");
}

TEST_F(FormationsEditor, ListClicksSelectWhileNothingIsInEdit) {
    open();
    QListWidget* list = editor().ListBox1();
    // This is the counterpart of the mid-edit click: with nothing in edit, a click on row index 3
    // makes that row current.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(3)).center());
    EXPECT_EQ(list->currentItem()->text(), "433 Defend");
}

// The save offer before Edit replaces a drawing.
TEST_F(FormationsEditor, EditOffersToSaveTheDrawingFirst) {
    // The queued answer codes follow the case names: 1 saves, 2 cancels and 3 doesn't save.
    enum class Doc { Untitled, Bound };
    struct Case {
        const char* name;
        Doc doc;
        std::optional<int> answer; // none: the dialog closed without a button
        bool chooseFile;           // the save dialog gets a file
        bool written;
        bool placed;
    } cases[] = {
        {"save, bound", Doc::Bound, 1, false, true, true},
        {"save, chosen file", Doc::Untitled, 1, true, true, true},
        {"save, dialog cancelled", Doc::Untitled, 1, false, false, false},
        {"cancel", Doc::Bound, 2, false, false, false},
        {"closed", Doc::Bound, std::nullopt, false, false, false},
        {"don't save", Doc::Bound, 3, false, false, true},
    };
    // Each case gets its own numbered file, so a file written by an earlier case cannot make a
    // later case's exists check pass.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scoped->emptyLists();
        scoped->inedit = false;
        const QString path = home.filePath(QStringLiteral("drawing%1.dyx").arg(++n));
        // A bound case has a path and a titled window. An untitled case has an empty theDocument,
        // so saving it needs the save-file dialog.
        scoped->theDocument = c.doc == Doc::Bound ? path : QString();
        w->setWindowTitle(c.doc == Doc::Bound ? QStringLiteral("drawing.dyx")
                                              : QStringLiteral("Untitled"));
        // The cone is the drawing that must stay whenever the edit is not placed.
        ShapePtr cone = add(ObjectKind::cone, 5, 5);
        // The "closed" case queues no answer, so the offer returns without a button.
        if (c.answer) user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{*c.answer, {}});
        if (c.chooseFile) user->queueSaveFile(path);
        // This is cleared so the check after Edit sees only the dialogs raised by this Edit.
        user->modalsShown.clear();

        editRow("442 Attack");

        EXPECT_EQ(user->modalsShown, QStringList({"SaveDoc"}));
        EXPECT_TRUE(editor().isVisible());
        EXPECT_EQ(QFileInfo::exists(path), c.written);
        EXPECT_EQ(scoped->inedit, c.placed);
        if (c.placed) {
            ASSERT_EQ(scoped->objectCount(), 10);
            EXPECT_EQ(scoped->objectList[1]->kindCode(), ObjectKind::attacker);
            // Once the formation replaces the drawing, the canvas is no longer bound to the saved
            // file and the title reads Untitled.
            EXPECT_TRUE(scoped->theDocument.isEmpty());
            EXPECT_EQ(w->windowTitle(), "Untitled");
        } else {
            ASSERT_EQ(scoped->objectCount(), 1);
            EXPECT_EQ(scoped->objectList[1], cone);
            EXPECT_EQ(scoped->theDocument, c.doc == Doc::Bound ? path : QString());
            EXPECT_EQ(editor().PushButton2()->isEnabled(), false);
        }
        EXPECT_TRUE(user->allAnswersUsed());
        // A placed edit is ended with Cancel so the next case starts with nothing in edit. settle
        // then deletes the closed window.
        if (c.placed) editor().PushButton3()->click(); // end the edit for the next case
        settle();
    }
}

// Players of the formation's kind fill the ten slots topmost first. With 8 players, two slots keep
// their old points. With 12 players, only the ten topmost are written and a message is shown.
TEST_F(FormationsEditor, SaveAndCloseWritesTheKeptPlayersTopmostFirst) {
    struct Case {
        int players;
        bool message;
    } cases[] = {{8, false}, {10, false}, {12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        // Each case writes two of the row's stored values first. before is read afterwards, so
        // unwritten slots are checked against the row as it stands at the start of the case.
        ASSERT_TRUE(db().execute("UPDATE formations SET left01 = '394', left02 = '218' "
                                 "WHERE name = 'fullfield442attack'"));
        const auto before = stored("fullfield442attack");
        // The half-field row of the same formation must not change.
        const auto otherBefore = stored("halffield442attack");
        user->messages.clear();
        editRow("442 Attack");
        ASSERT_EQ(scoped->objectCount(), 10);
        // Some players moved, some removed or added, and other kinds that do not count.
        scoped->objectList[10]->left = 7;
        scoped->objectList[10]->top = -9;
        // Removing index 1 takes from the bottom of the stacking order, so the moved topmost
        // player stays. With 8 players, two of the ten placed players go.
        while (int(fromTop(ObjectKind::attacker).size()) > c.players)
            scoped->objectList.remove(1);
        // For 12 players, (510, 600) and (511, 600) are added on top, so slot 0 gets (511, 600),
        // slot 1 gets (510, 600) and slot 2 gets (7, -9).
        for (int extra = 10; extra < c.players; ++extra)
            add(ObjectKind::attacker, 500 + extra, 600);
        // This one is on top but of another kind. fromTop leaves it out, and so must the write.
        add(ObjectKind::defender, 1, 2);
        const std::vector<ShapePtr> players = fromTop(ObjectKind::attacker);

        saveAndClose();

        EXPECT_EQ(user->messages.contains("Only 10 players will be recorded..."), c.message);
        const auto after = stored("fullfield442attack");
        // kept is min(players, 10). For 8, slots 8 and 9 must still hold before's points.
        const std::size_t kept = std::min<std::size_t>(players.size(), 10);
        for (std::size_t k = 0; k < 10; ++k)
            EXPECT_EQ(after[k], k < kept ? QPoint(players[k]->left, players[k]->top) : before[k])
                << k;
        EXPECT_EQ(stored("halffield442attack"), otherBefore);
        // A successful save ends the edit and empties the canvas. The editor stays open, with its
        // button visible but disabled and relabelled.
        EXPECT_EQ(scoped->objectCount(), 0);
        EXPECT_FALSE(scoped->inedit);
        EXPECT_TRUE(editor().forminedit.isEmpty());
        EXPECT_EQ(editor().PushButton2()->text(), "Save and Close");
        EXPECT_FALSE(editor().PushButton2()->isEnabled());
        EXPECT_TRUE(editor().PushButton2()->isVisible());
        EXPECT_TRUE(editor().isVisible());
    }
    // The stored formation places the saved positions; a negative one came back.
    choose("Offensive442");
    bool found = false;
    for (int i = 1; i <= scoped->objectCount(); ++i)
        found |= QPoint(scoped->objectList[i]->left, scoped->objectList[i]->top) == QPoint(7, -9);
    EXPECT_TRUE(found);
}

// The row written is the one Edit placed, whatever the pitch is now.
TEST_F(FormationsEditor, SaveAndCloseWritesTheRowPlacedAtEdit) {
    const auto halfBefore = stored("halffield451defend");
    editRow("451 Defend");
    scoped->objectList[1]->left = 33;
    scoped->objectList[1]->top = 44;
    // The background is switched after Edit. The write must still go to the full-field row, where
    // the moved point appears exactly once, and the half-field row must stay as it was.
    choose("BackgroundHalfField");
    saveAndClose();
    const auto full = stored("fullfield451defend");
    EXPECT_EQ(std::count(full.begin(), full.end(), QPoint(33, 44)), 1);
    EXPECT_EQ(stored("halffield451defend"), halfBefore);
}

// A write that does not happen keeps the edit: the message, the players and the button
// stay, the stored row is as it was, and once the database takes the write the same edit
// is stored.
TEST_F(FormationsEditor, SaveAndCloseOnAFailingDatabaseStaysInTheEdit) {
    // These are three ways the write can fail: another connection's exclusive lock, the program's
    // own connection set to query-only, and the row renamed away so the update finds nothing.
    enum class Fault { Locked, ReadOnly, MissingRow };
    const QString file = home.filePath("drillyard.rdb");
    const QString name = QStringLiteral("fullfield442attack");
    for (Fault fault : {Fault::Locked, Fault::ReadOnly, Fault::MissingRow}) {
        SCOPED_TRACE(int(fault));
        // The points are (3, 4), (4, 4) and (5, 4), so the final count of exactly one matches this
        // case's write and not a point left by an earlier case.
        const QPoint moved(3 + int(fault), 4); // a place of its own in each case
        // The program's connection gives up on another's lock after a short wait.
        Module1().myrealdb = std::make_unique<Database>(file);
        db().setBusyTimeout(50);
        ASSERT_TRUE(db().connect());
        const auto before = stored(name);
        user->messages.clear();
        editRow("442 Attack");
        ASSERT_EQ(scoped->objectCount(), 10);
        scoped->objectList[10]->left = moved.x();
        scoped->objectList[10]->top = moved.y();

        Database other(file);
        ASSERT_TRUE(other.connect());
        // true turns the fault on and false turns it off. The result says whether the statement
        // ran, and it is asserted both ways.
        const auto setFault = [&](bool on) {
            switch (fault) {
            case Fault::Locked:
                return other.execute(on ? "BEGIN EXCLUSIVE" : "ROLLBACK");
            case Fault::ReadOnly:
                return db().execute(on ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
            case Fault::MissingRow:
                return other.execute("UPDATE formations SET name = ? WHERE name = ?",
                                     on ? QVariantList{"gone", name} : QVariantList{name, "gone"});
            }
            // This is reached only for a value outside the enum.
            return false;
        };
        ASSERT_TRUE(setFault(true));
        saveAndClose();
        // The failed write must leave everything in place: the message, the ten players, the row
        // key in edit, and the enabled button with its label.
        EXPECT_EQ(user->messages, QStringList{"Sorry, couldn't save the formation."});
        EXPECT_TRUE(scoped->inedit);
        EXPECT_EQ(scoped->objectCount(), 10);
        EXPECT_EQ(editor().forminedit, "442attack");
        EXPECT_TRUE(editor().PushButton2()->isEnabled());
        EXPECT_EQ(editor().PushButton2()->text(), "Save && Close 442 Attack");
        // The fault is lifted before reading. A held lock or a renamed row would otherwise stop
        // stored() from reading the row.
        ASSERT_TRUE(setFault(false));
        EXPECT_EQ(stored(name), before);

        saveAndClose();
        EXPECT_FALSE(scoped->inedit);
        EXPECT_EQ(scoped->objectCount(), 0);
        const auto after = stored(name);
        EXPECT_EQ(std::count(after.begin(), after.end(), moved), 1);
        // The retry succeeded without a second message, so the single message is the one from the
        // failed write.
        EXPECT_EQ(user->messages.size(), 1);
    }
}

// Clear or Undo ended the edit: the editor shows it, and Save and Close writes nothing and
// keeps the canvas.
TEST_F(FormationsEditor, SaveAndCloseAfterTheEditEndedElsewhereWritesNothing) {
    for (const char* how : {"EditClearDrillyard", "EditUndo"}) {
        SCOPED_TRACE(how);
        // The canvas is emptied so both ways start from the same canvas.
        scoped->emptyLists();
        const auto before = stored("fullfield433attack");
        editRow("433 Attack");
        // The undo timer is fired by hand: once after the placement and once after a marked drag.
        // EditUndo then has a move to undo.
        if (QByteArray(how) == "EditUndo") {
            w->UndoTimer1()->fire(); // the placed formation
            scoped->objectList[1]->left = 1;
            w->havedragged = true;
            w->UndoTimer1()->fire(); // the move, undone below
        } else {
            // Clear raises its own save offer, which is answered with Don't Save.
            user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}});
        }
        choose(how);
        ASSERT_FALSE(scoped->inedit);
        EXPECT_FALSE(editor().PushButton2()->isEnabled()); // shown at once
        EXPECT_TRUE(editor().forminedit.isEmpty());
        // An object drawn after the edit ended must survive Save and Close, and the stored row
        // must stay untouched.
        add(ObjectKind::attacker, 11, 12);
        const int count = scoped->objectCount();
        saveAndClose();
        EXPECT_EQ(stored("fullfield433attack"), before);
        EXPECT_EQ(scoped->objectCount(), count);
        EXPECT_TRUE(editor().forminedit.isEmpty());
        EXPECT_FALSE(editor().PushButton2()->isEnabled());
        EXPECT_EQ(editor().PushButton2()->text(), "Save and Close");
    }
}

// Cancel, Close and the title bar's close: the window goes; an edit ends with the canvas
// emptied, while a drawing not in edit stays.
TEST_F(FormationsEditor, EveryWayOfClosingEndsTheEdit) {
    enum class How { Cancel, Close, TitleBar };
    for (How how : {How::Cancel, How::Close, How::TitleBar})
        for (bool editing : {false, true}) {
            // The trace index is int(how) * 2 + editing. For example, Close while editing gives 1
            // * 2 + 1 = 3.
            SCOPED_TRACE(int(how) * 2 + editing);
            scoped->emptyLists();
            ShapePtr cone = add(ObjectKind::cone, 5, 5);
            const auto before = stored("fullfield442attack");
            open();
            if (editing) {
                // Don't Save lets Edit replace the cone. Without an edit, the cone must survive
                // the close.
                user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{3, {}});
                editor().PushButton1()->click();
                ASSERT_TRUE(scoped->inedit);
                // This moved point must not be written by any way of closing.
                scoped->objectList[1]->left = 1;
            }
            switch (how) {
            case How::Cancel:
                editor().PushButton3()->click();
                break;
            case How::Close:
                editor().PushButton4()->click();
                break;
            case How::TitleBar:
                editor().close();
                break;
            }
            // The closed window is deleted through a deferred delete, so that is run before
            // checking existing().
            settle();
            EXPECT_EQ(EditFormationsWindow::existing(), nullptr);
            EXPECT_FALSE(scoped->inedit);
            EXPECT_EQ(w->Canvas1()->formationKeyInEdit(), "");
            if (editing) {
                EXPECT_EQ(scoped->objectCount(), 0);
            } else {
                ASSERT_EQ(scoped->objectCount(), 1);
                EXPECT_EQ(scoped->objectList[1], cone);
            }
            EXPECT_EQ(stored("fullfield442attack"), before);
        }
    // A new window after any of them.
    open();
    EXPECT_EQ(editor().ListBox1()->currentItem()->text(), "442 Attack");
    EXPECT_FALSE(editor().PushButton2()->isVisible());
}

TEST_F(FormationsEditor, AFailureDuringEditIsReported) {
    // With the database object reset, Edit must report this message.
    Module1().myrealdb.reset();
    editRow("442 Attack");
    EXPECT_EQ(user->messages, QStringList({"Editformations Nil Object"}));
}

// Clicked, Edit keeps the focus and the default mark; Save & Close, the default while in edit,
// shows it once the focus is in the list, where Return presses it.
TEST_F(FormationsEditor, TheDefaultMarkShowsOnlyWhereReturnPresses) {
    open();
    EditFormationsWindow& e = editor();
    // The window is made active so focus changes take effect and the default-button handling
    // applies.
    QApplication::setActiveWindow(&e);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    pick("442 Attack");
    // The focus is placed on Edit as a mouse click would place it, before Edit is clicked.
    e.PushButton1()->setFocus(Qt::MouseFocusReason);
    e.PushButton1()->click();
    ASSERT_TRUE(scoped->inedit);
    e.PushButton2()->repaint();
    EXPECT_TRUE(e.PushButton1()->isDefault());
    EXPECT_FALSE(e.PushButton2()->isDefault()) << "one mark, where Return presses";

    // Tabbing into the list moves the default mark to Save & Close. Return in the list then
    // presses it, which ends the edit while the highlight stays on the row.
    e.ListBox1()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(e.PushButton1()->isDefault());
    EXPECT_TRUE(e.PushButton2()->isDefault());
    QTest::keyClick(e.ListBox1(), Qt::Key_Return);
    EXPECT_FALSE(scoped->inedit) << "Return pressed Save & Close";
    EXPECT_EQ(e.ListBox1()->currentItem()->text(), "442 Attack");
}

} // namespace formations_editor_test

using namespace formations_editor_test;
