/*
 * Builds the marker-label dialog and runs it for editMarkerLabel. The dialog writes Okay's code
 * and text into the ModalAnswer it holds by reference. editMarkerLabel gives runModal a cancel
 * answer with empty text. Only when an Okay comes back does it write the text into the shape, call
 * drawingChanged if one was given, and redraw the current canvas.
 */
#include "windows/MarkerEdit.h"

#include "canvas/drawCanvasClass.h"
#include "controls/TextControls.h"
#include "shapes/shapeClass.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dy {

MarkerEdit::MarkerEdit(const QString& label, int selLength, ModalAnswer& answer, QWidget* parent)
    : QDialog(parent), answer_(answer) {
    setObjectName(QStringLiteral("MarkerEdit"));
    setWindowTitle(QStringLiteral("Edit Marker"));
    setModal(true);
    resize(220, 81);
    setMinimumSize(64, 64);

    staticText1_ = new QLabel(QStringLiteral("Label:"), this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(36, 18, 54, 20);
    applyTextFont(*staticText1_, QStringLiteral("System"), 11);
    editField1_ = new QLineEdit(this);
    editField1_->setObjectName(QStringLiteral("EditField1"));
    editField1_->setGeometry(86, 17, 67, 22);
    editField1_->setMaxLength(2);
    applyTextFont(*editField1_, QStringLiteral("System"), 12);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushButton1"));
    cancel_->setGeometry(36, 51, 69, 20);
    okay_ = new QPushButton(QStringLiteral("Okay"), this);
    okay_->setObjectName(QStringLiteral("PushButton2"));
    okay_->setGeometry(117, 51, 80, 20);
    okay_->setDefault(true);
    for (QPushButton* b : {cancel_, okay_})
        applyTextFont(*b, QStringLiteral("System"), 12);
    setTabOrder(editField1_, cancel_);
    setTabOrder(cancel_, okay_);

    // A longer label handed in stays whole; only typing is limited to two characters.
    if (label.size() > 2) editField1_->setMaxLength(static_cast<int>(label.size()));
    editField1_->setText(label);
    // The selection is clamped to the label's length: a selLength of 5 on "AB" selects both
    // characters, and a negative one selects none.
    editField1_->setSelection(0, qBound(0, selLength, static_cast<int>(label.size())));
    editField1_->setFocus();

    connect(okay_, &QPushButton::clicked, this, [this] {
        answer_ = ModalAnswer{kMarkerEditOkay, editField1_->text()};
        accept();
    });
    // Cancel writes nothing into answer_.
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    // textEdited fires only for user edits, not for setText. Once a longer label is edited down to
    // two characters or fewer, the limit drops back to 2 and stays there: "ABC" edited to "AB"
    // resets it, while "ABCD" edited to "ABC" keeps the limit at 4.
    connect(editField1_, &QLineEdit::textEdited, this, [this] {
        if (editField1_->maxLength() > 2 && editField1_->text().size() <= 2)
            editField1_->setMaxLength(2);
    });
}

void editMarkerLabel(shapeClass& object, const QString& label, int selLength,
                     const std::function<void()>& drawingChanged) {
    ModalDialog dialog;
    dialog.name = QStringLiteral("MarkerEdit");
    dialog.cancel = ModalAnswer{kMarkerEditCancel, QString()};
    // The lambda captures label and selLength by reference, so it must run before editMarkerLabel
    // returns.
    dialog.show = [&](ModalAnswer& answer) {
        MarkerEdit box(label, selLength, answer);
        box.exec();
    };
    const ModalAnswer answer = ui().runModal(dialog);
    // Any code other than Okay leaves the shape, the change record and the canvas untouched.
    if (answer.code != kMarkerEditOkay) return;
    object.text = answer.text;
    if (drawingChanged) drawingChanged();
    if (drawCanvasClass* canvas = currentCanvas()) canvas->redraw();
}

} // namespace dy
