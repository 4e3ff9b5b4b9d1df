#include "shapes/boxes/TextLayout.h"

#include <QTextLayout>
#include <QTextOption>

namespace dy {

QList<TextLineSpan> breakTextLines(const QString& text, int width, const QFont& font) {
    // Paragraph ends become forced breaks; the text keeps its length, so positions in the
    // layout are positions in the text.
    QString laid = text;
    for (QChar& ch : laid)
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) ch = QChar::LineSeparator;

    QTextLayout layout(laid, font);
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    QList<TextLineSpan> lines;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width > 0 ? width : 1e9);
        lines.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    if (lines.isEmpty()) lines.append({0, 0});
    // A text that ends with a paragraph end has an empty last line after it.
    const TextLineSpan& last = lines.last();
    if (last.length > 0 && last.start + last.length == text.size() &&
        laid.at(text.size() - 1) == QChar::LineSeparator)
        lines.append({int(text.size()), 0});
    return lines;
}

QString trimmedTextLine(const QString& text, const TextLineSpan& span) {
    QString line = text.mid(span.start, span.length);
    if (line.endsWith(QLatin1Char(' '))) line.chop(1);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return line;
}

} // namespace dy
