// The built help text against the menu bar: every "Menu > Item" path it names leads to an
// item, and a key given in brackets after a path is the key that item has.
#include "app/MenuTable.h"
#include "assets/HelpText.h"
#include "platform/ui/MenuBinder.h"
#include "windows/HelpFile.h"

#include <gtest/gtest.h>

using namespace dy;

namespace help_menus_test {

// A caption as prose writes it: without the trailing "..." of a command that asks first.
QString spoken(const MenuItem& item) {
    QString caption = item.text();
    if (caption.endsWith(QLatin1String("..."))) caption.chop(3);
    return caption;
}

// The child of `menu` whose caption the text at `pos` starts with as a whole word (the
// longest, so "Select All" is not taken for "Select All Attackers"); null for none.
const MenuItem* childAt(const MenuItem& menu, const QString& text, qsizetype pos) {
    const MenuItem* best = nullptr;
    for (int i = 0; i < menu.count(); ++i) {
        const MenuItem& c = menu.item(i);
        const QString caption = spoken(c);
        if (c.isSeparator() || caption.trimmed().isEmpty() || !text.mid(pos).startsWith(caption))
            continue;
        const qsizetype end = pos + caption.size();
        if (end < text.size() && text[end].isLetterOrNumber()) continue;
        if (!best || caption.size() > spoken(*best).size()) best = &c;
    }
    return best;
}

// Checks the path whose top menu caption starts at `pos`.
void checkPath(const MenuItem& top, const QString& text, qsizetype pos) {
    const MenuItem* menu = &top;
    pos += spoken(top).size();
    while (text.mid(pos).startsWith(QLatin1String(" > "))) {
        pos += 3;
        const MenuItem* item = childAt(*menu, text, pos);
        if (!item) {
            ADD_FAILURE() << "no item of " << spoken(*menu).toStdString() << " at \""
                          << text.mid(pos, 40).toStdString() << "\"";
            return;
        }
        menu = item;
        pos += spoken(*item).size();
    }
    const QString rest = text.mid(pos);
    if (rest.startsWith(QLatin1String(" (Ctrl"))) {
        const QString keys = rest.mid(2, rest.indexOf(QLatin1Char(')')) - 2);
        EXPECT_EQ(keys, MenuBinder::keySequenceFor(*menu).toString(QKeySequence::PortableText))
            << spoken(*menu).toStdString();
    }
}

} // namespace help_menus_test

using namespace help_menus_test;

TEST(HelpMenus, EveryPathTheHelpNamesLeadsToAnItemWithTheKeyItGives) {
    const auto bar = buildMenuBar();
    const HelpTopics help = parseHelpText(x_helpfile());
    ASSERT_FALSE(help.contents.isEmpty());
    int paths = 0;
    for (const QString& detail : help.contents) {
        for (int i = 0; i < bar->count(); ++i) {
            const MenuItem& top = bar->item(i);
            const QString opening = spoken(top) + QStringLiteral(" > ");
            if (spoken(top).trimmed().isEmpty()) continue;
            for (qsizetype at = detail.indexOf(opening); at >= 0;
                 at = detail.indexOf(opening, at + 1)) {
                checkPath(top, detail, at);
                ++paths;
            }
        }
    }
    EXPECT_GT(paths, 10); // the scan found the paths the help is written with
}
