#pragma once
// The form shared by "New List" and "Edit List": the list's name, its values one a line,
// Cancel and OK (the default button).
#include "windows/RosterWidgets.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dy {

class ListValuesWindow : public ListToolWindow {
public:
    bool isEdited() const { return edited_; }

    QLineEdit* EditField1() const { return name_; }
    QPlainTextEdit* EditField2() const { return values_; }
    QPushButton* PushButton1() const { return ok_; }     // "OK"
    QPushButton* PushButton2() const { return cancel_; } // "Cancel"

    virtual void PushButton1_Action() = 0;
    virtual void PushButton2_Action() = 0;

protected:
    // `name` is the window's object name, which also names its button handlers.
    ListValuesWindow(const char* name, const char* title);

    bool edited_ = false;
    QLineEdit* name_;
    QPlainTextEdit* values_;
    QPushButton* ok_;
    QPushButton* cancel_;

private:
    QByteArray okWhere_;
    QByteArray cancelWhere_;
};

} // namespace dy
