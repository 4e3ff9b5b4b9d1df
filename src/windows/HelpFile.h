#pragma once
// The help text file: "MAIN TOPIC: name", "SUBTOPIC: name" and "DETAIL: text" lines (prefixes
// in any letter case; the character after the colon is dropped), a detail's line breaks
// written as "|". Topics and details pair by order. Lines are separated by LF.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dy {

struct HelpTopics {
    QStringList topics;   // a subtopic's entry starts with three blanks
    QStringList contents; // details, line breaks as carriage returns
};

// Reads the text line by line; unrecognised lines are skipped.
HelpTopics parseHelpText(const QString& text);

// The file's bytes (UTF-8, no LF after the last line). Throws OutOfBoundsException when a
// topic has no detail.
QByteArray helpFileBytes(const QStringList& topics, const QStringList& contents);

} // namespace dy
