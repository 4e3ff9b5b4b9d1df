// The Edit and Object menus' object commands, chosen from the menu bar of an offscreen
// main window.
#include "app/DocumentHooks.h"
#include "app/MenuTable.h"
#include "app/Module1.h"
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"
#include "controls/TextControls.h"
#include "mainwindow/Window1.h"
#include "platform/Input.h"
#include "platform/MenuModel.h"
#include "platform/ScriptedUiServices.h"
#include "shapes/ObjectKind.h"
#include "shapes/PreferencesModule.h"
#include "shapes/ShapeEditors.h"
#include "shapes/boxes/PrintYield.h"
#include "support/GroupInvariant.h"

#include "support/WindowFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace object_commands_test {

// Every test in this fixture ends with the shared group check as well as the check after each menu
// choice, so a command that leaves the groups out of step fails in the test that ran it.
struct ObjectMenu : WindowFixture {
    void TearDown() override {
        EXPECT_TRUE(groupsConsistent(canvas()));
        WindowFixture::TearDown();
    }

    // Runs the item by its menu name through the menu singleton, the path the menu bar takes, then
    // checks the groups at once and tags a failure with the item's name.
    void choose(const char* item) {
        Menu::instance().choose(QString::fromLatin1(item));
        EXPECT_TRUE(groupsConsistent(canvas())) << item;
    }
    // The object is read back at index objectCount(), so objectList is 1-based and the new object
    // is last; left only spreads the objects apart.
    ShapePtr add(std::int32_t kind, bool selected = false, int left = 0) {
        canvas().addObject(kind, left, 0, 20, 20);
        ShapePtr o = canvas().objectList[canvas().objectCount()];
        o->selected = selected;
        return o;
    }
};

// Of six rectangles, objects 2, 4 and 5 are selected and object 4 is also locked, yet 1, 3 and 6
// remain: a selected object goes even when it is locked.
TEST_F(ObjectMenu, CutAndDeleteRemoveTheSelectionAndEndRotation) {
    for (const char* item : {"EditCut", "ObjectDelete"}) {
        SCOPED_TRACE(item);
        // Each item starts from an empty drawing, so Delete meets the same six objects that Cut
        // did.
        canvas().emptyLists();
        std::vector<ShapePtr> six;
        for (int i = 1; i <= 6; ++i)
            six.push_back(add(ObjectKind::rect, i == 2 || i == 4 || i == 5, i));
        six[3]->locked = true;
        // Rotation is left armed and a current object is set, so the test shows that both commands
        // clear them.
        w->InRotation = true;
        canvas().currentObject = six[0];

        choose(item);

        ASSERT_EQ(canvas().objectCount(), 3);
        EXPECT_EQ(canvas().objectList[1], six[0]);
        EXPECT_EQ(canvas().objectList[2], six[2]);
        EXPECT_EQ(canvas().objectList[3], six[5]);
        // The count field shows the number of objects left after the command.
        EXPECT_EQ(w->EditField9()->text(), QStringLiteral("3"));
        EXPECT_FALSE(w->InRotation);
        EXPECT_FALSE(canvas().currentObject);
    }
}

