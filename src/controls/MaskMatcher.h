#pragma once
// The mask language of the masked text field: one token per text character.
//   "A" letter, "^A" non-letter, "#" digit or "#", "^#" non-digit,
//   "*" file-name-safe character, "^*" neither letter nor digit,
//   "L" letter (upper-cased), "l" letter (lower-cased), "^L"/"^l" non-letter,
//   "\x" the character x ignoring case, "." anything, any other character itself.
// An asterisk and control characters are never accepted as text characters.
#include <QString>

namespace dy::mask {

bool isAlpha(char32_t c); // A-Z, a-z only
bool isNotAlpha(char32_t c);
bool isDigit(char32_t c); // 0-9
bool isNotDigit(char32_t c);
bool isAlphaNum(char32_t c);    // file-name safe: all but " / : < > ? \ |
bool isNotAlphaNum(char32_t c); // neither letter nor digit
bool isAscii(char32_t c);
bool isControl(char32_t c); // codes 0-31 and 127

// Whether text matches mask. On success text becomes its normalised form (letters
// under "L" upper case, under "l" lower case); on failure it is left unchanged.
bool matches(QString& text, const QString& mask);

// Text as code points, and back; lengths and positions count characters.
std::u32string toChars(const QString& s);
QString fromChars(const std::u32string& s);
// The number of characters in the first `units` UTF-16 units of s, and the reverse.
int charsBefore(const QString& s, int units);
int unitsOf(const QString& s, int chars);

} // namespace dy::mask
