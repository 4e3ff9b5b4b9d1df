// The menu bar: seven menus, every item with its name, caption, parent, shortcut text and
// auto-enable flag, unique names, and one Qt key sequence per item.
#include "app/MenuTable.h"
#include "platform/ui/MenuBinder.h"
#include "support/QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace dy;

namespace menutable_test {

// name | caption | parent | shortcut | auto-enable | handler | special kind | platform keys
const char* const kExpected = R"(
UntitledMenu14|File|||off|none
FileNew|New|UntitledMenu14|Cmd+N|off|app
FileOpen|Open...|UntitledMenu14|Cmd+O|off|win
FileOpenDrawing|Open Drawing...|UntitledMenu14||on|win
FileOpenTemplate|Open Template...|UntitledMenu14||on|win
FileClose|Close|UntitledMenu14||on|win
UntitledMenu17|-|UntitledMenu14||on|none
FileSave|Save|UntitledMenu14|Cmd+S|off|win
UntitledMenu16|-|UntitledMenu14||on|none
FileSaveas|Save as...|UntitledMenu14||on|win
FileSaveasTemplate|Save as Template|UntitledMenu14||on|win
FileExportasJPEG|Export as JPEG|UntitledMenu14||on|none
ExportasJPEGPrintResolution300dpi|Print Resolution (300 dpi)|FileExportasJPEG||on|win
ExportasJPEGScreenResolution72dpi|Screen Resolution (72 dpi)|FileExportasJPEG||on|win
UntitledMenu15|-|UntitledMenu14||off|none
FilePrint|Print|UntitledMenu14|Cmd+P|off|win
FileQuit2|Quit|UntitledMenu14|Cmd+Q|on|win|Quit
UntitledMenu8|Edit|||off|none
EditCut|Cut|UntitledMenu8|Cmd+X|on|win
EditCopy|Copy|UntitledMenu8|Cmd+C|on|none
EditPaste|Paste|UntitledMenu8|Cmd+V|on|none
UntitledSeparator|-|UntitledMenu8||on|none
EditUndo|Undo|UntitledMenu8|Cmd+Z|off|win
EditRedo|Redo|UntitledMenu8|Cmd+Option+Z|on|win||Ctrl+Shift+Z
EditClearDrillyard|Clear Drillyard|UntitledMenu8||on|win
UntitledMenu13|-|UntitledMenu8||off|none
EditSelectAll|Select All|UntitledMenu8|Cmd+A|off|win
UntitledMenu12|-|UntitledMenu8||on|none
EditSelectallDefenders|Select All Defenders|UntitledMenu8||on|win
EditSelectAllAttackers|Select All Attackers|UntitledMenu8||on|win
EditSelectallCones|Select All Cones|UntitledMenu8||on|win
EditSelectallFlags|Select All Flags|UntitledMenu8||on|win
UntitledMenu11|-|UntitledMenu8||off|none
EditPlayerNames|Teams|UntitledMenu8||on|win
EditLabelLists|Label Lists|UntitledMenu8||on|win
EditFormations|Formations|UntitledMenu8||on|win
UntitledMenu10|-|UntitledMenu8||on|none
EditNewDrawingsSubfolder|New Drawings Subfolder|UntitledMenu8||on|win
EditNewTemplatesSubfolder|New Templates Subfolder|UntitledMenu8||on|win
UntitledMenu9|-|UntitledMenu8||on|none
EditPreferences|Preferences|UntitledMenu8||on|win|Preferences
ObjectMenu|Object|||off|none
ObjectDuplicate|Duplicate|ObjectMenu|Cmd+D|on|win
ObjectDelete|Delete|ObjectMenu|Cmd+X|on|win||-
UntitledMenu7|-|ObjectMenu||on|none
ObjectGroup|Group|ObjectMenu|Cmd+G|on|win
ObjectUngroup|Ungroup|ObjectMenu|Cmd+Option+G|on|win
UntitledMenu6|-|ObjectMenu||on|none
ObjectLock|Lock Selected|ObjectMenu|Cmd+L|on|win
ObjectUnlock|Unlock Selected|ObjectMenu|Cmd+Option+L|on|win
ObjectLockAll|Lock All|ObjectMenu||on|win
ObjectUnlockAll|Unlock All|ObjectMenu||on|win
ObjectBringforward|-|ObjectMenu||on|none
ObjectSendtoback|Move to back|ObjectMenu||on|win
ObjectSendbackward|Move backward|ObjectMenu||on|win
ObjectMoveforward|Move forward|ObjectMenu||on|win
ObjectMovetofront|Move to front|ObjectMenu||on|win
UntitledMenu5|-|ObjectMenu||on|none
ObjectRotate|Rotate|ObjectMenu|Cmd+R|on|win
ViewMenu|View|||on|none
ViewTargets|Targets|ViewMenu||on|win
UntitledMenu4|-|ViewMenu||on|none
ViewBackground|Background|ViewMenu||on|win
BackgroundFullField|Full Field|ViewBackground||on|win
BackgroundHalfField|Half Field|ViewBackground||on|win
BackgroundPenaltyArea|Penalty Area|ViewBackground||on|win
BackgroundPenaltyAreavert|Penalty Area (vert)|ViewBackground||on|win
BackgroundQuadupperleft|Quad - upper left|ViewBackground||on|win
BackgroundQuadupperright|Quad - upper right|ViewBackground||on|win
BackgroundQuadlowerleft|Quad - lower left|ViewBackground||on|win
BackgroundQuadlowerright|Quad - lower right|ViewBackground||on|win
BackgroundNone|None|ViewBackground||on|win
UntitledMenu3|-|ViewMenu||on|none
ViewOpenmyDrawings|Open My Drawings|ViewMenu||on|win
ViewOpenMyTemplates|Open My Templates|ViewMenu||on|win
TacticalMenu|Tactical|||on|none
TacticalMarkSelectedPlayers|Mark Selected Attackers|TacticalMenu||on|win
MarkSelectedAttackersAbove|Above|TacticalMarkSelectedPlayers||on|win
MarkSelectedAttackersBelow|Below|TacticalMarkSelectedPlayers||on|win
MarkSelectedAttackersLeft|Left|TacticalMarkSelectedPlayers||on|win
TacticalMarkAllPlayers|Mark All Attackers|TacticalMenu||on|win
MarkAllAttackersAbove|Above|TacticalMarkAllPlayers||on|win
MarkAllAttackersBelow|Below|TacticalMarkAllPlayers||on|win
MarkAllAttackersLeft|Left|TacticalMarkAllPlayers||on|win
UntitledMenu2|-|TacticalMenu||on|none
Insertformation|Insert Formation|TacticalMenu||on|win
Set442|4-4-2|Insertformation||on|win
Offensive442|Offensive|Set442||on|win
Defensive442|Defensive|Set442||on|win
Set443|4-3-3|Insertformation||on|win
Offensive433|Offensive|Set443||on|win
Defensive433|Defensive|Set443||on|win
Set343|3-4-3|Insertformation||on|win
Offensive343|Offensive|Set343||on|win
Defensive343|Defensive|Set343||on|win
Set352|3-5-2|Insertformation||on|win
Offensive352|Offensive|Set352||on|win
Defensive352|Defensive|Set352||on|win
Set451|4-5-1|Insertformation||on|win
Offensive451|Offensive|Set451||on|win
Defensive451|Defensive|Set451||on|win
UntitledMenu1|-|TacticalMenu||on|none
TacticalGroupAllAttackers|Group All Attackers|TacticalMenu||on|win
TacticalGroupAllDefenders|Group All Defenders|TacticalMenu||on|win
UntitledMenu0| |||on|none
HelpMenu|Help|||on|none
HelpOpenHelp|Drillyard Help|HelpMenu||on|app
SubmitBugReport|Submit Bug Report|HelpMenu||on|app
HelpSubmitFeatureRequest|Submit Feature Request|HelpMenu||on|app
AppleAboutDrillyard|About Drillyard|HelpMenu||on|app|About
)";

