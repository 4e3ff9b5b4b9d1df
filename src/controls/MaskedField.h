#pragma once
// A single-line text field that admits a typed character only when the whole resulting
// text matches one of its masks (see MaskMatcher.h). Other changes (paste, delete, code)
// are cut back to the longest beginning that some mask accepts; on losing the focus the
// text takes the letter case its masks ask for.
// Events to the holder: "KeyDown" (key; its answer counts only for keys that bypass the
// masks), "Rejected" (key), "Cut" (the first character a change lost), "LostFocus".
#include "controls/ControlEvents.h"

#include <QLineEdit>
#include <QStringList>

namespace dy {

class MaskedField : public QLineEdit, public EventSource {
    Q_OBJECT
public:
    explicit MaskedField(QWidget* parent = nullptr);

    void setMask(const QString& mask);
    void clearMasks();
    const QStringList& masks() const { return myMask; }
    void setMessage(const QString& message) { myMessage = message; }
    void clearMessage() { myMessage.clear(); }
    QString message() const { return myMessage; }

    // The platform's key code of a key event as the field sees it: its text, or a
    // control character for the editing keys; empty for keys the field ignores.
    static QString keyString(const QKeyEvent& e);

    // Selection in characters (not UTF-16 units).
    int selStart() const;
    int selLength() const;
    void setSelStart(int chars);

    // The handlers the platform calls; public so the behaviour can be driven directly.
    bool Event_KeyDown(const QString& key);
    void Event_TextChange();
    void Event_LostFocus();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool anyMaskMatches(QString text) const;

    QStringList myMask;
    QString myMessage;
};

} // namespace dy
