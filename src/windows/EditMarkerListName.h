#pragma once
// "Change Markerlist Name": a marker list's new name (at most 12 characters) and the number
// of its next marker (at most 2 typed; a longer name or number handed in is shown whole). Okay with
// an empty name, or with the name of another list (ignoring case), says so and stays open. Okay
// answers kListNameOkay with the text
// "<name>\n<number field>"; Cancel and the close box answer Cancel.
#include "platform/UiServices.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace dy {

constexpr int kListNameCancel = 0;
constexpr int kListNameOkay = 1;

class EditMarkerListName : public QDialog {
public:
    // Shows `name` (all selected) and `next`; `otherNames` are the other lists' names.
    EditMarkerListName(const QString& name, int next, QStringList otherNames, ModalAnswer& answer,
                       QWidget* parent = nullptr);

    QLineEdit* EditField1() const { return name_; }
    QLineEdit* EditField2() const { return number_; }
    QPushButton* PushButton1() const { return cancel_; } // Cancel
    QPushButton* PushButton2() const { return okay_; }   // Okay

    void PushButton2_Action();
    void EditField2_TextChange();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ModalAnswer& answer_;
    QStringList others_;
    QLineEdit* name_ = nullptr;
    QLineEdit* number_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* okay_ = nullptr;
    bool selectAfterClick_ = false; // the number field got the focus from a mouse press
};

// Asks through ui().runModal ("EditMarkerListName") with Module1().pendingstring and
// pendingmarkernext. Okay writes the name into pendingstring, the number field's leading
// number into pendingmarkernext (an empty field keeps it) and sets modalresult; the answer
// is reset before it shows, so a Cancel writes nothing. Returns whether Okay closed it.
bool askMarkerListName(const QStringList& otherNames);

} // namespace dy
