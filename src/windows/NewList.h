#pragma once
// "New List": a label list's name and its values, one a line. OK stores the list, its
// item table and its values in one transaction, then hands back to the Label Lists
// Editor; a name that is empty or already taken (by a list or a table) stores nothing.
#include "windows/ListValuesWindow.h"

namespace dy {

class NewList : public ListValuesWindow {
public:
    static NewList& instance();
    static NewList* existing();
    static void showWindow();

    void PushButton1_Action() override;
    void PushButton2_Action() override;

private:
    NewList();
    void finish();
};

// "The name '<name>' is already in use.  Please choose another list name..."
QString listNameInUseMessage(const QString& name);

} // namespace dy
