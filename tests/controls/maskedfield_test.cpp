// The masked text field: the mask language as a table, then keys, pastes and focus.
#include "controls/MaskMatcher.h"
#include "controls/MaskedField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace dy;

namespace maskedfield_test {

// One row of the match table: a mask, the text tried against it, whether the match should succeed,
// and the text expected afterwards.
struct MatchCase {
    const char* mask;
    // Held as a QString so rows can carry non-ASCII letters and single control characters.
    QString text;
    bool ok;
    QString normalised; // expected text after a match
};

// Each row runs through mask::matches, which takes the text by reference and may rewrite it, for
// example "abC" under "L.l" becomes "Abc".
TEST(MaskMatcher, MatchesTable) {
    // Thirty-two star tokens, used after the loop to find the length limit: 32 characters pass and
    // 33 fail.
    const QString star32(32, QChar('*'));
    const MatchCase cases[] = {
        {"", "", true, ""},
        {"", "a", false, ""},
        {"###", "", true, ""},
        {"###", "123", true, "123"},
        {"###", "1234", false, ""},
        {"###", "12", true, "12"}, // a beginning of the mask is enough
        {"#", "#", true, "#"},
        {"#", "a", false, ""},
        {"^#", "a", true, "a"},
        {"^#", "1", false, ""},
        {"A", "z", true, "z"},
        {"A", QString::fromUtf8("é"), false, ""},
        {"^A", QString::fromUtf8("é"), true, QString::fromUtf8("é")},
        {"L.l", "abC", true, "Abc"},
        {"LLL", "ab", true, "AB"},
        {"^L", "1", true, "1"},
        {"^l", "a", false, ""},
        {"\\a", "A", true, "A"},
        {"\\a", "a", true, "a"},
        {"a", "A", false, ""},
        {"a", "a", true, "a"},
        {"a^xb", "a", true, "a"},
        {"a^xb", "ax", false, ""},
        {"ab^", "ab^", true, "ab^"},
        {"ab\\", "ab", true, "ab"},
        {"ab\\", "abc", false, ""},
        {"^*", "-", true, "-"},
        {"^*", "a", false, ""},
        {"...", "a*b", false, ""},
        {"\\*", "*", false, ""},
        {"*", "/", false, ""},
        {"*", ":", false, ""},
        {"*", "?", false, ""},
        {"*", " ", true, " "},
        {"*", "%", true, "%"},
        {"*", QString::fromUtf8("ü"), true, QString::fromUtf8("ü")},
        {"*", QString(QChar(9)), false, ""},   // control characters are never text
        {"*", QString(QChar(127)), false, ""}, // forward delete neither
    };
    for (const MatchCase& c : cases) {
        // A copy, so the row's own text stays available for the failure message and the comparison
        // below.
        QString t = c.text;
        const bool ok = mask::matches(t, QString::fromUtf8(c.mask));
        EXPECT_EQ(ok, c.ok) << "mask '" << c.mask << "' text '" << c.text.toStdString() << "'";
        // On a failed match the text must come back untouched, so the expected value falls back to
        // the row's input rather than its normalised column.
        EXPECT_EQ(t, ok ? c.normalised : c.text) << c.mask;
    }
    // With 33 characters against 32 tokens the match fails; chopping one gives an exact fill,
    // which passes, just as "123" fills "###".
    QString longText(33, QChar('x'));
    EXPECT_FALSE(mask::matches(longText, star32));
    longText.chop(1);
    EXPECT_TRUE(mask::matches(longText, star32));
}

// Every character in the quoted set is refused by isAlphaNum, while a hyphen counts as both
// alphanumeric and not alphanumeric, so the two predicates are not complements of each other.
TEST(MaskMatcher, CharacterClasses) {
    for (char c : QByteArray("\"/:<>?\\|"))
        EXPECT_FALSE(mask::isAlphaNum(char32_t(c))) << c;
    EXPECT_TRUE(mask::isAlphaNum(U'-'));
    EXPECT_TRUE(mask::isNotAlphaNum(U'-'));
    EXPECT_FALSE(mask::isNotAlphaNum(U'7'));
    EXPECT_TRUE(mask::isAscii(U'~'));
    EXPECT_FALSE(mask::isAscii(U'é'));
}

// A field with its events recorded.
struct Field {
    MaskedField f;
    QStringList events;
    // What the KeyDown handler returns; a test sets it to true to claim the key, and that answer
    // matters only for keys that bypass the masks.
    bool keyDownAnswer = false;
    Field() {
        // Each handler logs the event name with the key from its arguments, so tests can compare
        // the exact order of KeyDown, Rejected and Cut.
        f.bindEvent("KeyDown", [this](EventArgs& a) {
            events << "KeyDown:" + a.key;
            return keyDownAnswer;
        });
        f.bindEvent("Rejected", [this](EventArgs& a) {
            events << "Rejected:" + a.key;
            return false;
        });
        // Cut reports the first character dropped: "3" when "1234" is cut to "12", and "*" when
        // "ab*cd" is cut to "ab".
        f.bindEvent("Cut", [this](EventArgs& a) {
            events << "Cut:" + a.key;
            return false;
        });
        f.bindEvent("LostFocus", [this](EventArgs&) {
            events << "LostFocus";
            return false;
        });
    }
    // Key code 0 with text stands for a typed character, while named keys such as Backspace are
    // sent with empty text.
    void key(int qtKey, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&f, &press);
    }
    void type(const QString& s) {
        for (QChar c : s)
            key(0, QString(c));
    }
};

