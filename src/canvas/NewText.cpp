/*
 * Builds the style for a new text box from the preferred font plus the caller's size and toggles,
 * measures a label's width in that style, and copies the style onto the box. Calling newTextStyle,
 * then newLabelWidth, then giveTextStyle measures and draws the label in one font.
 */
#include "canvas/NewText.h"

#include "platform/Graphics.h"
#include "shapes/PreferencesModule.h"
#include "shapes/boxes/TextLayout.h"
#include "shapes/shapeClass.h"

#include <QRegularExpression>
#include <algorithm>

namespace dy {

NewTextStyle newTextStyle(std::int32_t size, TextToggles toggles) {
    NewTextStyle s;
    s.font = PreferencesModule().prefFont;
    // A font name made only of whitespace also counts as unset.
    if (s.font.trimmed().isEmpty()) s.font = QStringLiteral("system");
    s.size = size;
    s.toggles = toggles;
    return s;
}

void measureIn(Graphics& g, const NewTextStyle& style) {
    g.setTextFont(style.font);
    g.setTextSize(style.size);
    g.setBold(style.toggles.bold);
    g.setItalic(style.toggles.italic);
    g.setUnderline(style.toggles.underline);
}

std::int32_t newLabelWidth(Graphics& g, const NewTextStyle& style, const QString& text,
                           std::int32_t margin) {
    measureIn(g, style);
    std::int64_t widest = 0;
    // CRLF pairs become one LF first, so "a\r\nb" splits into two lines rather than three with an
    // empty one between.
    const QStringList lines = QString(text)
                                  .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                  .split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (const QString& line : lines)
        widest = std::max<std::int64_t>(widest, g.stringWidth(line));
    const QFont font = makeFont(style.font, style.size, style.toggles.bold, style.toggles.italic,
                                style.toggles.underline);
    // Holding the sum between 1 and INT32_MAX / 2 keeps the width handed on positive and stops a
    // huge line width plus margin from overflowing.
    const std::int64_t measured = std::clamp<std::int64_t>(widest + margin, 1, INT32_MAX / 2);
    return unbrokenWidth(text, font, std::int32_t(measured));
}

void giveTextStyle(shapeClass& box, const NewTextStyle& style) {
    box.textfont = style.font;
    box.font = style.font;
    box.fontsize = style.size;
    box.bold = style.toggles.bold;
    box.italic = style.toggles.italic;
    box.underline = style.toggles.underline;
}

} // namespace dy
