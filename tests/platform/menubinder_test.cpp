// The menu model shown as a QMenuBar: structure, enabling before a menu opens and before a
// shortcut's command runs, check marks, and one key sequence per item.
#include "platform/ui/MenuBinder.h"

#include "support/QtPrinters.h"
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace dy;

namespace menubinder_test {

// Builds one Edit menu whose actions, in order, are Undo, Cut, Delete, a separator, the Background
// submenu and Unlock, so the tests can index them from 0 to 5. The enabler and every handler
// append to `calls`, so a test can read back which ran and in what order.
struct Fixture {
    MenuBar bar;
    QMainWindow window;
    // The binder is built from `bar`, which is declared above it and so is constructed first;
    // being declared after `window`, the binder is destroyed before the window and the model.
    MenuBinder binder{bar};
    QStringList calls;
    // Read by the enabler on each run, so a test can change Undo's state between two shows or two
    // key presses.
    bool undoAllowed = false;

    Fixture() {
        auto& edit = bar.append(
            std::make_unique<MenuItem>(QStringLiteral("EditMenu"), QStringLiteral("Edit")));
        auto& undo = edit.append(
            std::make_unique<MenuItem>(QStringLiteral("EditUndo"), QStringLiteral("Undo")));
        // With auto-enable off, Undo is enabled only when the enabler rule sets it, which it does
        // from `undoAllowed`.
        undo.setAutoEnable(false);
        undo.setKeyboardShortcut(QStringLiteral("Cmd+Z"));
        auto& cut = edit.append(
            std::make_unique<MenuItem>(QStringLiteral("EditCut"), QStringLiteral("Cut & Keep")));
        cut.setKeyboardShortcut(QStringLiteral("Cmd+X"));
        auto& del = edit.append(
            std::make_unique<MenuItem>(QStringLiteral("ObjectDelete"), QStringLiteral("Delete")));
        // Two items with Cmd+X: the first one built keeps the key sequence and Delete gets none,
        // as the test at 88 checks.
        del.setKeyboardShortcut(QStringLiteral("Cmd+X")); // the same as Cut, as written
        // A caption of "-" makes a separator, which becomes action index 3.
        edit.append(std::make_unique<MenuItem>(QStringLiteral("Sep1"), QStringLiteral("-")));
        // Given a child below, this item becomes a submenu, and its action (index 4) carries the
        // QMenu returned by `menu("ViewBackground")`.
        auto& view = edit.append(std::make_unique<MenuItem>(QStringLiteral("ViewBackground"),
                                                            QStringLiteral("Background")));
        view.append(
            std::make_unique<MenuItem>(QStringLiteral("BackgroundNone"), QStringLiteral("None")));
        auto& lock = edit.append(
            std::make_unique<MenuItem>(QStringLiteral("ObjectUnlock"), QStringLiteral("Unlock")));
        // Written as Cmd+Option+L, it is turned into Ctrl+Shift+L rather than Ctrl+Alt+L, by the
        // same mapping the ShortcutText table checks.
        lock.setKeyboardShortcut(QStringLiteral("Cmd+Option+L"));

        // Logs "enable" first, so a test can see whether the enabling ran before a handler.
        bar.addEnabler([this] {
            calls << QStringLiteral("enable");
            bar.find(QStringLiteral("EditUndo"))->setEnabled(undoAllowed);
        });
        // `name` points at a string literal with static storage, so capturing the pointer stays
        // valid after the loop ends. Each handler returns true, so no Application-scope handler is
        // consulted. The BackgroundNone handler checks its model item, which is what the
        // check-mark test reads back from the action.
        for (const char* name : {"EditUndo", "EditCut", "ObjectDelete", "BackgroundNone"})
            bar.addMenuHandler(MenuBar::Scope::Window, QString::fromLatin1(name), [this, name] {
                calls << QString::fromLatin1(name);
                if (QString::fromLatin1(name) == QStringLiteral("BackgroundNone"))
                    bar.find(QStringLiteral("BackgroundNone"))->setChecked(true);
                return true;
            });
        // QMainWindow takes ownership of the QMenuBar it is given.
        window.setMenuBar(binder.createMenuBar(&window));
        window.resize(300, 200);
    }
};

} // namespace menubinder_test

using namespace menubinder_test;