// Fills "###" and then tries a fourth digit in the middle: the key is logged and then rejected,
// and the text and caret are left unchanged.
TEST(MaskedField, DigitsAcceptedUntilTheMaskIsFull) {
    Field t;
    t.f.setMask("###");
    t.type("123");
    EXPECT_EQ(t.f.text(), "123");
    t.events.clear();
    t.f.setSelStart(1);
    t.type("4");
    EXPECT_EQ(t.f.text(), "123");
    EXPECT_EQ(t.f.selStart(), 1);
    EXPECT_EQ(t.f.selLength(), 0);
    EXPECT_EQ(t.events, QStringList({"KeyDown:4", "Rejected:4"}));
}

TEST(MaskedField, EveryAcceptedKeyRecasesTheWholeText) {
    Field t;
    // After each accepted key the whole text is matched again, so typing "a", "b" and "C" under
    // "L.l" gives "A", then "Ab", then "Abc".
    t.f.setMask("L.l");
    t.type("a");
    EXPECT_EQ(t.f.text(), "A");
    t.type("b");
    EXPECT_EQ(t.f.text(), "Ab");
    t.type("C");
    EXPECT_EQ(t.f.text(), "Abc");

    Field u;
    u.f.setMask("LLL");
    // Under "LLL" a setText keeps "ab" in lower case; only the typed "c" sets off the re-casing,
    // which then raises all three letters.
    u.f.setText("ab"); // a change is cut back, never re-cased
    EXPECT_EQ(u.f.text(), "ab");
    u.f.setSelStart(2);
    u.type("c");
    EXPECT_EQ(u.f.text(), "ABC");
    EXPECT_EQ(u.f.selStart(), 3);
}

TEST(MaskedField, KeyReplacesTheSelection) {
    Field t;
    t.f.setMask("......");
    t.f.setText("abcdef");
    // The selection covers "cd" (start 2, length 2); the typed "X" replaces it and the caret lands
    // just after the insert, at 3.
    t.f.setSelection(2, 2);
    ASSERT_EQ(t.f.selStart(), 2);
    ASSERT_EQ(t.f.selLength(), 2);
    t.type("X");
    EXPECT_EQ(t.f.text(), "abXef");
    EXPECT_EQ(t.f.selStart(), 3);
    EXPECT_EQ(t.f.selLength(), 0);
}

// Two masks act as alternatives: "1" fits only "###" and "1a" fits neither, so the "a" is rejected
// rather than the field switching masks partway through the text.
TEST(MaskedField, FirstAcceptingMaskWinsAndTwoMasksRefuseMixes) {
    Field t;
    t.f.setMask("###");
    t.f.setMask("AAA");
    t.type("1a");
    EXPECT_EQ(t.f.text(), "1");
    EXPECT_EQ(t.events.last(), "Rejected:a");
}

TEST(MaskedField, ControlKeysBypassTheMasksAndTheChangeCheckCutsBack) {
    Field t;
    t.f.setMask("##-##");
    t.f.setText("12-34");
    t.f.setSelStart(3);
    t.events.clear();
    // Backspace at 3 goes to the platform unmasked and turns "12-34" into "1234"; the change check
    // then cuts this back to "12", the longest beginning "##-##" accepts, and reports the cut.
    t.key(Qt::Key_Backspace);
    // The backspace reaches KeyDown as character code 8.
    EXPECT_EQ(t.events, QStringList({QString("KeyDown:") + QChar(8), "Cut:3"}));
    EXPECT_EQ(t.f.text(), "12"); // "1234" cut back to what the mask accepts
    EXPECT_EQ(t.f.selStart(), 2);
}

