/*
 * A modal dialog for a marker list's new name and its next marker number, and askMarkerListName,
 * which runs it through ui().runModal. The dialog writes its result into a ModalAnswer owned by
 * the caller. On Okay that is kListNameOkay with the text name, newline, number. askMarkerListName
 * splits that text at the first newline and copies the parts into Module1's pending fields. The
 * number field beeps on non-digits and selects all of its text on focus. Okay refuses an empty
 * name or one another list already has.
 */
#include "windows/EditMarkerListName.h"

#include "app/Module1.h"
#include "controls/TextControls.h"
#include "platform/Numbers.h"
#include "platform/ui/MainScreen.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dy {

// answer_ is a reference, so the ModalAnswer must outlive the dialog; askMarkerListName's show
// lambda passes in the one runModal gives it.
EditMarkerListName::EditMarkerListName(const QString& name, int next, QStringList otherNames,
                                       ModalAnswer& answer, QWidget* parent)
    : QDialog(parent), answer_(answer), others_(std::move(otherNames)) {
    setObjectName(QStringLiteral("EditMarkerListName"));
    setWindowTitle(QStringLiteral("Change Markerlist Name"));
    setModal(true);
    setFixedSize(221, 116);

    auto label = [this](const QString& text, QRect r) {
        auto* l = new QLabel(text, this);
        l->setGeometry(r);
        applyTextFont(*l, QStringLiteral("System"), 10);
    };
    auto field = [this](const char* objectName, QRect r, int maxLength) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(objectName));
        f->setGeometry(r);
        f->setMaxLength(maxLength);
        f->setAlignment(Qt::AlignCenter);
        applyTextFont(*f, QStringLiteral("System"), 12);
        return f;
    };
    label(QStringLiteral("New Markerlist name:"), QRect(10, 14, 110, 20));
    name_ = field("EditField1", QRect(127, 13, 80, 22), 12);
    label(QStringLiteral("Next Marker"), QRect(10, 40, 110, 20));
    number_ = field("EditField2", QRect(127, 39, 80, 22), 2);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushButton1"));
    cancel_->setGeometry(26, 76, 69, 20);
    okay_ = new QPushButton(QStringLiteral("Okay"), this);
    okay_->setObjectName(QStringLiteral("PushButton2"));
    okay_->setGeometry(118, 76, 80, 20);
    okay_->setDefault(true);
    for (QPushButton* b : {cancel_, okay_})
        applyTextFont(*b, QStringLiteral("System"), 12);
    // Tab runs Cancel, Okay, name, number.
    setTabOrder(cancel_, okay_);
    setTabOrder(okay_, name_);
    setTabOrder(name_, number_);

    placeOnMainScreen(*this);
    // The length limit grows to the handed-in name, so setText does not cut it; a 15-character
    // name gets a limit of 15.
    if (name.size() > 12) name_->setMaxLength(static_cast<int>(name.size()));
    name_->setText(name);
    name_->selectAll();
    // A longer number handed in is shown whole; only typing is held to two digits.
    const QString number = QString::number(next);
    // A next value of 123 gives "123" and a limit of 3.
    if (number.size() > 2) number_->setMaxLength(static_cast<int>(number.size()));
    number_->setText(number);
    number_->installEventFilter(this);

    // Connected after setText, so the initial number does not trigger the digit check.
    connect(number_, &QLineEdit::textChanged, this, [this] { EditField2_TextChange(); });
    connect(okay_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

// The number field selects all of its text whenever it gets the focus, so typing replaces
// the number. A click places the cursor after the focus came, so when the mouse gave the
// focus the field selects all again once that click is released.
bool EditMarkerListName::eventFilter(QObject* watched, QEvent* e) {
    if (watched == number_) {
        if (e->type() == QEvent::FocusIn) {
            number_->selectAll();
            selectAfterClick_ = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
        } else if (e->type() == QEvent::MouseButtonRelease && selectAfterClick_) {
            selectAfterClick_ = false;
            // The release goes to the field first, so its own click handling places the cursor.
            // Then all is selected, and true stops the release being delivered a second time.
            number_->event(e);
            number_->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void EditMarkerListName::EditField2_TextChange() {
    // Beeps once for each non-digit on every change and leaves the text as typed, so "1a" beeps
    // once.
    for (const QChar c : number_->text())
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) ui().beep();
}

void EditMarkerListName::PushButton2_Action() {
    const QString name = name_->text();
    if (name.isEmpty()) {
        ui().messageBox(QStringLiteral("No new name has been speicfied for this markerlist..."));
        return;
    }
    // Names are compared ignoring case, so "Reds" clashes with "reds". The dialog stays open.
    for (const QString& other : others_) {
        if (other.compare(name, Qt::CaseInsensitive) == 0) {
            ui().messageBox(QStringLiteral("Another marker list already has this name."));
            return;
        }
    }
    answer_ = ModalAnswer{kListNameOkay, name + QLatin1Char('\n') + number_->text()};
    accept();
}

bool askMarkerListName(const QStringList& otherNames) {
    const QString name = Module1().pendingstring;
    const int next = Module1().pendingmarkernext;
    ModalDialog dialog;
    dialog.name = QStringLiteral("EditMarkerListName");
    dialog.cancel = ModalAnswer{kListNameCancel, QString()};
    dialog.show = [&](ModalAnswer& answer) {
        EditMarkerListName box(name, next, otherNames, answer);
        box.exec();
    };
    const ModalAnswer answer = ui().runModal(dialog);
    if (answer.code != kListNameOkay) return false;
    // The text is split at the first newline: "Reds\n7" gives the name "Reds" and the number "7".
    const qsizetype cut = answer.text.indexOf(QLatin1Char('\n'));
    const QString newName = cut < 0 ? answer.text : answer.text.left(cut);
    const QString number = cut < 0 ? QString() : answer.text.mid(cut + 1);
    // An empty name returns false and writes nothing.
    if (newName.isEmpty()) return false;
    Module1().pendingstring = newName;
    // Val reads the field's leading number, so "7" gives 7; an empty field keeps the old
    // pendingmarkernext.
    if (!number.isEmpty()) Module1().pendingmarkernext = toInt32(Val(number));
    Module1().modalresult = true;
    return true;
}

} // namespace dy
