// The undo history in the running main window: recording by the timer's tick, Undo and
// Redo over the snapshots, their enabling, and restores that keep the drawing whole.
#include "DocumentFixture.h"
#include "app/MenuTable.h"
#include "canvas/Markerthreadclass.h"
#include "mainwindow/UndoMembers.h"
#include "platform/EventGuard.h"
#include "platform/MenuModel.h"

#include <QTest>
#include <functional>

using namespace dy;
using dy::test::DocumentFixture;

namespace undo_test {

class UndoTest : public DocumentFixture {
protected:
    // Field players have the box of the men theme, which a restore gives them.
    void add(int kind, int left = 40) {
        const bool player = kind == ObjectKind::attacker || kind == ObjectKind::defender ||
                            kind == ObjectKind::neutral;
        canvas().addObject(kind, left, 50, player ? 10 : 20, player ? 24 : 20);
    }
    QByteArray shown() { return doc::documentBytes(canvas()); }
    bool enabled(const char* item) {
        Menu::instance().runEnabling();
        return Menu::instance().find(QString::fromLatin1(item))->enabled();
    }
    // Undo or Redo as the menu and its keys run them: enabling first, then the command when
    // the item is enabled.
    void addMarkerList(const char* name) {
        auto m = std::make_shared<Markerthreadclass>();
        m->givenname = QString::fromUtf8(name);
        canvas().markerlist.append(m);
    }
};

TEST_F(UndoTest, TheStatesOfTheHistory) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int snapshots;
        int position;
        int shows; // the recorded snapshot (1 first recorded) the canvas shows; 0: unchecked
        bool undo, redo;
        int beeps;
    };
    QList<QByteArray> recorded{shown()}; // the window opened on the empty drawing
    const Step steps[] = {
        {"start: the drawing shown is the first snapshot", [] {}, 1, 1, 1, false, false, 0},
        {"a tick without a change", [&] { tick(); }, 1, 1, 1, false, false, 0},
        {"first change",
         [&] {
             add(ObjectKind::ball);
             tick();
             recorded << shown();
         },
         2, 1, 2, true, false, 0},
        {"second change",
         [&] {
             add(ObjectKind::cone);
             tick();
             recorded << shown();
         },
         3, 1, 3, true, false, 0},
        {"Undo", [&] { choose("EditUndo"); }, 3, 2, 2, true, true, 0},
        {"Undo back to the start", [&] { choose("EditUndo"); }, 3, 3, 1, false, true, 0},
        {"Undo from the menu at the oldest is refused", [&] { choose("EditUndo"); }, 3, 3, 1, false,
         true, 0},
        {"Undo run at the oldest beeps", [&] { w->_EditUndo_Action(); }, 3, 3, 1, false, true, 1},
        {"Redo", [&] { choose("EditRedo"); }, 3, 2, 2, true, true, 1},
        {"Redo again", [&] { choose("EditRedo"); }, 3, 1, 3, true, false, 1},
        {"Redo from the menu at the newest is refused", [&] { choose("EditRedo"); }, 3, 1, 3, true,
         false, 1},
        {"Redo run at the newest beeps", [&] { w->_EditRedo_Action(); }, 3, 1, 3, true, false, 2},
        {"reset: the drawing shown starts the history", [&] { w->resetUndoHistory(); }, 1, 1, 3,
         false, false, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(w->undos.ubound(), s.snapshots);
        EXPECT_EQ(w->undocurrentposition, s.position);
        EXPECT_EQ(w->undos[w->undocurrentposition], shown());
        if (s.shows) {
            EXPECT_EQ(shown(), recorded.at(s.shows - 1));
        }
        EXPECT_EQ(enabled("EditUndo"), s.undo);
        EXPECT_EQ(enabled("EditRedo"), s.redo);
        EXPECT_EQ(user->beeps, s.beeps);
        EXPECT_FALSE(w->dontrun);
    }
}

