// What the window switcher picked, replayed: the events the program got from each real window
// manager as a coach switched windows (recorded by tests/recorder, under
// tests/recordings/switches), fed to the switch watch in their order. Custom Font Size ("small")
// had the keys; the watch must read the switcher's pick of the drawing ("main") as one, and
// nothing else: not an Alt+Tab undone, a Tab round, the window manager's own keys, a menu's
// grab, a switch that ended in another program, nor a window passed over on the way.
#include "platform/SwitchWatch.h"
#include "support/SwitchRecording.h"

#include <QFile>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace switch_replay_test {

constexpr const char* kWindowManagers[] = {"openbox", "xfwm4", "metacity", "mutter", "kwin"};

// Each act and the window its switcher picks ("": none).
const struct Act {
    const char* name;
    const char* picks;
} kActs[] = {
    {"alt-tab", "main"},
    {"alt-tab-held", "main"},
    {"alt-tab-after-visit", "main"},
    {"alt-tab-held-after-visit", "main"},
    {"alt-tab-late", "main"},
    {"tabs-past-other", "main"},
    {"tab-onto-other", ""},
    {"escape-desktop-shown", ""},
    {"escape-other-desktop", ""},
    {"tab-round", ""},
    {"show-desktop-key", ""},
    {"desktop-keys", ""},
    {"menu-alt-tab", ""},
    {"trip", ""},
};

// Where a window manager's switcher goes elsewhere than the act says, as the X focus showed
// when it was recorded: xfwm4 and mutter leave the keys where Tab took them when Escape undoes
// a switch; two Tabs go round to Custom Font Size under openbox alone (the others count it with
// the main window as one program, or list the main window twice); xfwm4's first Tab goes to the
// main window before another program visited, its second to that program.
const struct {
    const char* windowManager;
    const char* act;
    const char* picks;
} kOwnWays[] = {
    {"xfwm4", "escape-desktop-shown", "main"},
    {"xfwm4", "escape-other-desktop", "main"},
    {"mutter", "escape-desktop-shown", "main"},
    {"mutter", "escape-other-desktop", "main"},
    {"xfwm4", "tab-round", "main"},
    {"metacity", "tab-round", "main"},
    {"mutter", "tab-round", "main"},
    {"kwin", "tab-round", "main"},
    {"xfwm4", "tab-onto-other", "main"},
    {"xfwm4", "tabs-past-other", ""},
    {"xfwm4", "trip", "main"},
    // Alt closes openbox's menu at once, and its switcher then goes from the drawing to
    // Custom Font Size; elsewhere it goes nowhere, or Alt+Tab reaches the menu.
    {"openbox", "menu-alt-tab", "small"},
};

const char* picked(const std::string& windowManager, const Act& act) {
    for (const auto& way : kOwnWays)
        if (windowManager == way.windowManager && std::string(act.name) == way.act)
            return way.picks;
    return act.picks;
}

struct Recorded {
    std::string windowManager;
    Act act;
};
void PrintTo(const Recorded& row, std::ostream* out) {
    *out << row.windowManager << ": " << row.act.name;
}

std::vector<Recorded> recordings() {
    std::vector<Recorded> all;
    for (const char* wm : kWindowManagers)
        for (const Act& act : kActs)
            all.push_back({wm, act});
    return all;
}

class SwitchReplay : public ::testing::TestWithParam<Recorded> {};

TEST_P(SwitchReplay, ReadsTheSwitchersPickAndNothingElse) {
    const Recorded& row = GetParam();
    QFile file(QStringLiteral(DRILLYARD_TEST_RECORDINGS "/switches/%1-%2.txt")
                   .arg(QString::fromStdString(row.windowManager), QLatin1String(row.act.name)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const auto events = readSwitchEvents(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(events) << "the recording reads";
    SwitchWatch watch;
    QStringList picks;
    int activations = 0;
    for (const RecordedEvent& recorded : *events) {
        if (recorded.event.kind == SwitchEvent::Kind::Activated) ++activations;
        if (watch.feed(recorded.event).pick) picks.append(recorded.window);
    }
    const QString expected = QString::fromLatin1(picked(row.windowManager, row.act));
    EXPECT_EQ(picks, expected.isEmpty() ? QStringList() : QStringList{expected})
        << "activations: " << activations;
    // Whatever armed it ended by the end of the act: nothing waits for a later use.
    EXPECT_EQ(watch.state(), SwitchWatch::State::Idle);
}

INSTANTIATE_TEST_SUITE_P(Recorded, SwitchReplay, ::testing::ValuesIn(recordings()),
                         [](const ::testing::TestParamInfo<Recorded>& info) {
                             std::string name =
                                 info.param.windowManager + "_" + info.param.act.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// The table of states that docs/architecture.md gives is the one in the code.
TEST(SwitchWatchTable, IsTheSameInTheCodeAndTheDocs) {
    const auto tableIn = [](const QString& path, const QString& prefix) {
        QFile file(QStringLiteral(DRILLYARD_TEST_RECORDINGS "/../../") + path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QStringList rows;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString row = line.trimmed();
            if (row.startsWith(prefix)) rows.append(row.mid(prefix.size()).trimmed());
        }
        const qsizetype first = rows.indexOf(QStringLiteral("| state | event | next | says |"));
        QStringList table;
        for (qsizetype i = first; first >= 0 && i < rows.size() && rows[i].startsWith('|'); ++i)
            table.append(rows[i]);
        return table;
    };
    const QStringList code =
        tableIn(QStringLiteral("src/platform/SwitchWatch.h"), QStringLiteral("//"));
    EXPECT_GT(code.size(), 2);
    EXPECT_EQ(code, tableIn(QStringLiteral("docs/architecture.md"), QString()));
}

} // namespace switch_replay_test
