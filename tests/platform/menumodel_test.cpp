// The menu model: lookup by name, enabling, and the road of a chosen command.
#include "platform/Failures.h"
#include "platform/MenuModel.h"
#include "platform/ShortcutText.h"

#include <QStringList>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace dy;

namespace menumodel_test {
// File > New, Quit; Edit > Find > Again (three levels).
std::unique_ptr<MenuBar> smallBar() {
    // Builds the menus described in the comment above. FileNew and the Edit title have auto-enable
    // off, the separator is named "Sep", FileQuit has Kind::Quit and Find holds a submenu, giving
    // three levels.
    auto bar = std::make_unique<MenuBar>();
    auto& file =
        bar->append(std::make_unique<MenuItem>(QStringLiteral("FileMenu"), QStringLiteral("File")));
    auto& fileNew =
        file.append(std::make_unique<MenuItem>(QStringLiteral("FileNew"), QStringLiteral("New")));
    // FileNew therefore stays disabled after runEnabling unless a rule enables it.
    fileNew.setAutoEnable(false);
    file.append(std::make_unique<MenuItem>(QStringLiteral("Sep"), QStringLiteral("-")));
    // Kind::Quit lets a default action run when no handler takes the item, as the test at 258
    // shows.
    file.append(std::make_unique<MenuItem>(QStringLiteral("FileQuit"), QStringLiteral("Quit"),
                                           MenuItem::Kind::Quit));
    auto& edit =
        bar->append(std::make_unique<MenuItem>(QStringLiteral("EditMenu"), QStringLiteral("Edit")));
    // Even with auto-enable off, this menu title is expected to be enabled after runEnabling, as
    // checked at 213.
    edit.setAutoEnable(false);
    auto& find =
        edit.append(std::make_unique<MenuItem>(QStringLiteral("EditFind"), QStringLiteral("Find")));
    find.append(std::make_unique<MenuItem>(QStringLiteral("FindAgain"), QStringLiteral("Again")));
    return bar;
}
} // namespace menumodel_test

using namespace menumodel_test;

TEST(MenuModel, LookupByNameAtAnyDepthIgnoringCase) {
    auto bar = smallBar();
    EXPECT_EQ(bar->find(QStringLiteral("findagain"))->text(), QStringLiteral("Again"));
    EXPECT_EQ(bar->find(QStringLiteral("FindAgain"))->parent()->name(), QStringLiteral("EditFind"));
    EXPECT_EQ(bar->child(QStringLiteral("FindAgain")), nullptr); // not a direct child
    EXPECT_NE(bar->child(QStringLiteral("editmenu")), nullptr);
    EXPECT_EQ(bar->find(QStringLiteral("Nothing")), nullptr);
    EXPECT_TRUE(bar->find(QStringLiteral("Sep"))->isSeparator());
    // There are only two top-level menus (indices 0 and 1), so index 2 throws.
    EXPECT_THROW(bar->item(2), OutOfBoundsException);
}

TEST(MenuModel, EnablingStartsFromAutoEnableThenRunsTheRules) {
    auto bar = smallBar();
    bool newAllowed = false;
    bar->addEnabler([&] {
        if (newAllowed) bar->find(QStringLiteral("FileNew"))->setEnabled(true);
    });
    // On this run `newAllowed` is false, so FileNew keeps the disabled state that auto-enable gave
    // it.
    bar->runEnabling();
    EXPECT_FALSE(bar->find(QStringLiteral("FileNew"))->enabled());
    EXPECT_TRUE(bar->find(QStringLiteral("FileQuit"))->enabled());
    EXPECT_TRUE(bar->find(QStringLiteral("EditMenu"))->enabled()); // titles stay usable
    newAllowed = true;
    bar->runEnabling();
    EXPECT_TRUE(bar->find(QStringLiteral("FileNew"))->enabled());
}