// Renders an item as the first five columns of kExpected joined by "|". A top menu's parent is the
// bar, which has no parent, so its parent column is blank: "File" gives
// "UntitledMenu14|File|||off", while "New" under it gives "FileNew|New|UntitledMenu14|Cmd+N|off".
QString describe(const MenuItem& item) {
    QStringList f;
    f << item.name() << item.text()
      << (item.parent() && item.parent()->parent() ? item.parent()->name() : QString())
      << item.keyboardShortcut()
      << (item.autoEnable() ? QStringLiteral("on") : QStringLiteral("off"));
    return f.join(QLatin1Char('|'));
}

} // namespace menutable_test

using namespace menutable_test;

// The lists are compared in order, so forEach must reach each menu, then its children, with a
// submenu's items right after that submenu, exactly as the table rows run.
TEST(MenuTable, EveryItemWithItsNameCaptionParentShortcutAndAutoEnable) {
    auto bar = buildMenuBar();
    QStringList built;
    bar->forEach([&](MenuItem& item) { built << describe(item); });
    QStringList expected;
    // SkipEmptyParts drops the blank first and last lines of the raw string. Section 0 to 4 keeps
    // name through auto-enable and drops the handler, special kind and platform-key columns, which
    // this comparison leaves out.
    for (const QString& line :
         QString::fromLatin1(kExpected).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        expected << line.section(QLatin1Char('|'), 0, 4);
    EXPECT_EQ(built, expected);
}

TEST(MenuTable, SevenMenusLeftToRight) {
    auto bar = buildMenuBar();
    QStringList titles;
    for (int i = 0; i < bar->count(); ++i)
        titles << bar->item(i).text();
    // The blank-captioned menu, a single space, sits between Tactical and Help and still counts
    // among the seven.
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "Object", "View", "Tactical", " ", "Help"}));
    EXPECT_EQ(bar->item(5).count(), 0); // the blank menu holds nothing
}

