// The main window's enabling rules over the menu model, and a shortcut's command running
// only while its item is enabled.
#include "app/MenuTable.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "shapes/ObjectKind.h"

#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace dy;

namespace enabling_test {

// Each test builds a fresh Window1 over a scoped canvas. Timer2 is disabled, so its ticks cannot
// run between steps.
struct EnablingTest : ::testing::Test {
    ScopedCanvas canvas;
    Window1* w = nullptr;
    void SetUp() override {
        w = new Window1();
        w->Timer2()->setEnabled(false);
    }
    void TearDown() override { delete w; }

    // Puts an object at 100,100 of size 20 and sets its flags. The newest object sits at index
    // objectCount(), so the list is numbered from 1.
    void add(std::int32_t kind, bool selected = false, bool locked = false) {
        canvas->addObject(kind, 100, 100, 20, 20);
        canvas->objectList[canvas->objectCount()]->selected = selected;
        canvas->objectList[canvas->objectCount()]->locked = locked;
    }
    // The enabled state of every named item after the enabling has run.
    std::map<std::string, bool> enabled(std::initializer_list<const char*> names) {
        Menu::instance().runEnabling();
        std::map<std::string, bool> out;
        for (const char* n : names)
            out[n] = Menu::instance().find(QString::fromLatin1(n))->enabled();
        return out;
    }
    // Runs the enabling again before each look, so a change made between calls is reflected.
    bool on(const char* name) {
        Menu::instance().runEnabling();
        return Menu::instance().find(QString::fromLatin1(name))->enabled();
    }
};

// Items enabled only by a selected object.
constexpr std::initializer_list<const char*> kSelectionItems = {
    "ObjectDelete",       "ObjectDuplicate",   "ObjectGroup",
    "ObjectLock",         "ObjectMoveforward", "ObjectMovetofront",
    "ObjectSendbackward", "ObjectSendtoback",  "ObjectUnlock"};
// Items enabled only by an attacker together with a goal on that side of the pitch.
constexpr std::initializer_list<const char*> kMarkItems = {
    "MarkAllAttackersAbove",      "MarkSelectedAttackersAbove", "MarkAllAttackersBelow",
    "MarkSelectedAttackersBelow", "MarkAllAttackersLeft",       "MarkSelectedAttackersLeft"};

// On an empty canvas with no document, the first group of items is off, while the second group
// stays on from the table's state.
TEST_F(EnablingTest, EmptyCanvasWithoutDocument) {
    for (const auto& [name, isOn] :
         enabled({"EditUndo", "EditRedo", "EditSelectAll", "ObjectDelete", "ObjectDuplicate",
                  "ObjectGroup", "ObjectLock", "ObjectUnlock", "ObjectLockAll", "ObjectUnlockAll",
                  "ObjectUngroup", "EditSelectAllAttackers", "EditSelectallDefenders",
                  "EditSelectallCones", "EditSelectallFlags", "FileSave", "MarkAllAttackersLeft"}))
        EXPECT_FALSE(isOn) << name;
    for (const auto& [name, isOn] :
         enabled({"FileSaveasTemplate", "FilePrint", "FileOpen", "FileClose", "EditCut",
                  "EditClearDrillyard", "ObjectRotate", "ViewTargets"}))
        EXPECT_TRUE(isOn) << name;
}

// Each case adds one text object and one object of the kind. Only attackers, defenders, cones and
// flags enable a select-by-kind item, and each enables its own. Any object enables Select All,
// Save and the lock-all pair, while nothing selected keeps every selection item off.
TEST_F(EnablingTest, KindsPresentEnableTheirItems) {
    struct Case {
        const char* name;
        std::int32_t kind;
        const char* item; // the one select-by-kind item enabled, or none
    } cases[] = {
        {"attacker", ObjectKind::attacker, "EditSelectAllAttackers"},
        {"defender", ObjectKind::defender, "EditSelectallDefenders"},
        {"cone", ObjectKind::cone, "EditSelectallCones"},
        {"flag", ObjectKind::flag, "EditSelectallFlags"},
        {"goalkeeper", ObjectKind::goalie, nullptr},
        {"neutral", ObjectKind::neutral, nullptr},
        {"ball", ObjectKind::ball, nullptr},
        {"marker", ObjectKind::marker, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->emptyLists();
        add(ObjectKind::text);
        add(c.kind);
        for (const char* item : {"EditSelectAllAttackers", "EditSelectallDefenders",
                                 "EditSelectallCones", "EditSelectallFlags"})
            EXPECT_EQ(on(item), c.item && qstrcmp(item, c.item) == 0) << item;
        for (const char* item : {"EditSelectAll", "FileSave", "ObjectLockAll", "ObjectUnlockAll"})
            EXPECT_TRUE(on(item)) << item;
        for (const char* item : kSelectionItems)
            EXPECT_FALSE(on(item)) << item;
    }
}

// fieldtype chooses the pitch. For example, 0 enables above and below, 3 enables only left, and 8
// enables none. Without an attacker, every pitch keeps all six items off.
TEST_F(EnablingTest, MarkItemsNeedAnAttackerAndAGoalOnThatSide) {
    struct Case {
        std::int32_t pitch;
        bool above, below, left;
    } cases[] = {
        {0, true, true, false},  {1, true, false, false}, {2, true, false, false},
        {3, false, false, true}, {4, true, false, false}, {5, true, false, false},
        {6, false, true, false}, {7, false, true, false}, {8, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        canvas->emptyLists();
        canvas->fieldtype = c.pitch;
        for (const char* item : kMarkItems)
            EXPECT_FALSE(on(item)) << item << " without an attacker";
        add(ObjectKind::attacker);
        EXPECT_EQ(on("MarkAllAttackersAbove"), c.above);
        EXPECT_EQ(on("MarkSelectedAttackersAbove"), c.above);
        EXPECT_EQ(on("MarkAllAttackersBelow"), c.below);
        EXPECT_EQ(on("MarkSelectedAttackersBelow"), c.below);
        EXPECT_EQ(on("MarkAllAttackersLeft"), c.left);
        EXPECT_EQ(on("MarkSelectedAttackersLeft"), c.left);
    }
}

// Ungroup needs a selected group record, while every other selection item needs a selected object.
TEST_F(EnablingTest, SelectionLockedOrNotAndGroupRecords) {
    add(ObjectKind::ball, true, true); // a locked selected object still counts
    for (const char* item : kSelectionItems)
        EXPECT_TRUE(on(item)) << item;
    EXPECT_FALSE(on("ObjectUngroup"));

    canvas->objectList[1]->selected = false;
    auto g = std::make_shared<Groupclass>();
    g->selected = true;
    canvas->grouplist.append(g);
    EXPECT_TRUE(on("ObjectUngroup"));    // a selected record
    EXPECT_FALSE(on("ObjectDuplicate")); // records alone are no selection
    g->selected = false;
    EXPECT_FALSE(on("ObjectUngroup"));
}

TEST_F(EnablingTest, FileItemsFollowTheDocumentOrKeepTheTablesState) {
    // Close and Save as Template are only ever enabled here; otherwise the table's
    // auto-enable decides (on for both). Save and Select All start off; a bound drawing
    // can be saved empty.
    EXPECT_FALSE(on("FileSave"));
    // A bound drawing enables Save even with no objects, but Select All stays off.
    canvas->theDocument = QStringLiteral("/tmp/drill.dyx");
    EXPECT_TRUE(on("FileClose"));
    EXPECT_TRUE(on("FileSaveasTemplate"));
    EXPECT_TRUE(on("FileSave"));
    EXPECT_FALSE(on("EditSelectAll"));
    canvas->theDocument.clear();
    add(ObjectKind::ball);
    EXPECT_TRUE(on("FileSave"));
    EXPECT_TRUE(on("EditSelectAll"));
}

// Undo needs a snapshot before the position, or a change not yet recorded: a drag, or an object
// count differing from lastcount. Redo needs a snapshot after the position, unless a drag is
// pending. For example, "three at 2" enables both, while "at 2, dragged" loses redo.
TEST_F(EnablingTest, UndoAndRedoByPositionAndPendingChange) {
    struct Case {
        const char* name;
        int snapshots, position;
        bool havedragged;
        int objects; // lastcount stays 0
        bool undo, redo;
    } cases[] = {
        {"start: empty list at 0", 0, 0, false, 0, false, false},
        {"one snapshot at 1", 1, 1, false, 0, false, false},
        {"two snapshots at 1", 2, 1, false, 0, true, false},
        {"two snapshots at 2", 2, 2, false, 0, false, true},
        {"three at 2", 3, 2, false, 0, true, true},
        {"one at 1, dragged", 1, 1, true, 0, true, false},
        {"at 2, dragged: recorded first, then a step back", 2, 2, true, 0, true, false},
        {"one at 1, count changed", 1, 1, false, 1, true, false},
        {"empty list, dragged", 0, 0, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas->emptyLists();
        w->undos.clear();
        for (int i = 0; i < c.snapshots; ++i)
            w->undos.append(QByteArray("x"));
        w->undocurrentposition = c.position;
        w->havedragged = c.havedragged;
        w->lastcount = 0;
        for (int i = 0; i < c.objects; ++i)
            add(ObjectKind::ball);
        EXPECT_EQ(on("EditUndo"), c.undo);
        EXPECT_EQ(on("EditRedo"), c.redo);
    }
}

// The handler counts runs of ObjectDuplicate, whose shortcut the key click sends. The window is
// made active so that the shortcut reaches it. The command runs only after a selected object
// enables the item.
TEST_F(EnablingTest, ShortcutRunsItsCommandOnlyWhenEnabled) {
    w->show();
    QApplication::setActiveWindow(w);
    int runs = 0;
    Menu::instance().addMenuHandler(MenuBar::Scope::Window, QStringLiteral("ObjectDuplicate"),
                                    [&runs] { return ++runs, true; });
    QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(runs, 0); // nothing selected
    add(ObjectKind::cone, true);
    QTest::keyClick(w, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
}

} // namespace enabling_test

using namespace enabling_test;
