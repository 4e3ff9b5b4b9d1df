#pragma once
// "New List": a label list's name and its values, one a line. OK stores the list, its
// item table and its values in one transaction, then hands back to the Label Lists
// Editor; a name that is empty or already taken (by a list or a table) stores nothing.
#include "windows/RosterWidgets.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dy {

class NewList : public ListToolWindow {
public:
    static NewList& instance();
    static NewList* existing();
    static void showWindow();

    bool isEdited() const { return edited_; }

    QLineEdit* EditField1() const { return name_; }
    QPlainTextEdit* EditField2() const { return values_; }
    QPushButton* PushButton1() const { return ok_; }     // "OK"
    QPushButton* PushButton2() const { return cancel_; } // "Cancel"

    void PushButton1_Action();
    void PushButton2_Action();

private:
    NewList();
    void finish();

    bool edited_ = false; // the values field held text at some time
    QLineEdit* name_;
    QPlainTextEdit* values_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// "The name '<name>' is already in use.  Please choose another list name..."
QString listNameInUseMessage(const QString& name);

} // namespace dy
