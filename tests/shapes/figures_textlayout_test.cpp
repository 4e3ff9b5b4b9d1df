// Line breaking of text boxes.
#include "platform/Graphics.h"
#include "shapes/boxes/TextLayout.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>
#include <gtest/gtest.h>

using namespace dy;

namespace figures_textlayout_test {
// Turns the spans from breakTextLines into the substrings they cover, so expectations can be
// written as text.
QStringList linesOf(const QString& text, int width, const QFont& font) {
    QStringList out;
    for (const TextLineSpan& span : breakTextLines(text, width, font))
        out << text.mid(span.start, span.length);
    return out;
}
} // namespace figures_textlayout_test

using namespace figures_textlayout_test;

TEST(TextLayout, BreaksAtWordsAndParagraphEnds) {
    const QFont font = makeFont("Arial", 12);
    const QFontMetrics fm(font);
    const int wide = fm.horizontalAdvance("alpha beta") + 2;
    // The width is the advance of "alpha beta" plus 2, so "gamma" cannot join the first line. The
    // space before it stays at the end of the first span.
    EXPECT_EQ(linesOf("alpha beta gamma", wide, font), (QStringList{"alpha beta ", "gamma"}));
    // "\r" ends a line and stays inside that line's span. A text ending in "\r" gets an empty last
    // line, and an empty text still gives one empty line.
    EXPECT_EQ(linesOf("alpha\rbeta", 500, font), (QStringList{"alpha\r", "beta"}));
    EXPECT_EQ(linesOf("alpha\r", 500, font), (QStringList{"alpha\r", ""}));
    EXPECT_EQ(linesOf("", 500, font), (QStringList{""}));
    // A width of 0 means no wrapping, so the whole text is one line.
    EXPECT_EQ(linesOf("alpha beta gamma", 0, font), (QStringList{"alpha beta gamma"}));
}

TEST(TextLayout, SplitsAWordWiderThanTheBox) {
    const QFont font = makeFont("Arial", 12);
    // Twenty-six letters at 12 point do not fit in 40 pixels, so the word must be split. Joining
    // the lines must give the text back, with nothing lost or repeated.
    const QStringList lines = linesOf("abcdefghijklmnopqrstuvwxyz", 40, font);
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QString()), QString("abcdefghijklmnopqrstuvwxyz"));
}

TEST(TextLayout, TrimsOneSpaceThenOneReturn) {
    struct Case {
        const char* line;
        const char* trimmed;
    };
    // A trailing space is checked first, then a trailing "\r". "ab \r" ends in a return, so only
    // the return goes and "ab " remains. "ab  " loses only one space, and "\n" is never trimmed.
    const Case cases[] = {{"ab ", "ab"},    {"ab  ", "ab "},  {"ab\r", "ab"},
                          {"ab \r", "ab "}, {"ab\n", "ab\n"}, {"ab", "ab"}};
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.line);
        EXPECT_EQ(trimmedTextLine(text, {0, int(text.size())}), QString::fromLatin1(c.trimmed))
            << c.line;
    }
}

TEST(TextLayoutLong, ALongTextBreaksWhereOneWholeLayoutBreaksIt) {
    // Long texts are laid out line by line from windows; the lines are those of one layout
    // of the whole text.
    const QFont font = makeFont(QStringLiteral("Arial"), 14);
    // Builds at least 30000 characters. Every 97th word is followed by 700 x's, wider than a line
    // at these widths, and every 53rd by a "\r"; both happen at i = 0.
    QString text;
    for (int i = 0; text.size() < 30000; ++i) {
        text += QStringLiteral("word%1 ").arg(i);
        if (i % 97 == 0) text += QString(700, QLatin1Char('x')); // words longer than a line
        if (i % 53 == 0) text += QLatin1Char('\r');
    }
    for (int width : {0, 37, 250}) {
        SCOPED_TRACE(width);
        QString laid = text;
        // The reference layout gets a LineSeparator for each "\r", so QTextLayout breaks where
        // breakTextLines does. Both are one character, so span offsets line up.
        for (QChar& ch : laid)
            if (ch == QLatin1Char('\r')) ch = QChar::LineSeparator;
        QTextLayout layout(laid, font);
        QTextOption option;
        option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                     : QTextOption::NoWrap);
        layout.setTextOption(option);
        QList<TextLineSpan> whole;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // With NoWrap at width 0, a line width of 1e9 leaves room for any line.
            line.setLineWidth(width > 0 ? width : 1e9);
            whole.append({line.textStart(), line.textLength()});
        }
        layout.endLayout();
        // The windowed result must match the single layout in line count, then in each start and
        // length.
        const QList<TextLineSpan> windowed = breakTextLines(text, width, font);
        ASSERT_EQ(windowed.size(), whole.size());
        for (qsizetype i = 0; i < whole.size(); ++i) {
            ASSERT_EQ(windowed[i].start, whole[i].start) << i;
            ASSERT_EQ(windowed[i].length, whole[i].length) << i;
        }
    }
}

TEST(TextLayoutLong, BreakingAsFarAsAskedGivesTheFirstLinesOfTheWhole) {
    // A long text broken a few lines at a time (as painting asks for them) gives the lines
    // of one break of the whole text, and is done only at its end.
    QString text;
    // At least 40000 characters, with 300 w's after every 41st word and a "\r" after every 29th,
    // starting at i = 0.
    for (int i = 0; text.size() < 40000; ++i) {
        text += QStringLiteral("drill%1 ").arg(i);
        if (i % 41 == 0) text += QString(300, QLatin1Char('w'));
        if (i % 29 == 0) text += QLatin1Char('\r');
    }
    // Cases run from no wrapping at 12 point up to width 500 at size 1000, where few characters
    // fit a line.
    struct Case {
        int width;
        double size;
    } cases[] = {{0, 12}, {180, 14}, {500, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const QFont font = makeFont(QStringLiteral("Arial"), c.size);
        const QList<TextLineSpan> whole = breakTextLines(text, c.width, font);
        TextLineBreaker breaker(text, c.width, font);
        // The asks grow from 1 to 41. Each call must leave at least the asked count, capped at the
        // whole count, and the breaker must not report done while lines are left.
        for (qsizetype asked : {1, 3, 40, 41}) {
            breaker.breakLines(asked);
            ASSERT_GE(breaker.lines().size(), std::min(asked, whole.size()));
            ASSERT_FALSE(breaker.done());
        }
        for (qsizetype i = 0; i < breaker.lines().size(); ++i) {
            ASSERT_EQ(breaker.lines()[i].start, whole[i].start) << i;
            ASSERT_EQ(breaker.lines()[i].length, whole[i].length) << i;
        }
        // charactersBroken is how far breaking has got: the end of the last line produced so far.
        EXPECT_EQ(breaker.charactersBroken(),
                  breaker.lines().last().start + breaker.lines().last().length);
        // Asking for more lines than the whole break has finishes the text. The line count then
        // equals the whole break's.
        breaker.breakLines(whole.size() + 5);
        EXPECT_TRUE(breaker.done());
        EXPECT_EQ(breaker.lines().size(), whole.size());
    }
}