TEST_F(UndoTest, TicksRecordOnlyChangesAndNeverWhileRestoring) {
    add(ObjectKind::ball);
    w->dontrun = true;
    tick();
    EXPECT_EQ(w->undos.ubound(), 1); // the start only
    EXPECT_EQ(w->lastcount, 0);      // untouched while a restore runs
    w->dontrun = false;
    tick();
    EXPECT_EQ(w->undos.ubound(), 2);
    EXPECT_EQ(w->lastcount, 1);
    tick(); // no change
    EXPECT_EQ(w->undos.ubound(), 2);
    canvas().objectList[1]->left = 99; // the same count: seen only through havedragged
    w->havedragged = true;
    tick();
    EXPECT_EQ(w->undos.ubound(), 3);
    EXPECT_FALSE(w->havedragged);
    EXPECT_EQ(w->undos[1], shown());
    for (int i = 0; i < 29; ++i) {
        add(ObjectKind::cone, i);
        tick();
    }
    EXPECT_EQ(w->undos.ubound(), 30); // 32 recorded: the two oldest went
    EXPECT_EQ(w->undocurrentposition, 1);
    EXPECT_EQ(w->undos[1], shown());
    for (int i = 0; i < 29; ++i)
        choose("EditUndo");
    EXPECT_EQ(w->undocurrentposition, 30);
    EXPECT_EQ(canvas().objectList[1]->left, 99); // the second recording is the oldest kept
    EXPECT_FALSE(enabled("EditUndo"));
    choose("EditUndo");
    EXPECT_EQ(w->undocurrentposition, 30);
    EXPECT_EQ(user->beeps, 0);
}

TEST_F(UndoTest, AChangeAfterStepsBackGoesInFrontAndUndoRestoresTheOneBefore) {
    QList<QByteArray> s; // A, B, C
    for (int i = 0; i < 3; ++i) {
        add(ObjectKind::ball, 10 * i);
        tick();
        s << shown();
    }
    choose("EditUndo");
    choose("EditUndo");
    EXPECT_EQ(w->undocurrentposition, 3);
    EXPECT_EQ(shown(), s[0]);
    add(ObjectKind::flag); // D
    tick();
    ASSERT_EQ(w->undos.ubound(), 5);
    EXPECT_EQ(w->undocurrentposition, 1);
    EXPECT_EQ(w->undos[2], s[2]);
    choose("EditUndo");
    EXPECT_EQ(shown(), s[2]); // C
}

TEST_F(UndoTest, AChangeJustBeforeAStepIsRecordedFirst) {
    add(ObjectKind::ball);
    tick();
    const QByteArray before = shown();
    add(ObjectKind::cone); // no tick yet
    const QByteArray change = shown();
    EXPECT_TRUE(enabled("EditUndo"));
    EXPECT_FALSE(enabled("EditRedo"));
    choose("EditUndo");
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(w->undos.ubound(), 3);
    choose("EditRedo");
    EXPECT_EQ(shown(), change);
    tick(); // the restored drawing is not recorded again
    EXPECT_EQ(w->undos.ubound(), 3);

    // A step that can only beep keeps the change too.
    canvas().objectList[1]->top = 7;
    w->havedragged = true;
    w->_EditRedo_Action();
    EXPECT_EQ(user->beeps, 1);
    EXPECT_EQ(w->undos.ubound(), 4);
    EXPECT_EQ(w->undos[1], shown());
}

