/*
 * Builds the two fixed-layout team dialogs and the helpers that show them through ui().runModal.
 * Each dialog holds a reference to a ModalAnswer owned by runModal's caller, and its buttons write
 * into it before accept or reject. The helpers seed that answer with kModalCancel and empty text,
 * so any close that does not go through a button returns that seed.
 */
#include "windows/TeamDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dy {

namespace {

// The button is parented to the dialog, so it is deleted along with it.
QPushButton* button(QDialog* d, const char* name, const char* caption, QRect r) {
    auto* b = new QPushButton(QString::fromLatin1(caption), d);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    return b;
}

QLabel* label(QDialog* d, const char* caption, QRect r) {
    auto* l = new QLabel(QString::fromLatin1(caption), d);
    // Every label made by this helper gets the same object name.
    l->setObjectName(QStringLiteral("StaticText1"));
    l->setGeometry(r);
    return l;
}

} // namespace

InputModal::InputModal(ModalAnswer& answer, QWidget* parent) : QDialog(parent), answer_(answer) {
    setObjectName(QStringLiteral("InputModal"));
    setWindowTitle(QStringLiteral("New Team"));
    setModal(true);
    setFixedSize(291, 120);
    label(this, "New Team Name:", QRect(33, 14, 225, 20)); // as wide as the field: the colon shows
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("EditField1"));
    field_->setGeometry(33, 52, 225, 22);
    // Here PushButton1 is Cancel and PushButton2 is Okay; DeleteModal names them the other way
    // round.
    cancel_ = button(this, "PushButton1", "Cancel", QRect(118, 86, 69, 20));
    okay_ = button(this, "PushButton2", "Okay", QRect(199, 86, 69, 20));
    // As the default button, Okay is pressed by Enter in the field.
    okay_->setDefault(true);
    field_->setFocus();
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Only the code is set; the text keeps the seed's empty value.
        answer_.code = kModalCancel;
        reject();
    });
    connect(okay_, &QPushButton::clicked, this, [this] {
        // The whole answer is replaced, carrying the untrimmed text.
        answer_ = ModalAnswer{kModalOkay, field_->text()};
        accept();
    });
}

DeleteModal::DeleteModal(ModalAnswer& answer, QWidget* parent) : QDialog(parent), answer_(answer) {
    setObjectName(QStringLiteral("DeleteModal"));
    setWindowTitle(QStringLiteral("Delete?"));
    setModal(true);
    setFixedSize(299, 113);
    label(this, "Are you sure you want to delete this team and all its players?",
          QRect(20, 14, 259, 38))
        ->setWordWrap(true);
    // Okay sits to the right of Cancel even though it is PushButton1.
    okay_ = button(this, "PushButton1", "Okay", QRect(195, 73, 90, 20));
    cancel_ = button(this, "PushButton2", "Cancel", QRect(114, 73, 69, 20));
    okay_->setDefault(true);
    connect(okay_, &QPushButton::clicked, this, [this] {
        answer_.code = kModalOkay;
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        answer_.code = kModalCancel;
        reject();
    });
}

ModalAnswer askNewTeamName(QWidget* parent) {
    return ui().runModal(ModalDialog{QString::fromLatin1(InputModal::kName),
                                     ModalAnswer{kModalCancel, {}}, [parent](ModalAnswer& a) {
                                         // The dialog lives on the stack for exec() and writes
                                         // into the answer that runModal passes in.
                                         InputModal dialog(a, parent);
                                         dialog.exec();
                                     }});
}

bool confirmDeleteTeam(QWidget* parent) {
    return ui().runModal(ModalDialog{QString::fromLatin1(DeleteModal::kName),
                                     ModalAnswer{kModalCancel, {}},
                                     [parent](ModalAnswer& a) {
                                         DeleteModal dialog(a, parent);
                                         dialog.exec();
                                     }})
               .code == kModalOkay;
}

} // namespace dy
