// Text boxes: wrapped text, left-aligned, centred or right-aligned, on screen and in print.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/Boxes.h"
#include "shapes/boxes/TextBoxEdit.h"
#include "shapes/boxes/TextLayout.h"
#include "shapes/figures/FigurePaint.h"

namespace dy {

namespace {
constexpr int kAlignCentre = 2;
constexpr int kAlignRight = 3;
} // namespace

void textClass::Event_paint(Graphics& g) {
    if (textfont.isEmpty()) {
        // A box that was never set up; a size it already carries stays.
        if (text.isEmpty()) text = QStringLiteral("Text");
        textfont = QStringLiteral("system");
        if (fontsize <= 0) fontsize = 12;
    }
    const PaintRoad road = paintRoadFor(*this);
    g.setTextFont(textfont);
    if (road.print) {
        g.setTextSize(fontsize * road.multX);
        wrapwidth = toInt32(width * road.multX);
    } else {
        g.setTextSize(fontsize);
        width = wrapwidth;
    }
    g.setBold(bold);
    g.setItalic(italic);
    g.setUnderline(underline);
    if (alignment > kAlignRight) return;

    // Lines break where they break on the screen (unscaled width and size), on both roads.
    const QList<TextLineSpan> lines =
        breakTextLines(text, width, makeFont(textfont, fontsize, bold, italic, underline));
    const int lineHeight = g.textHeight();
    height = toInt32(double(lines.size()) * lineHeight);
    const int boxWidth = wrapwidth;
    g.setForeColor(fillclr);
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = trimmedTextLine(text, lines[n]);
        const int w = g.stringWidth(line);
        int x = left;
        if (alignment == kAlignCentre)
            x = toInt32(left + boxWidth / 2.0 - w / 2.0);
        else if (alignment == kAlignRight)
            x = toInt32(double(left) + boxWidth - w);
        g.drawString(line, x, toInt32(top + double(n + 1) * lineHeight), 0);
    }
    if (alignment < kAlignCentre) g.setForeColor(Color(0, 0, 0));
}

void textClass::Event_doubleClick() {
    editTextBox(*this);
}

} // namespace dy
