#pragma once
// "New Team" (InputModal) and "Delete?" (DeleteModal): the small modal dialogs of the
// teams editor. Each is shown through ui().runModal; its buttons write the answer, and
// closing it any other way (Escape, the close box) answers Cancel.
#include "platform/UiServices.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace dy {

inline constexpr int kModalCancel = 0;
inline constexpr int kModalOkay = 1;

class InputModal : public QDialog {
public:
    static constexpr const char* kName = "InputModal";
    InputModal(ModalAnswer& answer, QWidget* parent = nullptr);

    QLineEdit* EditField1() const { return field_; }
    QPushButton* PushButton1() const { return cancel_; } // "Cancel"
    QPushButton* PushButton2() const { return okay_; }   // "Okay"

private:
    ModalAnswer& answer_;
    QLineEdit* field_;
    QPushButton* cancel_;
    QPushButton* okay_;
};

class DeleteModal : public QDialog {
public:
    static constexpr const char* kName = "DeleteModal";
    DeleteModal(ModalAnswer& answer, QWidget* parent = nullptr);

    QPushButton* PushButton1() const { return okay_; }   // "Okay"
    QPushButton* PushButton2() const { return cancel_; } // "Cancel"

private:
    ModalAnswer& answer_;
    QPushButton* okay_;
    QPushButton* cancel_;
};

// Shows "New Team"; Okay answers kModalOkay with the name exactly as typed.
ModalAnswer askNewTeamName(QWidget* parent);
// Shows "Delete?"; true for Okay.
bool confirmDeleteTeam(QWidget* parent);

} // namespace dy