TEST(MenuTable, NamesAreUniqueAndFoundAtAnyDepth) {
    auto bar = buildMenuBar();
    QSet<QString> names;
    int items = 0, separators = 0, submenus = 0;
    bar->forEach([&](MenuItem& item) {
        // Names are folded to lower case, so two names differing only in case would collapse into
        // one and lower the count.
        names.insert(item.name().toLower());
        if (item.parent() != bar.get()) ++items;
        if (item.isSeparator()) ++separators;
        if (item.parent() != bar.get() && item.hasChildren()) ++submenus;
    });
    // Traced from the table: there are 110 rows, of which 7 are top menus (parent is the bar),
    // leaving 103 items. 17 rows have caption "-", ObjectBringforward among them. 10 non-top items
    // have children: FileExportasJPEG, ViewBackground, both Mark menus, Insertformation and its
    // five formation sets.
    EXPECT_EQ(names.size(), 110);
    EXPECT_EQ(items, 103);
    EXPECT_EQ(separators, 17);
    EXPECT_EQ(submenus, 10);
    // find searches every depth, not only the top menus: BackgroundNone sits two levels under the
    // bar.
    EXPECT_EQ(bar->find(QStringLiteral("BackgroundNone"))->parent()->name(),
              QStringLiteral("ViewBackground"));
    const MenuItem* set443 = bar->find(QStringLiteral("Set443"));
    ASSERT_EQ(set443->count(), 2);
    EXPECT_EQ(set443->item(0).name(), QStringLiteral("Offensive433"));
    EXPECT_EQ(set443->item(1).name(), QStringLiteral("Defensive433"));
    // ObjectBringforward has caption "-" in the table and is reported as a separator despite its
    // command-like name.
    EXPECT_TRUE(bar->find(QStringLiteral("ObjectBringforward"))->isSeparator());
}

