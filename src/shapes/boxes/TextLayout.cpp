#include "shapes/boxes/TextLayout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <limits>

namespace dy {

namespace {
// Texts up to this length are laid out whole; longer ones line by line from windows.
constexpr qsizetype kWholeLayoutLength = 16384;
constexpr int kWindow = 8192;
constexpr int kLeastWindow = 16;
} // namespace

TextLineBreaker::TextLineBreaker(const QString& text, int width, const QFont& font)
    : laid_(text), textSize_(text.size()), width_(width), font_(font) {
    // Paragraph ends become forced breaks; the text keeps its length, so positions in the
    // layout are positions in the text. A text without them is shared, not copied.
    laid_.replace(QLatin1Char('\r'), QChar::LineSeparator);
    laid_.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

void TextLineBreaker::breakLines(qsizetype count) {
    QTextOption option;
    option.setWrapMode(width_ > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::NoWrap);
    const double lineWidth = width_ > 0 ? width_ : 1e9;
    if (!done_ && laid_.size() <= kWholeLayoutLength) {
        QTextLayout layout(laid_, font_);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(lineWidth);
            lines_.append({line.textStart(), line.textLength()});
        }
        layout.endLayout();
        next_ = int(laid_.size());
        finish();
        return;
    }
    // A long text is laid out from windows of it: every line of a window's layout but the
    // last is kept (the last may reach past the window, where a word is cut), and the next
    // window starts at the first line not kept. One layout of the whole text would cost in
    // proportion to its length for every line inside a long word.
    const int n = int(laid_.size());
    // A window of about what the lines asked for can hold (a few lines need no more), from
    // about how many characters a line holds.
    if (charactersPerLine_ == 0) {
        charactersPerLine_ = 64;
        if (width_ > 0) {
            const double average = std::max(1.0, QFontMetricsF(font_).averageCharWidth());
            charactersPerLine_ = qsizetype(std::clamp(2 * width_ / average, 1.0, 64.0));
        }
    }
    auto windowFor = [&] {
        const qsizetype want =
            std::min<qsizetype>(count - lines_.size(), kWindow) * charactersPerLine_;
        return int(std::clamp<qsizetype>(want, kLeastWindow, kWindow));
    };
    int window = windowFor();
    while (!done_ && lines_.size() < count) {
        if (next_ >= n) {
            finish();
            break;
        }
        const int len = std::min(window, n - next_);
        const bool toTheEnd = next_ + len >= n;
        QTextLayout layout(laid_.mid(next_, len), font_);
        layout.setTextOption(option);
        QList<TextLineSpan> got;
        layout.beginLayout();
        // One line more than asked for shows that the last one asked for is whole.
        const qsizetype wanted = count - lines_.size();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(lineWidth);
            got.append({next_ + line.textStart(), line.textLength()});
            if (got.size() > wanted) break;
        }
        layout.endLayout();
        const bool windowEnded = got.size() <= wanted;
        if (windowEnded && !toTheEnd) got.removeLast();
        if (!windowEnded) got.removeLast(); // the extra line starts the next window
        if (got.isEmpty()) {
            window = window > n / 2 ? n : window * 2; // one line fills the window
            continue;
        }
        lines_.append(got);
        next_ = got.last().start + std::max(got.last().length, 1);
        window = windowFor();
        if (windowEnded && toTheEnd) finish();
    }
}

void TextLineBreaker::finish() {
    done_ = true;
    next_ = int(laid_.size());
    if (lines_.isEmpty()) lines_.append({0, 0});
    // A text that ends with a paragraph end has an empty last line after it.
    const TextLineSpan& last = lines_.last();
    if (last.length > 0 && last.start + last.length == textSize_ &&
        laid_.at(textSize_ - 1) == QChar::LineSeparator)
        lines_.append({int(textSize_), 0});
}

QList<TextLineSpan> breakTextLines(const QString& text, int width, const QFont& font) {
    TextLineBreaker breaker(text, width, font);
    breaker.breakLines(std::numeric_limits<qsizetype>::max());
    return breaker.lines();
}

int unbrokenWidth(const QString& text, const QFont& font, int least) {
    const qsizetype paragraphs = breakTextLines(text, 0, font).size();
    auto fits = [&](int width) { return breakTextLines(text, width, font).size() == paragraphs; };
    least = std::max(least, 1);
    if (fits(least)) return least;
    // Wider by doubling steps until it fits, then the least width that fits between.
    int lo = least, step = 1;
    while (!fits(lo + step)) {
        if (step > std::numeric_limits<int>::max() / 4 - lo) return lo + step; // a bound
        lo += step;
        step *= 2;
    }
    int hi = lo + step;
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        (fits(mid) ? hi : lo) = mid;
    }
    return hi;
}

QString trimmedTextLine(const QString& text, const TextLineSpan& span) {
    QString line = text.mid(span.start, span.length);
    if (line.endsWith(QLatin1Char(' '))) line.chop(1);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return line;
}

} // namespace dy
