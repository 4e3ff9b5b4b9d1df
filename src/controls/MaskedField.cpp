/*
 * Filters typed keys through the masks, repairs other edits by cutting the text back, and
 * normalises letter case on focus loss, raising the holder's events along the way. Key presses
 * become a key string, and Event_KeyDown tests it as a replacement for the current selection.
 * textChanged runs Event_TextChange after every change, including the ones from its own setText
 * calls. Selection positions are counted in characters through MaskMatcher's conversions.
 */
#include "controls/MaskedField.h"

#include "controls/EventGuard.h"
#include "controls/MaskMatcher.h"

#include <QKeyEvent>

namespace dy {

MaskedField::MaskedField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this,
            [this] { guardEvent("MaskedField.TextChange", [this] { Event_TextChange(); }); });
}

void MaskedField::setMask(const QString& mask) {
    // Masks accumulate; a text passes when any one of them matches.
    myMask.append(mask);
}
void MaskedField::clearMasks() {
    myMask.clear();
}

QString MaskedField::keyString(const QKeyEvent& e) {
    return keyCodeString(e);
}

int MaskedField::selStart() const {
    const int units = hasSelectedText() ? selectionStart() : cursorPosition();
    return mask::charsBefore(text(), units);
}

int MaskedField::selLength() const {
    if (!hasSelectedText()) return 0;
    const int start = selectionStart();
    return mask::charsBefore(text(), start + int(selectedText().size())) -
           mask::charsBefore(text(), start);
}

void MaskedField::setSelStart(int chars) {
    deselect();
    setCursorPosition(mask::unitsOf(text(), chars));
}

bool MaskedField::anyMaskMatches(QString text) const {
    for (const QString& m : myMask) {
        // Each mask gets a fresh copy, because matches rewrites its argument.
        QString t = text;
        if (mask::matches(t, m)) return true;
    }
    return false;
}

bool MaskedField::Event_KeyDown(const QString& key) {
    EventArgs args;
    args.key = key;
    const std::u32string k = mask::toChars(key);
    // Control characters, forward delete (127) among them, bypass the masks.
    if (k.empty() || mask::isControl(k.front()) || myMask.isEmpty())
        return raiseEvent(QStringLiteral("KeyDown"), args);

    const std::u32string current = mask::toChars(text());
    const size_t p = size_t(qMin(selStart(), int(current.size())));
    const size_t n = size_t(qMin(selLength(), int(current.size() - p)));
    // The key replaces the selection: text "12" with the cursor at 1 and key "3" gives "132".
    const QString trial = mask::fromChars(current.substr(0, p) + k + current.substr(p + n));

    for (const QString& m : myMask) {
        QString normalised = trial;
        if (!mask::matches(normalised, m)) continue;
        // KeyDown's answer is ignored here; the normalised text is set and the cursor placed after
        // the inserted characters.
        raiseEvent(QStringLiteral("KeyDown"), args);
        setText(normalised);
        setSelStart(int(p + k.size()));
        return true;
    }
    raiseEvent(QStringLiteral("KeyDown"), args);
    raiseEvent(QStringLiteral("Rejected"), args);
    // True in every masked case, so QLineEdit never inserts the key itself.
    return true;
}

void MaskedField::Event_TextChange() {
    if (myMask.isEmpty()) return;
    const std::u32string chars = mask::toChars(text());
    for (size_t k = 1; k <= chars.size(); ++k) {
        if (anyMaskMatches(mask::fromChars(chars.substr(0, k)))) continue;
        // Cuts at the first prefix no mask accepts: with mask "###", "12a4" fails at k = 3, is cut
        // to "12", and Cut reports "a".
        const QString cut = mask::fromChars(chars.substr(0, k - 1));
        setText(cut);
        setSelStart(int(k - 1));
        // The holder hears what was left out: its first character.
        EventArgs args;
        args.key = mask::fromChars(chars.substr(k - 1, 1));
        raiseEvent(QStringLiteral("Cut"), args);
        return;
    }
}

void MaskedField::Event_LostFocus() {
    for (const QString& m : myMask) {
        QString t = text();
        // Each matching mask rewrites in turn, so a later mask can override an earlier one's
        // letter case.
        if (mask::matches(t, m) && t != text()) setText(t);
    }
    raiseEvent(QStringLiteral("LostFocus"));
}

void MaskedField::keyPressEvent(QKeyEvent* e) {
    const QString key = keyString(*e);
    if (key.isEmpty()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const bool handled = guardEvent(
        "MaskedField.KeyDown", [&] { return Event_KeyDown(key); }, true);
    if (handled)
        e->accept();
    else
        QLineEdit::keyPressEvent(e);
}

void MaskedField::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    guardEvent("MaskedField.LostFocus", [this] { Event_LostFocus(); });
}

} // namespace dy