TEST(MenuTable, ShortcutsAsWrittenAndAsKeys) {
    auto bar = buildMenuBar();
    auto written = [&](const char* name) {
        return bar->find(QString::fromLatin1(name))->keyboardShortcut();
    };
    // The written shortcut keeps the table's text verbatim, so EditCut and ObjectDelete share
    // "Cmd+X" here; only the key sequences checked below tell them apart.
    EXPECT_EQ(written("EditCut"), QStringLiteral("Cmd+X"));
    EXPECT_EQ(written("ObjectDelete"), QStringLiteral("Cmd+X"));
    EXPECT_EQ(written("EditRedo"), QStringLiteral("Cmd+Option+Z"));
    EXPECT_EQ(written("ObjectUngroup"), QStringLiteral("Cmd+Option+G"));
    EXPECT_EQ(written("ObjectUnlock"), QStringLiteral("Cmd+Option+L"));
    // Preferences is a special item, yet it keeps a plain caption and an empty written shortcut.
    EXPECT_EQ(written("EditPreferences"), QString());
    EXPECT_EQ(bar->find(QStringLiteral("EditPreferences"))->text(), QStringLiteral("Preferences"));
    EXPECT_EQ(written("FileQuit2"), QStringLiteral("Cmd+Q"));

    struct Keys {
        const char* item;
        QKeySequence keys;
    } keys[] = {
        {"FileNew", QKeySequence(QStringLiteral("Ctrl+N"))},
        {"EditCut", QKeySequence(QStringLiteral("Ctrl+X"))},
        {"ObjectDelete", QKeySequence()}, // Delete and Backspace belong to the key handler
        {"EditRedo", QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}, // the desktop's Redo
        {"EditUndo", QKeySequence(QStringLiteral("Ctrl+Z"))},
        {"ObjectUngroup", QKeySequence(QStringLiteral("Ctrl+Alt+G"))},
        {"ObjectUnlock", QKeySequence(QStringLiteral("Ctrl+Shift+L"))},
        {"FileQuit2", QKeySequence(QStringLiteral("Ctrl+Q"))},
    };
    // Each written Cmd becomes Ctrl in the bound sequence. ObjectDelete ends with no sequence,
    // matching the "-" in its platform-keys column, and EditRedo gets Ctrl+Shift+Z, the value in
    // its column, in place of its written Cmd+Option+Z.
    for (const auto& k : keys)
        EXPECT_EQ(MenuBinder::keySequenceFor(*bar->find(QString::fromLatin1(k.item))), k.keys)
            << k.item;

    // No two items with one key sequence.
    QHash<QString, QString> owner;
    // PortableText gives one string per sequence, so a clash is reported with both item names;
    // items with an empty sequence are skipped.
    bar->forEach([&](MenuItem& item) {
        const QKeySequence seq = MenuBinder::keySequenceFor(item);
        if (seq.isEmpty()) return;
        const QString text = seq.toString(QKeySequence::PortableText);
        EXPECT_FALSE(owner.contains(text))
            << text.toStdString() << ": " << owner.value(text).toStdString() << " and "
            << item.name().toStdString();
        owner.insert(text, item.name());
    });
    // The table writes 18 shortcuts; ObjectDelete's yields no sequence, leaving 17 distinct ones,
    // so EditCut holds Ctrl+X alone.
    EXPECT_EQ(owner.size(), 17); // every item with a shortcut keeps one (Delete has none)
}

TEST(MenuTable, SpecialItemsAndNoCheckMarksAfterBuilding) {
    auto bar = buildMenuBar();
    // These kinds match the table's seventh column: Quit, Preferences and About.
    EXPECT_EQ(bar->find(QStringLiteral("FileQuit2"))->kind(), MenuItem::Kind::Quit);
    EXPECT_EQ(bar->find(QStringLiteral("EditPreferences"))->kind(), MenuItem::Kind::Preferences);
    EXPECT_EQ(bar->find(QStringLiteral("AppleAboutDrillyard"))->kind(), MenuItem::Kind::About);
    // About stays in the Help menu, where the table puts it.
    EXPECT_EQ(bar->find(QStringLiteral("AppleAboutDrillyard"))->parent()->name(),
              QStringLiteral("HelpMenu"));
    int checked = 0, special = 0;
    bar->forEach([&](MenuItem& item) {
        // A bool adds as 0 or 1, so checked counts checked items and special counts non-Plain
        // kinds, which must be exactly the three above.
        checked += item.checked();
        special += item.kind() != MenuItem::Kind::Plain;
    });
    EXPECT_EQ(checked, 0);
    EXPECT_EQ(special, 3);
}

TEST(MenuTable, TheMenuBarIsBuiltOnceAndSharedUntilReleased) {
    // instance builds the bar on first use and returns that same bar to later calls until release,
    // after which exists reports none.
    MenuBar& a = Menu::instance();
    EXPECT_EQ(&Menu::instance(), &a);
    Menu::release();
    EXPECT_FALSE(Menu::exists());
}
