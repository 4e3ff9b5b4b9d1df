#pragma once
// Line breaking for text boxes: for a given width and font, where each line of a text
// begins. Carriage returns (and line feeds) end a paragraph; a line keeps its trailing
// spaces and its paragraph end, as the text's own characters.
#include <QFont>
#include <QList>
#include <QString>

namespace dy {

struct TextLineSpan {
    int start = 0;  // index of the line's first character (0-based)
    int length = 0; // characters up to the next line's start
};

// Breaks a text into lines no wider than width (at word boundaries, or inside a word that
// does not fit), as far as it is asked to: the lines already broken are those a whole
// layout gives. A width of 0 or less breaks at paragraph ends only. When done, always at
// least one line, empty for an empty text.
class TextLineBreaker {
public:
    TextLineBreaker(const QString& text, int width, const QFont& font);

    // Breaks lines until at least count exist or the text is done.
    void breakLines(qsizetype count);
    bool done() const { return done_; }
    const QList<TextLineSpan>& lines() const { return lines_; }
    // The characters the lines broken so far hold.
    qsizetype charactersBroken() const { return next_; }

private:
    void finish();

    QString laid_; // the text with paragraph ends turned into forced breaks
    qsizetype textSize_ = 0;
    int width_ = 0;
    QFont font_;
    QList<TextLineSpan> lines_;
    int next_ = 0;                    // where the next line starts
    qsizetype charactersPerLine_ = 0; // worked out when a long text is first broken
    bool done_ = false;
};

// Every line of a text (a breaker run to the end).
QList<TextLineSpan> breakTextLines(const QString& text, int width, const QFont& font);

// The least width, not below `least`, at which a box breaks the text at its paragraph ends
// only: a slanted last glyph can reach past the advance the text measures, and the layout
// breaks a line whose ink passes the box's edge.
int unbrokenWidth(const QString& text, const QFont& font, int least);

// A line as it is measured and drawn: one trailing space removed, then one trailing
// carriage return.
QString trimmedTextLine(const QString& text, const TextLineSpan& span);

} // namespace dy