TEST(MenuBinder, BuildsMenusSubmenusSeparatorsAndCaptions) {
    Fixture f;
    QMenuBar* qbar = f.window.menuBar();
    // A single top-level action: the Edit menu.
    ASSERT_EQ(qbar->actions().size(), 1);
    QMenu* edit = f.binder.menu(QStringLiteral("EditMenu"));
    ASSERT_NE(edit, nullptr);
    const auto actions = edit->actions();
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[1]->text(),
              QStringLiteral("Cut && Keep")); // an ampersand is shown, not a mnemonic
    EXPECT_TRUE(actions[3]->isSeparator());
    EXPECT_EQ(actions[4]->menu(), f.binder.menu(QStringLiteral("ViewBackground")));
    // Cmd is turned into Ctrl.
    EXPECT_EQ(f.binder.action(QStringLiteral("EditUndo"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(f.binder.action(QStringLiteral("ObjectUnlock"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    // With NoRole, Qt does not move any action into a platform application menu on the strength of
    // its text.
    for (QAction* a : actions)
        EXPECT_EQ(a->menuRole(), QAction::NoRole);
}

TEST(MenuBinder, NoTwoItemsKeepOneKeySequence) {
    Fixture f;
    EXPECT_EQ(f.binder.action(QStringLiteral("EditCut"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+X")));
    EXPECT_TRUE(f.binder.action(QStringLiteral("ObjectDelete"))->shortcut().isEmpty());
    // With a platform key of its own, Delete keeps the Delete key.
    MenuBar bar;
    auto& m = bar.append(std::make_unique<MenuItem>(QStringLiteral("M"), QStringLiteral("M")));
    m.append(std::make_unique<MenuItem>(QStringLiteral("EditCut"), QStringLiteral("Cut")))
        .setKeyboardShortcut(QStringLiteral("Cmd+X"));
    auto& del = m.append(
        std::make_unique<MenuItem>(QStringLiteral("ObjectDelete"), QStringLiteral("Delete")));
    del.setKeyboardShortcut(QStringLiteral("Cmd+X"));
    del.setPlatformShortcut(QStringLiteral("Delete"));
    // The platform key replaces the written Cmd+X, so Delete no longer collides with Cut.
    EXPECT_EQ(MenuBinder::keySequenceFor(del), QKeySequence(Qt::Key_Delete));
    // "-" means no key at all, whatever the table writes.
    del.setPlatformShortcut(QStringLiteral("-"));
    EXPECT_TRUE(MenuBinder::keySequenceFor(del).isEmpty());
}

TEST(MenuBinder, OpeningAMenuRunsTheEnablingAndShowsItsResult) {
    Fixture f;
    QAction* undo = f.binder.action(QStringLiteral("EditUndo"));
    // Emitting aboutToShow directly stands in for opening the menu: it runs the enabler once, and
    // with `undoAllowed` false Undo stays disabled.
    emit f.binder.menu(QStringLiteral("EditMenu"))->aboutToShow();
    EXPECT_EQ(f.calls, QStringList{QStringLiteral("enable")});
    EXPECT_FALSE(undo->isEnabled());
    f.undoAllowed = true;
    emit f.binder.menu(QStringLiteral("EditMenu"))->aboutToShow();
    // The same signal, now with `undoAllowed` true, re-runs the rule and the action follows the
    // new state.
    EXPECT_TRUE(undo->isEnabled());
}

TEST(MenuBinder, AShortcutRunsTheEnablingBeforeItsCommand) {
    Fixture f;
    f.window.show();
    // A window-context shortcut fires only in the active window, so the test waits for activation
    // before sending keys.
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    // The menu last showed Undo disabled; the state has changed since.
    emit f.binder.menu(QStringLiteral("EditMenu"))->aboutToShow();
    emit f.binder.menu(QStringLiteral("EditMenu"))->aboutToHide();
    f.calls.clear();
    f.undoAllowed = true;
    // Expected order: "enable" from the rule, then the EditUndo handler.
    QTest::keyClick(&f.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.calls, (QStringList{QStringLiteral("enable"), QStringLiteral("EditUndo")}));

    // And the other way round: shown enabled, disabled by now: nothing runs.
    f.calls.clear();
    f.undoAllowed = false;
    // The action was last left enabled, but the fresh enabling turns it off, so only "enable" is
    // logged.
    QTest::keyClick(&f.window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.calls, QStringList{QStringLiteral("enable")});

    f.calls.clear();
    // Only Cut holds Ctrl+X, because Delete's duplicate was dropped, so the key is not ambiguous
    // and reaches EditCut.
    QTest::keyClick(&f.window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.calls, (QStringList{QStringLiteral("enable"), QStringLiteral("EditCut")}));
}

TEST(MenuBinder, CheckMarksFollowTheModel) {
    Fixture f;
    QAction* none = f.binder.action(QStringLiteral("BackgroundNone"));
    EXPECT_FALSE(none->isChecked());
    // trigger goes through the binder to the handler, which checks the model item; the action
    // shows the mark right afterwards.
    none->trigger();
    EXPECT_TRUE(f.calls.contains(QStringLiteral("BackgroundNone")));
    EXPECT_TRUE(none->isChecked());
    // Set elsewhere (loading the preferences): shown when the menu opens.
    f.bar.find(QStringLiteral("BackgroundNone"))->setChecked(false);
    // A change made directly in the model reaches the action only when its menu is about to show.
    emit f.binder.menu(QStringLiteral("ViewBackground"))->aboutToShow();
    EXPECT_FALSE(none->isChecked());
}
