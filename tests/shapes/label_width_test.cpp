// A new label's width keeps its text on the lines it holds, in every font the machine offers
// at the sizes and styles the text panel gives, on screen and on a print copy.
#include "canvas/NewText.h"
#include "figures_fixture.h"
#include "shapes/Boxes.h"
#include "support/PaintedLines.h"

#include <QFontDatabase>

using namespace dy;
using namespace dy::test;

namespace label_width_test {

class LabelWidth : public FigurePaintTest {
protected:
    // The lines a label of the style, sized as new labels are, paints.
    static int labelLines(const NewTextStyle& style, const QString& text, bool print) {
        Picture measure(8, 8);
        textClass label;
        label.init();
        label.text = text;
        giveTextStyle(label, style);
        label.width = newLabelWidth(measure.graphics(), style, text, 2);
        label.wrapwidth = label.width;
        return paintedLines(label, print);
    }
};

const struct {
    const char* name;
    TextToggles toggles;
} kStyles[] = {{"regular", {false, false, false}},
               {"bold", {true, false, false}},
               {"italic", {false, true, false}},
               {"bold italic underline", {true, true, true}}};

} // namespace label_width_test

using namespace label_width_test;

// Every font the font list offers, every size from 12 to 48, regular, bold, italic and
// bold italic: a name stays on one line on screen; at the sizes the size popup offers a
// print copy keeps it there too, and a dropped text of two lines keeps two.
TEST_F(LabelWidth, EveryFontSizeAndStyleKeepsItsLines) {
    const QString name = QStringLiteral("Otto Brandvik");
    const QString twoLines = QStringLiteral("Wolf\nJasper Quillon");
    const QList<int> popupSizes = {12, 14, 18, 24, 36, 48};
    const QStringList families = QFontDatabase::families() << QStringLiteral("system");
    int wrapped = 0;
    auto expectLines = [&](const NewTextStyle& s, const char* styleName, const QString& text,
                           int lines, bool print) {
        if (labelLines(s, text, print) == lines) return;
        if (++wrapped <= 20) // enough to tell
            ADD_FAILURE() << s.font.toStdString() << " " << s.size << " " << styleName
                          << (print ? " print: " : " screen: ") << text.toStdString();
    };
    for (const QString& family : families)
        for (int size = 12; size <= 48; ++size)
            for (const auto& style : kStyles) {
                const NewTextStyle s{family, size, style.toggles};
                expectLines(s, style.name, name, 1, false);
                if (!popupSizes.contains(size)) continue;
                expectLines(s, style.name, name, 1, true);
                expectLines(s, style.name, twoLines, 2, false);
            }
    EXPECT_EQ(wrapped, 0);
}

TEST_F(LabelWidth, UprightLabelsKeepTheirMeasuredWidth) {
    // Text measured upright has the width it always had: its advance plus the margin.
    for (const char* family : {"Liberation Sans", "DejaVu Sans", "system"}) {
        SCOPED_TRACE(family);
        const NewTextStyle s{QString::fromLatin1(family), 24, {}};
        Picture pic(8, 8);
        Graphics& g = pic.graphics();
        measureIn(g, s);
        const int advance = g.stringWidth(QStringLiteral("Otto Brandvik"));
        EXPECT_EQ(newLabelWidth(g, s, QStringLiteral("Otto Brandvik"), 2), advance + 2);
        EXPECT_EQ(newLabelWidth(g, s, QStringLiteral("Otto Brandvik"), 4), advance + 4);
        EXPECT_EQ(newLabelWidth(g, s, QString(), 2), 2);
    }
    // Slanted, the last glyph's ink reaches past its advance: the label is wider.
    const NewTextStyle italic{QStringLiteral("system"), 24, {false, true, false}};
    Picture pic(8, 8);
    measureIn(pic.graphics(), italic);
    EXPECT_GT(newLabelWidth(pic.graphics(), italic, QStringLiteral("Otto Brandvik"), 2),
              pic.graphics().stringWidth(QStringLiteral("Otto Brandvik")) + 2);
}
