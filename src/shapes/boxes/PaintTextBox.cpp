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

// a / b rounded down (b > 0).
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}

// A text box's lines as laid out for one text, box width and font (and the drawing font),
// broken as far as painting has needed them.
struct TextBoxLines : PaintCache {
    struct Line {
        QString text;
        int width = -1; // measured when an alignment first needs it
    };
    QString text;
    int breakWidth = 0;
    QFont breakFont;
    QFont drawFont;
    int lineHeight = 0;
    std::unique_ptr<TextLineBreaker> breaker;
    std::vector<Line> lines;

    // The number of lines of the whole text: exact once it is broken to the end, else
    // what the lines broken so far give for the rest of the text.
    double lineCount() const {
        if (breaker->done()) return double(lines.size());
        const double broken = double(std::max<qsizetype>(1, breaker->charactersBroken()));
        return double(lines.size()) * double(text.size()) / broken;
    }
};

// The box's lines, at least the first `needed` of them (all when the text has fewer).
TextBoxLines& textBoxLines(textClass& box, Graphics& g, std::int64_t needed) {
    const QFont breakFont =
        makeFont(box.textfont, box.fontsize, box.bold, box.italic, box.underline);
    const QFont drawFont = g.currentFont();
    auto* cache = dynamic_cast<TextBoxLines*>(box.paintCache.get());
    if (!cache || cache->text != box.text || cache->breakWidth != box.width ||
        cache->breakFont != breakFont || cache->drawFont != drawFont) {
        auto fresh = std::make_shared<TextBoxLines>();
        fresh->text = box.text;
        fresh->breakWidth = box.width;
        fresh->breakFont = breakFont;
        fresh->drawFont = drawFont;
        fresh->lineHeight = g.textHeight();
        fresh->breaker = std::make_unique<TextLineBreaker>(box.text, box.width, breakFont);
        cache = fresh.get();
        box.paintCache = std::move(fresh);
    }
    if (std::int64_t(cache->lines.size()) < needed && !cache->breaker->done()) {
        cache->breaker->breakLines(qsizetype(needed));
        const QList<TextLineSpan>& spans = cache->breaker->lines();
        for (qsizetype i = qsizetype(cache->lines.size()); i < spans.size(); ++i) {
            TextBoxLines::Line line;
            line.text = trimmedTextLine(box.text, spans[i]);
            cache->lines.push_back(std::move(line));
        }
    }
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
    // The layout and each line's width are kept until the text, the box or the font change;
    // a text is broken only as far as lines that reach the surface (its height counts the
    // rest from what was broken until the rest is needed).
    const int drawnLineHeight = std::max(1, g.textHeight());
    const std::int64_t lastReaching = (std::int64_t(g.height()) - top) / drawnLineHeight + 2;
    TextBoxLines& layout = textBoxLines(*this, g, std::max<std::int64_t>(1, lastReaching + 1));
    const int lineHeight = layout.lineHeight;
    height = toInt32(layout.lineCount() * lineHeight);
    const int boxWidth = wrapwidth;
    g.setForeColor(fillclr);
    // Only lines whose ink can reach the surface are drawn: line n has its baseline at
    // top + (n + 1) line heights, its ink within a line height above it and its descent
    // below; one line more on each side is kept for glyphs that reach further.
    const std::int64_t step = std::max(1, lineHeight);
    const std::int64_t firstVisible =
        std::max<std::int64_t>(0, floorDiv(-std::int64_t(top), step) - 2);
    const std::int64_t lastVisible = std::min<std::int64_t>(
        qsizetype(layout.lines.size()) - 1, floorDiv(std::int64_t(g.height()) - top, step) + 1);
    for (std::int64_t n = firstVisible; n <= lastVisible; ++n) {
        TextBoxLines::Line& line = layout.lines[std::size_t(n)];
        // Measured in the drawing font, which is part of the layout's key.
        if (alignment >= kAlignCentre && line.width < 0) line.width = g.stringWidth(line.text);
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
