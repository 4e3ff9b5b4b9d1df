/*
 * Matches text against the mask language one token per character, building the normalised text as
 * it goes, and converts between QString positions and code points. Matching stops at the end of
 * the text, so only the first tokens of the mask are used: mask "##-##" accepts "12-" but not
 * "12-345", where the mask runs out. An empty text matches every mask.
 */
#include "controls/MaskMatcher.h"

#include <QList>
#include <optional>

namespace dy::mask {

// ASCII letters only; accented letters count as non-letters.
bool isAlpha(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
bool isNotAlpha(char32_t c) {
    return !isAlpha(c);
}
bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isNotDigit(char32_t c) {
    return !isDigit(c);
}
// Anything outside these eight characters passes, spaces and non-ASCII characters included.
bool isAlphaNum(char32_t c) {
    switch (c) {
    case U'"':
    case U'/':
    case U':':
    case U'<':
    case U'>':
    case U'?':
    case U'\\':
    case U'|':
        return false;
    default:
        return true;
    }
}
// Not the negation of isAlphaNum: "_" passes both "*" and "^*".
bool isNotAlphaNum(char32_t c) {
    return !isAlpha(c) && !isDigit(c);
}
bool isAscii(char32_t c) {
    return c < 128;
}
bool isControl(char32_t c) {
    return c <= 31 || c == 127;
}

// Goes through UCS-4, so a surrogate pair becomes one element.
std::u32string toChars(const QString& s) {
    std::u32string out;
    for (char32_t c : s.toUcs4())
        out.push_back(c);
    return out;
}

QString fromChars(const std::u32string& s) {
    return QString::fromUcs4(s.data(), qsizetype(s.size()));
}

// Clamped to the string. For "a", then a surrogate pair, then "b", the first 3 units hold 2
// characters.
int charsBefore(const QString& s, int units) {
    units = qBound(0, units, int(s.size()));
    return int(s.left(units).toUcs4().size());
}

int unitsOf(const QString& s, int chars) {
    int units = 0;
    for (int n = 0; n < chars && units < s.size(); ++n)
        units += (s.at(units).isHighSurrogate() && units + 1 < s.size()) ? 2 : 1;
    return units;
}

namespace {

// ASCII only, like the letter classes that use them.
char32_t lower(char32_t c) {
    return (c >= U'A' && c <= U'Z') ? c + 32 : c;
}
char32_t upper(char32_t c) {
    return (c >= U'a' && c <= U'z') ? c - 32 : c;
}

bool equalIgnoringCase(char32_t a, char32_t b) {
    if (a == b) return true;
    // Beyond an exact match, Qt's case-insensitive comparison decides, so non-ASCII letters also
    // compare without regard to case.
    const QString sa = QString::fromUcs4(&a, 1), sb = QString::fromUcs4(&b, 1);
    return sa.compare(sb, Qt::CaseInsensitive) == 0;
}

enum class Kind { Class, Escape, Nothing, Literal };

// For a class token, ch is its own mask letter, which the class then also accepts as typed text;
// "^" classes leave it 0.
struct Token {
    Kind kind = Kind::Literal;
    QString cls;     // "A", "^A", ... for class tokens
    char32_t ch = 0; // the escaped or literal character
};

// Reads the token at pos and advances pos.
Token readToken(const std::u32string& m, size_t& pos) {
    Token t;
    const char32_t c = m[pos++];
    if (c == U'\\') {
        // A trailing backslash escapes nothing; the text cannot match at that position.
        if (pos >= m.size()) {
            t.kind = Kind::Nothing;
            return t;
        }
        t.kind = Kind::Escape;
        t.ch = m[pos++];
        return t;
    }
    if (c == U'^') {
        // A trailing caret stands for itself.
        if (pos >= m.size()) {
            t.kind = Kind::Literal;
            t.ch = U'^';
            return t;
        }
        const char32_t n = m[pos++];
        if (n == U'A' || n == U'#' || n == U'*' || n == U'L' || n == U'l') {
            t.kind = Kind::Class;
            t.cls = QStringLiteral("^") + QChar(char16_t(n));
        } else {
            // A caret before any other character consumes both, and the position matches nothing.
            t.kind = Kind::Nothing;
        }
        return t;
    }
    if (c == U'A' || c == U'#' || c == U'*' || c == U'L' || c == U'l') {
        t.kind = Kind::Class;
        t.cls = QChar(char16_t(c));
        t.ch = c;
        return t;
    }
    t.kind = Kind::Literal;
    t.ch = c;
    return t;
}

// What a class token puts into the normalised text for c, or nothing when it refuses c.
std::optional<char32_t> classAccepts(const QString& cls, char32_t c) {
    if (cls == QLatin1String("A")) return isAlpha(c) ? std::optional(c) : std::nullopt;
    if (cls == QLatin1String("^A")) return isNotAlpha(c) ? std::optional(c) : std::nullopt;
    if (cls == QLatin1String("#")) return isDigit(c) ? std::optional(c) : std::nullopt;
    if (cls == QLatin1String("^#")) return isNotDigit(c) ? std::optional(c) : std::nullopt;
    if (cls == QLatin1String("*")) return isAlphaNum(c) ? std::optional(c) : std::nullopt;
    if (cls == QLatin1String("^*")) return isNotAlphaNum(c) ? std::optional(c) : std::nullopt;
    if (cls == QLatin1String("L")) return isAlpha(c) ? std::optional(upper(c)) : std::nullopt;
    if (cls == QLatin1String("^L")) return isNotAlpha(c) ? std::optional(c) : std::nullopt;
    if (cls == QLatin1String("l")) return isAlpha(c) ? std::optional(lower(c)) : std::nullopt;
    if (cls == QLatin1String("^l")) return isNotAlpha(c) ? std::optional(c) : std::nullopt;
    // An unknown class name accepts nothing.
    return std::nullopt;
}

} // namespace

bool matches(QString& text, const QString& mask) {
    const std::u32string t = toChars(text), m = toChars(mask);
    std::u32string result;
    size_t pos = 0;
    for (char32_t c : t) {
        // Rejected wherever they stand, whatever the mask says.
        if (c == U'*' || isControl(c)) return false;
        // The mask is out of tokens, so text longer than the mask fails.
        if (pos >= m.size()) return false;
        const Token tok = readToken(m, pos);
        switch (tok.kind) {
        case Kind::Nothing:
            return false;
        case Kind::Escape:
            if (!equalIgnoringCase(c, tok.ch)) return false;
            // The typed character's case is kept, not the mask's.
            result.push_back(c);
            break;
        case Kind::Class:
            if (auto out = classAccepts(tok.cls, c)) {
                result.push_back(*out);
            } else if (tok.ch == c) { // "#" accepts itself
                result.push_back(c);
            } else {
                return false;
            }
            break;
        case Kind::Literal:
            // A "." in the mask takes any character.
            if (tok.ch != c && tok.ch != U'.') return false;
            result.push_back(c);
            break;
        }
    }
    // Assigned only here, so every failing path leaves text untouched.
    text = fromChars(result);
    return true;
}

} // namespace dy::mask
