#include "shapes/boxes/TextLayout.h"

#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace dy {

namespace {
// Texts up to this length are laid out whole; longer ones line by line from windows.
constexpr qsizetype kWholeLayoutLength = 16384;
constexpr int kWindow = 8192;
} // namespace

QList<TextLineSpan> breakTextLines(const QString& text, int width, const QFont& font) {
    // Paragraph ends become forced breaks; the text keeps its length, so positions in the
    // layout are positions in the text.
    QString laid = text;
    for (QChar& ch : laid)
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) ch = QChar::LineSeparator;

    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    QList<TextLineSpan> lines;
    if (laid.size() <= kWholeLayoutLength) {
        QTextLayout layout(laid, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width > 0 ? width : 1e9);
            lines.append({line.textStart(), line.textLength()});
        }
        layout.endLayout();
    } else {
        // A long text is laid out from windows of it: every line of a window's layout but
        // the last is kept (the last may reach past the window, where a word is cut), and
        // the next window starts at that last line. One layout of the whole text would cost
        // in proportion to its length for every line inside a long word.
        const int n = int(laid.size());
        int start = 0, window = kWindow;
        while (start < n) {
            const int len = std::min(window, n - start);
            const bool toTheEnd = start + len >= n;
            QTextLayout layout(laid.mid(start, len), font);
            layout.setTextOption(option);
            QList<TextLineSpan> got;
            layout.beginLayout();
            for (;;) {
                QTextLine line = layout.createLine();
                if (!line.isValid()) break;
                line.setLineWidth(width > 0 ? width : 1e9);
                got.append({start + line.textStart(), line.textLength()});
            }
            layout.endLayout();
            if (!toTheEnd) got.removeLast();
            if (got.isEmpty()) {
                window = window > n / 2 ? n : window * 2; // one line fills the window
                continue;
            }
            lines.append(got);
            start = got.last().start + std::max(got.last().length, 1);
            window = kWindow;
        }
    }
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