// SaveDoc answers 1 (save), 3 (don't save), 2 (cancel) and 0 (closed). The drawing is cleared
// after a working save or don't save, and also when it holds no objects, in which case no dialog
// is shown.
TEST_F(ObjectMenu, ClearDrillyardOffersToSaveFirst) {
    struct Case {
        const char* name;
        bool objects;
        int answer;     // SaveDoc's answer; 0 closed without a button
        bool saveWorks; // the save's result
        bool cleared;
        bool dialogShown;
        int saves;
    } cases[] = {
        {"save, and it works", true, 1, true, true, true, 1},
        {"save, and it fails", true, 1, false, false, true, 1},
        {"don't save", true, 3, true, true, true, 0},
        {"cancel", true, 2, true, false, true, 0},
        {"closed", true, 0, true, false, true, 0},
        {"empty drawing", false, 0, true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().emptyLists();
        user->modalsShown.clear();
        int saves = 0;
        // Stands in for the save: it counts calls and returns the case's result, so a failed save
        // must leave the drawing as it was.
        documentHooks().saveDrawing = [&] {
            ++saves;
            return c.saveWorks;
        };
        // One rectangle in group 7 plus that group's record, so the drawing has objects and the
        // group check still holds.
        if (c.objects) {
            add(ObjectKind::rect)->grouplist.append(7);
            auto g = std::make_shared<Groupclass>();
            g->name = 7;
            canvas().grouplist.append(g);
        }
        // A marker list with count 4 shows that clearing resets its count to 0 but keeps the list
        // object.
        auto list = std::make_shared<Markerthreadclass>();
        list->count = 4;
        canvas().markerlist.clear();
        canvas().markerlist.append(list);
        canvas().theDocument = QStringLiteral("/tmp/rondo.dyx");
        w->setWindowTitle(QStringLiteral("rondo.dyx"));
        // Two undo steps at position 2; a clear must replace them with one step at position 1.
        w->undos.clear();
        w->undos.append(QByteArray("one"));
        w->undos.append(QByteArray("two"));
        w->undocurrentposition = 2;
        w->InRotation = true;
        // Answer 0 queues nothing, yet the closed case still expects the dialog and the
        // empty-drawing case expects none.
        if (c.answer) user->queueModal(QStringLiteral("SaveDoc"), ModalAnswer{c.answer, {}});

        choose("EditClearDrillyard");

        EXPECT_EQ(user->modalsShown.size(), c.dialogShown ? 1 : 0);
        EXPECT_EQ(saves, c.saves);
        EXPECT_TRUE(user->allAnswersUsed());
        if (c.cleared) {
            EXPECT_EQ(canvas().objectCount(), 0);
            EXPECT_EQ(canvas().groupcount(), 0);
            ASSERT_EQ(w->undos.ubound(), 1); // the empty drawing: the step Undo returns to
            // The one undo step holds the bytes of the drawing as it is after the clear.
            EXPECT_EQ(w->undos[1], doc::documentBytes(canvas()));
            EXPECT_EQ(w->undocurrentposition, 1);
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Untitled"));
            EXPECT_TRUE(canvas().theDocument.isEmpty());
            EXPECT_EQ(list->count, 0);
            EXPECT_FALSE(w->InRotation);
            EXPECT_FALSE(canvas().currentObject);
        } else {
            EXPECT_EQ(canvas().objectCount(), 1);
            EXPECT_EQ(canvas().groupcount(), 1);
            EXPECT_EQ(w->undos.ubound(), 2);
            EXPECT_EQ(w->undocurrentposition, 2);
            EXPECT_EQ(w->windowTitle(), QStringLiteral("rondo.dyx"));
            EXPECT_EQ(canvas().theDocument, QStringLiteral("/tmp/rondo.dyx"));
            EXPECT_EQ(list->count, 4);
            EXPECT_TRUE(w->InRotation);
        }
    }
}

// The theme decides whether attackers may rotate: 0 refuses them with the message for men, and 2
// allows them. Defenders are always refused with one beep, and a wrong count shows a message with
// no beep.
TEST_F(ObjectMenu, RotateArmsOneRectangleOvalOrCheckerAttacker) {
    const QString exactlyOne =
        QStringLiteral("Please select exactly one object when using the Rotate function.");
    const QString men = QStringLiteral("Rotation is for Rectangles and Ovals only...");
    const QString checkers =
        QStringLiteral("Rotation is for Rectangles, Ovals, and Attackers only...");
    struct Case {
        const char* name;
        int theme;
        std::int32_t kind;
        int selected; // how many selected, unlocked objects of the kind
        bool armed;
        QString message;
        int beeps;
    } cases[] = {
        {"rectangle", 0, ObjectKind::rect, 1, true, {}, 0},
        {"oval", 0, ObjectKind::circle, 1, true, {}, 0},
        {"attacker, men", 0, ObjectKind::attacker, 1, false, men, 1},
        {"attacker, checkers", 2, ObjectKind::attacker, 1, true, {}, 0},
        {"defender, men", 0, ObjectKind::defender, 1, false, men, 1},
        {"defender, checkers", 2, ObjectKind::defender, 1, false, checkers, 1},
        {"oval, checkers", 2, ObjectKind::circle, 1, true, {}, 0},
        {"two rectangles", 0, ObjectKind::rect, 2, false, exactlyOne, 0},
        {"nothing selected", 0, ObjectKind::rect, 0, false, exactlyOne, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().emptyLists();
        user->messages.clear();
        user->beeps = 0;
        w->InRotation = false;
        PreferencesModule().prefPlayerTheme = c.theme;
        // The locked circle is selected but never counted, and the unselected rectangle sits
        // below, so the first counted object is at index 3.
        ShapePtr locked = add(ObjectKind::circle, true); // selected but locked: not counted
        locked->locked = true;
        add(ObjectKind::rect); // unselected
        for (int i = 0; i < c.selected; ++i)
            add(c.kind, true);
        add(ObjectKind::cone); // unselected, on top

        choose("ObjectRotate");

        EXPECT_EQ(w->InRotation, c.armed);
        // Each case shows at most one message.
        EXPECT_EQ(user->messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(user->beeps, c.beeps);
        if (c.armed) {
            // obji and currentObject point at index 3, the one selected and unlocked object, past
            // the locked circle and the unselected rectangle.
            EXPECT_EQ(canvas().obji, 3);
            EXPECT_EQ(canvas().currentObject, canvas().objectList[3]);
        }
    }
}

// Group, Duplicate, Ungroup and Cut run in turn on two selected defenders, and the group check
// runs after each.
TEST_F(ObjectMenu, GroupUngroupAndDuplicateKeepGroupsConsistent) {
    input->now = 0; // the clocks at 0 give no group id 0
    input->dateNow = 0;
    ShapePtr a = add(ObjectKind::defender, true, 10);
    ShapePtr b = add(ObjectKind::defender, true, 50);
    w->havedragged = false;

    choose("ObjectGroup");
    ASSERT_EQ(canvas().groupcount(), 1);
    EXPECT_NE(canvas().grouplist[1]->name, 0);
    EXPECT_TRUE(w->havedragged);

    w->havedragged = false;
    // Both defenders are now one group, so grouping again makes nothing and does not mark the
    // drawing changed.
    choose("ObjectGroup"); // one unit: no second group, no change
    EXPECT_EQ(canvas().groupcount(), 1);
    EXPECT_FALSE(w->havedragged);

    // Duplicate copies both objects and their group under a new name; the copy of a, which starts
    // at left 10, sits at left 14 and is third in the list.
    choose("ObjectDuplicate");
    ASSERT_EQ(canvas().objectCount(), 4);
    ASSERT_EQ(canvas().groupcount(), 2);
    EXPECT_NE(canvas().grouplist[1]->name, canvas().grouplist[2]->name);
    EXPECT_EQ(canvas().objectList[3]->left, 14);

    w->havedragged = false;
    choose("ObjectUngroup"); // the copies and their record are selected
    EXPECT_EQ(canvas().groupcount(), 1);
    EXPECT_TRUE(w->havedragged);
    // Ungrouping the copies removes only their group, so a still belongs to the one group left.
    EXPECT_EQ(a->grouplist.ubound(), 1);

    // The originals and their group record are selected again, so Cut takes the last group with
    // them.
    a->selected = b->selected = true;
    canvas().grouplist[1]->selected = true;
    choose("EditCut");
    EXPECT_EQ(canvas().groupcount(), 0);
}

// Lock and Unlock change only the selected object, and the All items change both. Every item keeps
// the selection and sets havedragged.
TEST_F(ObjectMenu, LockCommandsSetTheFlagsAndMarkTheDrawingChanged) {
    struct Case {
        const char* item;
        bool start;    // both objects' lock before
        bool selected; // the selected object's lock after
        bool other;    // the unselected object's lock after
    } cases[] = {
        {"ObjectLock", false, true, false},
        {"ObjectUnlock", true, false, true},
        {"ObjectLockAll", false, true, true},
        {"ObjectUnlockAll", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        canvas().emptyLists();
        ShapePtr sel = add(ObjectKind::rect, true);
        ShapePtr other = add(ObjectKind::rect);
        sel->locked = other->locked = c.start;
        w->havedragged = false;

        choose(c.item);

        EXPECT_EQ(sel->locked, c.selected);
        EXPECT_EQ(other->locked, c.other);
        EXPECT_TRUE(sel->selected);
        EXPECT_TRUE(w->havedragged);
    }
}

// Selecting by kind takes locked and grouped objects too, and drops every other selection,
// including the group record's.
TEST_F(ObjectMenu, SelectByKindAndSelectAll) {
    ShapePtr d1 = add(ObjectKind::defender);
    ShapePtr att = add(ObjectKind::attacker, true);
    ShapePtr d2 = add(ObjectKind::defender);
    d2->locked = true;
    d2->grouplist.append(3);
    auto g = std::make_shared<Groupclass>();
    g->name = 3;
    g->selected = true;
    canvas().grouplist.append(g);

    choose("EditSelectallDefenders");
    EXPECT_TRUE(d1->selected && d2->selected);
    EXPECT_FALSE(att->selected || g->selected);

    choose("EditSelectAllAttackers");
    EXPECT_TRUE(att->selected);
    EXPECT_FALSE(d1->selected || d2->selected);

    w->_EditSelectAll_Action(); // its item is enabled by the menu rules
    EXPECT_TRUE(d1->selected && d2->selected && att->selected && g->selected);
}

} // namespace object_commands_test

using namespace object_commands_test;
