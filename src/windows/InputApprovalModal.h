#pragma once
// "Input Modal": asks for one line of text under a prompt. Okay answers kInputOkay with the
// field's text; Cancel and the close box answer kInputCancel; Escape does nothing; Return
// presses Okay. The user moves it by dragging its background.
#include "platform/UiServices.h"

#include <QDialog>
#include <QPoint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dy {

constexpr int kInputCancel = 0;
constexpr int kInputOkay = 1;

class InputApprovalModal : public QDialog {
public:
    explicit InputApprovalModal(ModalAnswer& answer, QWidget* parent = nullptr);

    QLabel* StaticText1() const { return staticText1_; }
    QLineEdit* EditField1() const { return editField1_; }
    QPushButton* PushButton3() const { return okay_; }   // Okay
    QPushButton* PushButton4() const { return cancel_; } // Cancel

    int startx = 0;
    int starty = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void PushButton3_Action();
    void PushButton4_Action();

    ModalAnswer& answer_;
    QLabel* staticText1_ = nullptr;
    QLineEdit* editField1_ = nullptr;
    QPushButton* okay_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Shows the dialog through ui().runModal (name "InputApprovalModal") with `prompt`, its
// top-left corner at `topLeft`. Module1().modalresponse is False before it shows; after an
// Okay it is True and Module1().dialoguetext holds the text (a Cancel leaves the text).
void askForInput(const QString& prompt, const QPoint& topLeft);

} // namespace dy