TEST(MenuModel, ChoosingRunsTheEnablingFirstAndTheWindowBeforeTheApplication) {
    auto bar = smallBar();
    QStringList calls;
    bool newAllowed = false;
    // The returned id is what removeEnabler takes at 252.
    const int rule = bar->addEnabler([&] {
        calls << QStringLiteral("enable");
        bar->find(QStringLiteral("FileNew"))->setEnabled(newAllowed);
    });
    bar->addMenuHandler(MenuBar::Scope::Application, QStringLiteral("FileNew"), [&] {
        calls << QStringLiteral("app");
        return true;
    });
    // Disabled by the rules: the handler does not run, whatever the item showed before.
    bar->find(QStringLiteral("FileNew"))->setEnabled(true);
    // choose runs the enabling first, and the rule sets FileNew back to false, so the handler
    // never runs and choose returns false.
    EXPECT_FALSE(bar->choose(QStringLiteral("FileNew")));
    EXPECT_EQ(calls, QStringList{QStringLiteral("enable")});

    calls.clear();
    newAllowed = true;
    bool windowHandles = false;
    // The name is registered in lower case on purpose; handler lookup ignores case, just as find
    // does. A Window handler that returns false passes the command on to the Application handler.
    bar->addMenuHandler(MenuBar::Scope::Window, QStringLiteral("filenew"), [&] {
        calls << QStringLiteral("window");
        return windowHandles;
    });
    EXPECT_TRUE(bar->choose(QStringLiteral("FileNew")));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("enable"), QStringLiteral("window"),
                                  QStringLiteral("app")}));

    calls.clear();
    windowHandles = true;
    // Once the Window handler returns true, the Application handler is skipped.
    EXPECT_TRUE(bar->choose(QStringLiteral("FileNew")));
    EXPECT_EQ(calls, (QStringList{QStringLiteral("enable"), QStringLiteral("window")}));

    bar->removeEnabler(rule);
    // Clearing the Window scope leaves the Application handler registered.
    bar->clearMenuHandlers(MenuBar::Scope::Window);
    EXPECT_FALSE(bar->hasHandler(MenuBar::Scope::Window, QStringLiteral("FileNew")));
    EXPECT_TRUE(bar->hasHandler(MenuBar::Scope::Application, QStringLiteral("FileNew")));
}

TEST(MenuModel, ASpecialItemNobodyHandlesRunsItsDefaultAction) {
    auto bar = smallBar();
    int quits = 0;
    bar->setDefaultAction(MenuItem::Kind::Quit, [&] { ++quits; });
    // This Window handler declines the item and there is no Application handler, so the Quit
    // default runs; choose reports true.
    bar->addMenuHandler(MenuBar::Scope::Window, QStringLiteral("FileQuit"), [] { return false; });
    EXPECT_TRUE(bar->choose(QStringLiteral("FileQuit")));
    EXPECT_EQ(quits, 1);
    // A plain item has no default; separators are never chosen.
    EXPECT_FALSE(bar->choose(QStringLiteral("FindAgain")));
    EXPECT_FALSE(bar->choose(QStringLiteral("Sep")));
    EXPECT_FALSE(bar->choose(QStringLiteral("NoSuchItem")));
}

TEST(ShortcutText, CommandIsCtrlOptionIsAltExceptWhereTheDesktopTakesIt) {
    struct Case {
        const char* written;
        const char* keys;
    } cases[] = {
        {"Cmd+N", "Ctrl+N"},
        {"Cmd+Option+Z", "Ctrl+Alt+Z"},
        {"Cmd+Option+G", "Ctrl+Alt+G"},
        {"Cmd+Option+L", "Ctrl+Shift+L"}, // Ctrl+Alt+L locks the screen
        {"Cmd+Option+T", "Ctrl+Shift+T"},
        {"Cmd+Option+F2", "Ctrl+Shift+F2"},
        {"Cmd+Option+Shift+L", "Ctrl+Alt+Shift+L"},
        {"Cmd+x", "Ctrl+X"},
        {"Option+A", "Alt+A"},
        {"", ""},
    };
    // Each case is traced by its written form. Option becomes Shift only where the table pairs it
    // with a key the desktop takes (L, T, F2), and only when Shift is not already written. A
    // lower-case key comes out upper-case, and empty text stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(platformKeys(QString::fromLatin1(c.written)), QString::fromLatin1(c.keys))
            << c.written;
}
