#pragma once
// "Edit Textblock": the modal dialog in which the text of a text box is edited. OK writes
// the answer (kTextDialogOK and the text, paragraph ends as carriage returns); Cancel, or
// closing it otherwise, leaves the cancel answer it was shown with.
#include "platform/UiServices.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace dy {

class askTextDialog : public QDialog {
public:
    askTextDialog(const QString& text, ModalAnswer& answer, QWidget* parent = nullptr);

    QPlainTextEdit* EditField1() const { return editField_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // The program's text with its line breaks as the text area shows them, and back.
    static QString toEditorText(const QString& text);
    static QString fromEditorText(const QString& text);

private:
    void okButton_Action();
    void cancelButton_Action();

    ModalAnswer& answer_;
    QPlainTextEdit* editField_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// The editors of the window layer: the text dialog above, the label editor (MarkerEdit),
// and drawingChanged, which the main window gives
// (it marks the drawing changed for the undo history).
void installWindowShapeEditors(std::function<void()> drawingChanged);

} // namespace dy
