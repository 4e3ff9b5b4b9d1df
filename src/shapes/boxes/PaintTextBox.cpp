// Text boxes: wrapped text, left-aligned, centred or right-aligned, on screen and in print.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/Boxes.h"
#include "shapes/boxes/TextBoxEdit.h"
#include "shapes/boxes/TextLayout.h"
#include "shapes/figures/FigurePaint.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace dy {

namespace {
constexpr int kAlignCentre = 2;
constexpr int kAlignRight = 3;

// A text box's lines as laid out for one text, box width and font (and the drawing font).
struct TextBoxLines : PaintCache {
    struct Line {
        QString text;
        int width = 0;
    };
    QString text;
    int breakWidth = 0;
    QFont breakFont;
    QFont drawFont;
    int lineHeight = 0;
    std::vector<Line> lines;
};

const TextBoxLines& textBoxLines(textClass& box, Graphics& g) {
    const QFont breakFont =
        makeFont(box.textfont, box.fontsize, box.bold, box.italic, box.underline);
    const QFont drawFont = g.currentFont();
    auto* cache = dynamic_cast<TextBoxLines*>(box.paintCache.get());
    if (cache && cache->text == box.text && cache->breakWidth == box.width &&
        cache->breakFont == breakFont && cache->drawFont == drawFont)
        return *cache;
    auto fresh = std::make_shared<TextBoxLines>();
    fresh->text = box.text;
    fresh->breakWidth = box.width;
    fresh->breakFont = breakFont;
    fresh->drawFont = drawFont;
    fresh->lineHeight = g.textHeight();
    const QList<TextLineSpan> spans = breakTextLines(box.text, box.width, breakFont);
    fresh->lines.reserve(std::size_t(spans.size()));
    for (const TextLineSpan& span : spans) {
        TextBoxLines::Line line;
        line.text = trimmedTextLine(box.text, span);
        line.width = g.stringWidth(line.text);
        fresh->lines.push_back(std::move(line));
    }
    cache = fresh.get();
    box.paintCache = std::move(fresh);
    return *cache;
}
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
    // The layout and each line's width are kept until the text, the box or the font change.
    const TextBoxLines& layout = textBoxLines(*this, g);
    const int lineHeight = layout.lineHeight;
    height = toInt32(double(layout.lines.size()) * lineHeight);
    const int boxWidth = wrapwidth;
    g.setForeColor(fillclr);
    // Only lines whose band reaches the surface are drawn.
    const std::int64_t firstVisible =
        std::max<std::int64_t>(0, (-std::int64_t(top)) / std::max(1, lineHeight) - 2);
    const std::int64_t lastVisible =
        std::min<std::int64_t>(qsizetype(layout.lines.size()) - 1,
                               (std::int64_t(g.height()) - top) / std::max(1, lineHeight) + 2);
    for (std::int64_t n = firstVisible; n <= lastVisible; ++n) {
        const TextBoxLines::Line& line = layout.lines[std::size_t(n)];
        int x = left;
        if (alignment == kAlignCentre)
            x = toInt32(left + boxWidth / 2.0 - line.width / 2.0);
        else if (alignment == kAlignRight)
            x = toInt32(double(left) + boxWidth - line.width);
        g.drawString(line.text, x, toInt32(top + double(n + 1) * lineHeight), 0);
    }
    if (alignment < kAlignCentre) g.setForeColor(Color(0, 0, 0));
}

void textClass::Event_doubleClick() {
    editTextBox(*this);
}

} // namespace dy
