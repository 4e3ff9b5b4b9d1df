#pragma once
// Multi-line fields take plain text alone from a paste (Ctrl+V, Shift+Insert, the context
// menu's Paste), a middle click or a drop, and nothing when the data offers no text.
// Debian 12's Qt 6.4 text control ends the program when it is handed data with no formats at
// all, which is what an empty X11 clipboard gives: every multi-line field is one of these.
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <optional>

namespace dy {

// The text a paste or drop of `data` inserts: its plain text; none when it offers no text.
std::optional<QString> pastedText(const QMimeData* data);

// A QTextEdit or QPlainTextEdit whose paste and drop go through pastedText.
template <class Edit> class PlainTextPaste : public Edit {
public:
    using Edit::Edit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override {
        return pastedText(source).has_value();
    }
    void insertFromMimeData(const QMimeData* source) override {
        if (!(this->textInteractionFlags() & Qt::TextEditable)) return;
        const std::optional<QString> text = pastedText(source);
        if (!text) return;
        QTextCursor cursor = this->textCursor();
        cursor.insertFragment(QTextDocumentFragment::fromPlainText(*text));
        this->setTextCursor(cursor);
        this->ensureCursorVisible();
    }
};

// The plain multi-line field.
using MultiLineField = PlainTextPaste<QPlainTextEdit>;

} // namespace dy
