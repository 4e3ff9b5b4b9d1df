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

// Breaks text into lines no wider than width (at word boundaries, or inside a word that
// does not fit). A width of 0 or less breaks at paragraph ends only. Always at least one
// line, empty for an empty text.
QList<TextLineSpan> breakTextLines(const QString& text, int width, const QFont& font);

// A line as it is measured and drawn: one trailing space removed, then one trailing
// carriage return.
QString trimmedTextLine(const QString& text, const TextLineSpan& span);

} // namespace dy