TEST_F(UndoTest, ARestoreBringsBackTheWholeDrawingAndKeepsTheDocument) {
    for (int kind = ObjectKind::first; kind <= ObjectKind::last; ++kind)
        add(kind, 10 + kind * 3);
    add(99); // a plain object
    canvas().objectList[ObjectKind::attacker + 1]->text = QStringLiteral("Défense ゴール");
    for (int i : {2, 3}) {
        canvas().objectList[i]->grouplist.append(5.0);
        canvas().objectList[i]->selected = true;
    }
    auto g = std::make_shared<Groupclass>();
    g->name = 5.0;
    canvas().grouplist.append(g);
    addMarkerList("Markers 1");
    addMarkerList("Reds");
    const int lists = canvas().markerlist.ubound(); // the window's own list among them
    canvas().fieldtype = 3;
    canvas().theDocument = inDrawings(QStringLiteral("Drill.dyx"));
    w->setWindowTitle(QStringLiteral("Drill.dyx"));
    canvas().redraw(); // painting sizes the text boxes, as it does on screen
    tick();
    const QByteArray snapshot = shown();

    canvas().emptyLists(); // a change
    addMarkerList("Only");
    canvas().currentmarkerlist = 1;
    canvas().addObject(ObjectKind::ball, 0, 0, 14, 14);
    canvas().fieldtype = 0;
    canvas().currentObject = canvas().objectList[1];
    canvas().inedit = true;
    tick();
    choose("EditUndo");
    EXPECT_EQ(shown(), snapshot);
    EXPECT_EQ(canvas().markerlist.ubound(), lists);
    EXPECT_EQ(canvas().fieldtype, 3);
    EXPECT_EQ(canvas().currentObject, nullptr);
    EXPECT_FALSE(canvas().inedit);
    EXPECT_EQ(canvas().theDocument, inDrawings(QStringLiteral("Drill.dyx")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Drill.dyx"));

    canvas().currentmarkerlist = 2;
    choose("EditRedo");
    EXPECT_EQ(canvas().markerlist.ubound(), 1);
    EXPECT_EQ(canvas().currentmarkerlist, 1); // never beyond the lists
    EXPECT_EQ(canvas().theDocument, inDrawings(QStringLiteral("Drill.dyx")));
}

TEST_F(UndoTest, HeldKeysChangeNoRestoredObject) {
    add(ObjectKind::ball);
    add(ObjectKind::attacker);
    tick();
    const QByteArray one = shown();
    add(ObjectKind::ball);
    tick();
    input->controlDown = true;
    input->shiftDown = true;
    choose("EditUndo");
    EXPECT_EQ(shown(), one);
    EXPECT_EQ(canvas().objectList[1]->width, 20);
    EXPECT_EQ(canvas().objectList[1]->height, 20);
    for (const ShapePtr& o : canvas().objectList)
        EXPECT_FALSE(o->ghost);
}

TEST_F(UndoTest, ASnapshotThatDoesNotReadChangesNothing) {
    add(ObjectKind::ball);
    addMarkerList("Reds");
    const int lists = canvas().markerlist.ubound();
    tick();
    add(ObjectKind::cone);
    tick();
    const QByteArray now = shown();
    w->undos[2] = w->undos[2].left(w->undos[2].size() - 5);
    w->_EditUndo_Action();
    EXPECT_EQ(shown(), now);
    EXPECT_EQ(canvas().markerlist.ubound(), lists);
    EXPECT_EQ(w->undocurrentposition, 1);
    EXPECT_EQ(user->beeps, 1);
    EXPECT_FALSE(w->dontrun);
    add(ObjectKind::flag);
    tick();
    EXPECT_EQ(w->undos.ubound(), 4); // recording goes on
}

// The timer may record while a handler is at work (a drag's own loop): its failure is told
// once the program is free, and once however often the snapshot failed meanwhile.
TEST_F(UndoTest, ASnapshotThatFailsShowsItsKindAndKeepsTheList) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    add(ObjectKind::ball);
    tick();
    const QByteArray first = w->undos[1];
    canvas().objectList.append(nullptr);
    guarded("a handler at work", [&] {
        tick();
        QTest::qWait(150);
        EXPECT_FALSE(w->Undo1()->Run());
        EXPECT_FALSE(w->Undo1()->Run());
        QTest::qWait(150);
    });
    EXPECT_TRUE(user->laterWords.isEmpty()) << "told while a handler was at work";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !user->laterWords.isEmpty(); }, 2000));
    QTest::qWait(300);
    EXPECT_EQ(user->laterWords, QStringList{QStringLiteral("addundo Nil Object")});
    EXPECT_TRUE(user->messages.isEmpty()) << "no message box";
    ASSERT_EQ(w->undos.ubound(), 2);
    EXPECT_EQ(w->undos[1], first);
    EXPECT_EQ(w->undocurrentposition, 1);
}

} // namespace undo_test

using namespace undo_test;
