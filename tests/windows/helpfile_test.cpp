// The help text file: reading it into topics and details, writing it back.
#include "platform/Failures.h"
#include "windows/HelpFile.h"

#include <gtest/gtest.h>

using namespace dy;

namespace helpfile_test {

// One input text with the topics and details expected from it.
struct ReadCase {
    const char* text;
    QStringList topics;
    QStringList contents;
};

} // namespace helpfile_test

using namespace helpfile_test;

TEST(HelpFile, ReadsTopicsAndDetails) {
    // The cases show these rules. A prefix is matched in any letter case, and a SUBTOPIC gains
    // three leading spaces. A '|' in a detail becomes '\r', and a "\r" left by CRLF stays in the
    // text. Topics and details are collected independently, so their counts can differ, and
    // unknown lines are dropped. A fixed twelve-character prefix is cut, so "MAIN TOPIC:Abc" loses
    // the 'A' and gives "bc".
    const ReadCase cases[] = {
        {"MAIN TOPIC: Intro\nDETAIL: a|b\nSUBTOPIC: Sub\nDETAIL: c\n",
         {"Intro", "   Sub"},
         {"a\rb", "c"}},
        {"main topic: Low\ndetail: x", {"Low"}, {"x"}},
        {"MAIN TOPIC:Abc\nDETAIL: d", {"bc"}, {"d"}},
        {"MAIN TOPIC: \nMAIN TOPIC:", {"", ""}, {}},
        {"MAIN TOPIC: One\r\nDETAIL: two\r\n", {"One\r"}, {"two\r"}},
        {"DETAIL: |a||", {}, {"\ra\r\r"}},
        {"", {}, {}},
        {"nothing here\n\nTOPIC: no", {}, {}},
        {"MAIN TOPIC: A\nMAIN TOPIC: B\nDETAIL: only one", {"A", "B"}, {"only one"}},
    };
    // Each case's text is attached to a failure so the failing input is shown.
    for (const ReadCase& c : cases) {
        const HelpTopics h = parseHelpText(QString::fromUtf8(c.text));
        EXPECT_EQ(h.topics, c.topics) << c.text;
        EXPECT_EQ(h.contents, c.contents) << c.text;
    }
}

// Writing reverses the rules. Three leading spaces turn into a SUBTOPIC line with the spaces
// trimmed on both sides ("   Sub  " → "Sub"), '\r' becomes '|', text is UTF-8 encoded, and no line
// feed follows the last DETAIL.
TEST(HelpFile, WritesExactBytesWithoutFinalLineFeed) {
    EXPECT_EQ(helpFileBytes({"Intro", "   Sub  ", "é"}, {"a\rb", "c", ""}),
              QByteArray("MAIN TOPIC: Intro\nDETAIL: a|b\nSUBTOPIC: Sub\nDETAIL: c\n"
                         "MAIN TOPIC: \xC3\xA9\nDETAIL: "));
    EXPECT_EQ(helpFileBytes({}, {}), QByteArray());
    // Details beyond the last topic are not written.
    EXPECT_EQ(helpFileBytes({"T"}, {"d", "extra"}), QByteArray("MAIN TOPIC: T\nDETAIL: d"));
    // Fewer details than topics makes the writer throw rather than write a partial file.
    EXPECT_THROW(helpFileBytes({"T", "U"}, {"d"}), OutOfBoundsException);
}

TEST(HelpFile, WrittenFileReadsBack) {
    const QStringList topics{"First", "   Second", "Third"};
    const QStringList contents{"one\rtwo", "", "three"};
    // A round trip through bytes and back must give the same lists, subtopic spaces and '\r'
    // included.
    const HelpTopics h = parseHelpText(QString::fromUtf8(helpFileBytes(topics, contents)));
    EXPECT_EQ(h.topics, topics);
    EXPECT_EQ(h.contents, contents);
}
