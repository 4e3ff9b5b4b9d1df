#pragma once
// The framework's text controls: label, single-line text field, text area, group box.
// Each carries its text size (pixels) and font name as the program gives them.
#include "controls/ControlEvents.h"
#include "platform/Color.h"
#include "platform/ui/PlainTextPaste.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace dy {

// Applies a font name ("System" and the like) and a pixel size to a widget.
void applyTextFont(QWidget& w, const QString& name, int size, bool bold = false);

// A label. TextAlign: 0 left, 1 centred, 2 right. Events: "MouseDown" (x, y).
class Label : public QLabel, public EventSource {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    int textAlign() const { return textAlign_; }
    void setTextAlign(int align);
    bool transparent() const { return !autoFillBackground(); }
    void setTransparent(bool on);
    void setTextColor(Color c);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    int textAlign_ = 1;
};

class TextField : public QLineEdit, public EventSource {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr) : QLineEdit(parent) {}
};

// Pastes and drops plain text only (PlainTextPaste).
class TextArea : public PlainTextPaste<QTextEdit>, public EventSource {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr) : PlainTextPaste<QTextEdit>(parent) {}
};

class GroupBox : public QGroupBox, public EventSource {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
};

} // namespace dy
