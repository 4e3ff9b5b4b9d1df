/*
 * Builds the one-line input dialog and runs it for askForInput. The dialog writes its result into
 * the ModalAnswer it holds by reference: Okay stores the okay code with the field's text and
 * accepts, and Cancel stores the cancel code with empty text and rejects. askForInput gives the
 * dialog to ui().runModal, takes the answer it returns, and copies an Okay's text into Module1().
 * Dragging the background moves the dialog by following the cursor in screen coordinates.
 */
#include "windows/InputApprovalModal.h"

#include "app/Module1.h"
#include "controls/TextControls.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace dy {

InputApprovalModal::InputApprovalModal(ModalAnswer& answer, QWidget* parent)
    : QDialog(parent), answer_(answer) {
    setObjectName(QStringLiteral("InputApprovalModal"));
    setWindowTitle(QStringLiteral("Input Modal"));
    setModal(true);
    setFixedSize(292, 137);

    staticText1_ = new QLabel(QStringLiteral("Label:"), this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(16, 14, 260, 47);
    staticText1_->setWordWrap(true);
    staticText1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    editField1_ = new QLineEdit(this);
    editField1_->setObjectName(QStringLiteral("EditField1"));
    editField1_->setGeometry(17, 68, 256, 22);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushButton4"));
    cancel_->setGeometry(103, 102, 69, 20);
    okay_ = new QPushButton(QStringLiteral("Okay"), this);
    okay_->setObjectName(QStringLiteral("PushButton3"));
    okay_->setGeometry(184, 102, 90, 20);
    okay_->setDefault(true);
    for (QWidget* w : {static_cast<QWidget*>(staticText1_), static_cast<QWidget*>(editField1_),
                       static_cast<QWidget*>(cancel_), static_cast<QWidget*>(okay_)})
        applyTextFont(*w, QStringLiteral("System"), 12);

    // Tab goes Okay, Cancel, then the field, but focus starts in the field so typing goes straight
    // into it.
    setTabOrder(okay_, cancel_);
    setTabOrder(cancel_, editField1_);
    editField1_->setFocus();

    connect(okay_, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
}

void InputApprovalModal::PushButton3_Action() {
    answer_ = ModalAnswer{kInputOkay, editField1_->text()};
    accept();
}

void InputApprovalModal::PushButton4_Action() {
    answer_ = ModalAnswer{kInputCancel, QString()};
    reject();
}

void InputApprovalModal::mousePressEvent(QMouseEvent* e) {
    // The screen position is recorded rather than the event's local one, because the dialog moves
    // under the cursor while dragging and local coordinates would move with it.
    const QPoint p = QCursor::pos();
    startx = p.x();
    starty = p.y();
    e->accept();
}

void InputApprovalModal::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton)) return;
    const QPoint p = QCursor::pos();
    // Moves by how far the cursor has gone since the last event: with the dialog at (100, 50) and
    // the cursor going from (300, 200) to (310, 205), it moves to (110, 55). The start is then
    // reset to the cursor, so the next event adds only new travel.
    move(x() + p.x() - startx, y() + p.y() - starty);
    const QPoint now = QCursor::pos();
    startx = now.x();
    starty = now.y();
}

void InputApprovalModal::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) { // Escape is not bound to Cancel
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void askForInput(const QString& prompt, const QPoint& topLeft) {
    // Cleared before the dialog shows, so a cancelled or closed dialog leaves it false.
    Module1().modalresponse = false;
    ModalDialog dialog;
    dialog.name = QStringLiteral("InputApprovalModal");
    dialog.cancel = ModalAnswer{kInputCancel, QString()};
    // The lambda captures prompt and topLeft by reference, so it has to run before askForInput
    // returns.
    dialog.show = [&](ModalAnswer& answer) {
        InputApprovalModal box(answer);
        box.StaticText1()->setText(prompt);
        box.move(topLeft);
        box.exec();
    };
    const ModalAnswer answer = ui().runModal(dialog);
    // Only an Okay touches Module1(); any other code leaves dialoguetext as it was.
    if (answer.code == kInputOkay) {
        Module1().modalresponse = true;
        Module1().dialoguetext = answer.text;
    }
}

} // namespace dy
