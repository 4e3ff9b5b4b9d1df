// Text boxes: line positions, wrapping, the three alignments, the print road.
#include "figures_fixture.h"
#include "platform/Numbers.h"
#include "shapes/Boxes.h"
#include "shapes/boxes/TextLayout.h"

#include <QFontMetrics>

using namespace dy;
using namespace dy::test;

namespace figures_textbox_test {
const Color kText(200, 0, 0);

class TextBoxPaint : public FigurePaintTest {
protected:
    std::shared_ptr<textClass> box(const QString& text, int alignment, int wrap = 100) {
        auto t = make<textClass>(100, 50, 0, 0);
        t->text = text;
        t->textfont = QStringLiteral("Arial");
        t->fontsize = 12;
        t->alignment = alignment;
        t->wrapwidth = wrap;
        t->fillclr = kText;
        return t;
    }

    // What the box should show: each line drawn at its expected x, baselines one line
    // height apart from top + one line height.
    static QImage expected(const QStringList& lines, const std::function<int(int w)>& xOf, int top,
                           double size, QSize pic = QSize(400, 300)) {
        Picture p(pic.width(), pic.height());
        Graphics& g = p.graphics();
        g.setTextFont(QStringLiteral("Arial"));
        g.setTextSize(size);
        g.setForeColor(kText);
        for (int n = 0; n < lines.size(); ++n)
            g.drawString(lines[n], xOf(g.stringWidth(lines[n])), top + (n + 1) * g.textHeight());
        return p.image();
    }
};
} // namespace figures_textbox_test

using namespace figures_textbox_test;

TEST_F(TextBoxPaint, LinesTakeTheirAlignment) {
    // "alpha beta gamma" wraps after "beta " at 80 pixels in Arial 12.
    const QFont font = makeFont("Arial", 12);
    ASSERT_LT(QFontMetrics(font).horizontalAdvance("alpha beta"), 80);
    ASSERT_GT(QFontMetrics(font).horizontalAdvance("alpha beta gamma"), 80);
    const QStringList lines = {"alpha beta", "gamma"};
    struct Case {
        int alignment;
        std::function<int(int)> x;
    };
    const Case cases[] = {
        {1, [](int) { return 100; }},
        {0, [](int) { return 100; }},
        {2, [](int w) { return toInt32(100 + 40 - w / 2.0); }},
        {3, [](int w) { return 100 + 80 - w; }},
    };
    for (const auto& c : cases) {
        auto t = box("alpha beta gamma", c.alignment, 80);
        Picture pic(400, 300);
        t->draw(pic.graphics());
        EXPECT_TRUE((pic.image() == expected(lines, c.x, 50, 12))) << c.alignment;
        EXPECT_EQ(t->width, 80);
        EXPECT_EQ(t->height, 2 * pic.graphics().textHeight()) << c.alignment;
    }
    // One box keeps its layout while its alignment changes (first painted left-aligned).
    auto kept = box("alpha beta gamma", 1, 80);
    for (const auto& c : cases) {
        kept->alignment = c.alignment;
        Picture pic(400, 300);
        kept->draw(pic.graphics());
        EXPECT_TRUE((pic.image() == expected(lines, c.x, 50, 12))) << "kept " << c.alignment;
    }
}

TEST_F(TextBoxPaint, CentredLinePlacement) {
    // A line w pixels wide in a box at 100 of wrap width 100: centred from 150 - w/2,
    // right-aligned from 200 - w.
    auto centred = box("ab", 2);
    Picture a(400, 300);
    centred->draw(a.graphics());
    const int w = a.graphics().stringWidth("ab");
    EXPECT_TRUE((a.image() == expected(
                                  {"ab"}, [](int w) { return toInt32(150 - w / 2.0); }, 50, 12)));
    EXPECT_GT(w, 0);
}

TEST_F(TextBoxPaint, ParagraphEndsAndTrailingReturnsAreTrimmed) {
    auto t = box("one\rtwo \rthree", 3, 200);
    Picture pic(400, 300);
    t->draw(pic.graphics());
    EXPECT_TRUE((pic.image() ==
                 expected(
                     {"one", "two ", "three"}, [](int w) { return 100 + 200 - w; }, 50, 12)));
    EXPECT_EQ(t->height, 3 * pic.graphics().textHeight());
}

