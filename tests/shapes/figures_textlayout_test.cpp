// Line breaking of text boxes.
#include "platform/Graphics.h"
#include "shapes/boxes/TextLayout.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace dy;

namespace {
QStringList linesOf(const QString& text, int width, const QFont& font) {
    QStringList out;
    for (const TextLineSpan& span : breakTextLines(text, width, font))
        out << text.mid(span.start, span.length);
    return out;
}
} // namespace

TEST(TextLayout, BreaksAtWordsAndParagraphEnds) {
    const QFont font = makeFont("Arial", 12);
    const QFontMetrics fm(font);
    const int wide = fm.horizontalAdvance("alpha beta") + 2;
    EXPECT_EQ(linesOf("alpha beta gamma", wide, font), (QStringList{"alpha beta ", "gamma"}));
    EXPECT_EQ(linesOf("alpha\rbeta", 500, font), (QStringList{"alpha\r", "beta"}));
    EXPECT_EQ(linesOf("alpha\r", 500, font), (QStringList{"alpha\r", ""}));
    EXPECT_EQ(linesOf("", 500, font), (QStringList{""}));
    EXPECT_EQ(linesOf("alpha beta gamma", 0, font), (QStringList{"alpha beta gamma"}));
}

TEST(TextLayout, SplitsAWordWiderThanTheBox) {
    const QFont font = makeFont("Arial", 12);
    const QStringList lines = linesOf("abcdefghijklmnopqrstuvwxyz", 40, font);
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QString()), QString("abcdefghijklmnopqrstuvwxyz"));
}

TEST(TextLayout, TrimsOneSpaceThenOneReturn) {
    struct Case {
        const char* line;
        const char* trimmed;
    };
    const Case cases[] = {{"ab ", "ab"},    {"ab  ", "ab "},  {"ab\r", "ab"},
                          {"ab \r", "ab "}, {"ab\n", "ab\n"}, {"ab", "ab"}};
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.line);
        EXPECT_EQ(trimmedTextLine(text, {0, int(text.size())}), QString::fromLatin1(c.trimmed))
            << c.line;
    }
}
