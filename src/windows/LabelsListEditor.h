#pragma once
// "Label Lists Editor": the names of the label lists. Add... hands over to "New List",
// Edit... to "Edit List" with the selected list, Delete removes the selected list at once.
// Every showing after it closed reads the lists afresh.
#include "windows/RosterWidgets.h"

class QListWidget;
class QPushButton;

namespace dy {

class LabelsListEditor : public ListToolWindow {
public:
    static LabelsListEditor& instance();
    static LabelsListEditor* existing();
    static void showWindow();

    QListWidget* ListBox1() const { return list_; }
    QPushButton* PushButton1() const { return add_; }    // "Add..."
    QPushButton* PushButton2() const { return edit_; }   // "Edit..."
    QPushButton* PushButton5() const { return delete_; } // "Delete"
    QPushButton* PushButton6() const { return apply_; }  // "Apply"
    QPushButton* PushButton7() const { return cancel_; } // "Cancel"

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton5_Action();

private:
    LabelsListEditor();
    void fillList();

    QListWidget* list_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* delete_;
    QPushButton* apply_;
    QPushButton* cancel_;
};

} // namespace dy