TEST(MaskedField, ForwardDeleteIsAnEditingKeyNotText) {
    Field t;
    t.f.setMask("*****");
    t.f.setText("abc");
    t.f.setSelStart(1);
    // Delete removes the character after the caret ("b"), and code 127 must never end up in the
    // text; a direct Event_KeyDown with 127 returns false and changes nothing.
    t.key(Qt::Key_Delete);
    EXPECT_EQ(t.f.text(), "ac");
    EXPECT_FALSE(t.f.text().contains(QChar(127)));
    // The key code 127 arriving as text is treated the same way.
    EXPECT_FALSE(t.f.Event_KeyDown(QString(QChar(127))));
    EXPECT_EQ(t.f.text(), "ac");
}

// When KeyDown answers true, Backspace is suppressed and "12" stays; for "3", which the masks
// handle, the same answer is ignored and the digit goes in.
TEST(MaskedField, OwnerAnswerCountsForBypassingKeysOnly) {
    Field t;
    t.f.setMask("###");
    t.f.setText("12");
    t.f.setSelStart(2);
    t.keyDownAnswer = true; // the owner takes the key: the platform does not handle it
    t.key(Qt::Key_Backspace);
    EXPECT_EQ(t.f.text(), "12");
    t.type("3"); // a masked key: the answer is not used
    EXPECT_EQ(t.f.text(), "123");
}

TEST(MaskedField, PastesAreCutBackIncludingControlCharacters) {
    Field t;
    t.f.setMask(QString(32, QChar('*')));
    // Inserted text is cut at the first character the mask refuses: both "*" and the control code
    // 7 stop the paste after "ab".
    t.f.insert("ab*cd");
    EXPECT_EQ(t.f.text(), "ab");
    EXPECT_EQ(t.events.last(), "Cut:*"); // the holder hears what went
    t.f.clear();
    t.f.insert(QString("ab") + QChar(7) + "cd");
    EXPECT_EQ(t.f.text(), "ab");
    // A 40-character setText keeps 32, one per token; a further key is then rejected because the
    // mask is full.
    t.f.setText(QString(40, QChar('x')));
    EXPECT_EQ(t.f.text().size(), 32);
    t.type("y");
    EXPECT_EQ(t.f.text().size(), 32);
    EXPECT_EQ(t.events.last(), "Rejected:y");
}

// With no mask set, typed symbols and a control character given to setText all stay, and nothing
// is rejected.
TEST(MaskedField, WithoutMasksEverythingIsAccepted) {
    Field t;
    t.type("a*/");
    EXPECT_EQ(t.f.text(), "a*/");
    t.f.setText(QString("x") + QChar(7));
    EXPECT_EQ(t.f.text().size(), 2);
    EXPECT_FALSE(t.events.contains("Rejected:*"));
}

TEST(MaskedField, LosingTheFocusRecasesByTheLastMatchingMask) {
    Field t;
    t.f.setMask("LLL");
    t.f.setMask("lll");
    // "aBc" matches both "LLL" and "lll"; losing focus re-cases it by the later mask, giving
    // "abc", and then raises LostFocus.
    t.f.setText("aBc");
    t.f.Event_LostFocus();
    EXPECT_EQ(t.f.text(), "abc");
    EXPECT_EQ(t.events.last(), "LostFocus");

    // A real FocusOut event takes the same path as the direct Event_LostFocus call.
    QFocusEvent out(QEvent::FocusOut);
    t.f.setText("XyZ");
    QCoreApplication::sendEvent(&t.f, &out);
    EXPECT_EQ(t.f.text(), "xyz");
}

TEST(MaskedField, PositionsCountCharactersNotUnits) {
    Field t;
    t.f.setMask("...");
    // One emoji takes two UTF-16 units but counts as one position: it fits the three-token mask,
    // selStart 1 puts the caret after it, and typing "a" moves the caret to 2.
    const QString smile = QString::fromUcs4(U"\U0001F600", 1);
    t.type(QString()); // nothing
    t.f.setText(smile);
    EXPECT_EQ(t.f.text(), smile); // one character under a three-token mask
    t.f.setSelStart(1);
    EXPECT_EQ(t.f.selStart(), 1);
    EXPECT_TRUE(t.f.Event_KeyDown("a"));
    EXPECT_EQ(t.f.text(), smile + "a");
    EXPECT_EQ(t.f.selStart(), 2);
}

} // namespace maskedfield_test

using namespace maskedfield_test;