TEST_F(TextBoxPaint, GraphicsColourAfterThePaint) {
    for (int alignment : {1, 2, 3}) {
        auto t = box("x", alignment);
        Picture pic(300, 200);
        t->draw(pic.graphics());
        EXPECT_EQ(pic.graphics().foreColor(), alignment == 1 ? Color(0, 0, 0) : kText);
    }
}

TEST_F(TextBoxPaint, UnknownAlignmentPaintsNoTextButKeepsTheWidth) {
    auto t = box("alpha", 4, 120);
    t->height = 33;
    Picture pic(300, 200);
    t->draw(pic.graphics());
    EXPECT_EQ(inkArea(pic), QRect());
    EXPECT_EQ(t->width, 120);
    EXPECT_EQ(t->height, 33);
}

TEST_F(TextBoxPaint, EmptyFontIsSetUpWithoutLosingTheSize) {
    auto t = box("", 1);
    t->textfont.clear();
    t->fontsize = 20;
    Picture pic(300, 200);
    t->draw(pic.graphics());
    EXPECT_EQ(t->textfont, QString("system"));
    EXPECT_EQ(t->fontsize, 20);
    EXPECT_EQ(t->text, QString("Text"));

    auto unsized = box("kept", 1);
    unsized->textfont.clear();
    unsized->fontsize = 0;
    unsized->draw(pic.graphics());
    EXPECT_EQ(unsized->fontsize, 12);
    EXPECT_EQ(unsized->text, QString("kept"));
}

TEST_F(TextBoxPaint, PrintCopyBreaksWhereTheScreenBreaks) {
    // Factor 4: 48 pixel text, wrap width 320, lines as on screen.
    for (int alignment : {1, 2, 3}) {
        auto t = box("alpha beta gamma", alignment, 80);
        t->width = 80; // a print copy carries its screen width
        t->isprintobject = true;
        printAt(4);
        Picture page(1200, 500);
        t->draw(page.graphics());
        EXPECT_EQ(t->wrapwidth, 320);
        const QStringList lines = {"alpha beta", "gamma"};
        auto x = [alignment](int w) {
            if (alignment == 2) return toInt32(100 + 160 - w / 2.0);
            if (alignment == 3) return 100 + 320 - w;
            return 100;
        };
        EXPECT_TRUE((page.image() == expected(lines, x, 50, 48, QSize(1200, 500)))) << alignment;
        printState() = PrintState{};
    }
}

TEST_F(TextBoxPaint, ScreenPaintKeepsWidthWithWrapWidth) {
    auto t = box("a b c d e f g h i j k l m n o p", 1, 60);
    t->width = 10;
    Picture pic(300, 300);
    t->draw(pic.graphics());
    EXPECT_EQ(t->width, 60);
    EXPECT_GT(t->height, pic.graphics().textHeight());
    EXPECT_LE(inkArea(pic).right(), 100 + 60);
}

// Only the lines that can reach the surface are drawn: the picture is the one every line
// gives, with the box running off the top, off the bottom, or both, and with glyphs that
// reach above and below their line.
TEST_F(TextBoxPaint, LinesOffTheSurfaceChangeNoPixel) {
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("Ågyp%1 ÉÇjq ").arg(i);
    const QFont font = makeFont(QStringLiteral("Arial"), 12);
    QStringList lines;
    for (const TextLineSpan& span : breakTextLines(text, 70, font))
        lines << trimmedTextLine(text, span);
    ASSERT_GT(lines.size(), 20);
    for (int top : {-97, -30, -1, 0, 7, 41}) {
        auto t = box(text, 1, 70);
        t->top = top;
        Picture pic(200, 60);
        t->draw(pic.graphics());
        pic.graphics().flush();
        const QImage want = expected(lines, [](int) { return 100; }, top, 12, QSize(200, 60));
        EXPECT_TRUE(pic.image() == want) << "top " << top;
    }
}
