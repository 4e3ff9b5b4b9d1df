#pragma once
// "Edit List": the items of one label list, one a line. OK replaces the list's items in
// one transaction and hands back to the Label Lists Editor. Its own filling is no edit:
// OK without a change only closes.
#include "windows/RosterWidgets.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dy {

class EditList : public ListToolWindow {
public:
    // Shows the dialog for the named list (the open dialog when there is one).
    static EditList& showFor(const QString& listName);
    static EditList* existing();

    bool isEdited() const { return edited_; }

    QLineEdit* EditField1() const { return name_; }
    QPlainTextEdit* EditField2() const { return items_; }
    QPushButton* PushButton1() const { return ok_; }     // "OK"
    QPushButton* PushButton2() const { return cancel_; } // "Cancel"

    void PushButton1_Action();
    void PushButton2_Action();

private:
    explicit EditList(const QString& listName);
    void backToEditor();

    bool edited_ = false;
    QLineEdit* name_;
    QPlainTextEdit* items_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace dy
