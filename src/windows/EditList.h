#pragma once
// "Edit List": the items of one label list, one a line. OK replaces the list's items in
// one transaction and hands back to the Label Lists Editor. Its own filling is no edit:
// OK without a change only closes.
#include "windows/ListValuesWindow.h"

namespace dy {

class EditList : public ListValuesWindow {
public:
    // Shows the dialog for the named list (the open dialog when there is one).
    static EditList& showFor(const QString& listName);
    static EditList* existing();

    void PushButton1_Action() override;
    void PushButton2_Action() override;

private:
    explicit EditList(const QString& listName);
    void backToEditor();
};

} // namespace dy
