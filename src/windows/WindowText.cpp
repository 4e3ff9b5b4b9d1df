/*
 * Converts line ends both ways: every LF becomes CR for the program, and CRLF first, then a lone
 * CR, becomes LF for display.
 */
#include "windows/WindowText.h"

namespace dy {

QString fromTextArea(const QString& shown) {
    QString t = shown;
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return t;
}

QString toTextArea(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace dy
