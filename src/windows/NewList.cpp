#include "windows/NewList.h"

#include "controls/EventGuard.h"
#include "mainwindow/Window1.h"
#include "windows/LabelsListEditor.h"
#include "windows/RosterStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace dy {

namespace {

QPointer<NewList>& slot() {
    static QPointer<NewList> w;
    return w;
}

} // namespace

QString listNameInUseMessage(const QString& name) {
    return QStringLiteral("The name '") + name +
           QStringLiteral("' is already in use.  Please choose another list name...");
}

NewList& NewList::instance() {
    if (!slot()) slot() = new NewList();
    return *slot();
}

NewList* NewList::existing() {
    return slot().data();
}

void NewList::showWindow() {
    NewList& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
    w.name_->setFocus();
}

NewList::NewList() : ListToolWindow("NewList", "New List", 186, 333, false) {
    (new QLabel(QStringLiteral("List Name:"), this))->setGeometry(9, 3, 100, 20);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("EditField1"));
    name_->setGeometry(9, 22, 168, 22);
    (new QLabel(QStringLiteral("List Values:"), this))->setGeometry(9, 47, 100, 20);
    values_ = new QPlainTextEdit(this);
    values_->setObjectName(QStringLiteral("EditField2"));
    values_->setGeometry(9, 66, 169, 227);
    values_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    values_->setTabChangesFocus(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushButton2"));
    cancel_->setGeometry(13, 305, 75, 20);
    cancel_->setAutoDefault(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("PushButton1"));
    ok_->setGeometry(99, 305, 75, 20);
    ok_->setDefault(true);
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, name_);
    setTabOrder(name_, values_);

    connect(values_, &QPlainTextEdit::textChanged, this, [this] {
        if (!values_->toPlainText().isEmpty()) edited_ = true;
    });
    connect(ok_, &QPushButton::clicked, this,
            [this] { guardEvent("NewList.PushButton1_Action", [this] { PushButton1_Action(); }); });
    connect(cancel_, &QPushButton::clicked, this,
            [this] { guardEvent("NewList.PushButton2_Action", [this] { PushButton2_Action(); }); });
}

// Closes, shows the Label Lists Editor and refills the main window's list chooser.
void NewList::finish() {
    close();
    LabelsListEditor::showWindow();
    if (Window1* w = Window1::existing()) w->propagatelistnames();
}

void NewList::PushButton1_Action() {
    catchFailures("addlist", [this] {
        if (!edited_) {
            finish();
            return;
        }
        const QString name = name_->text();
        const QString values = withoutTrailingReturns(fromTextArea(values_->toPlainText()));
        if (fromTextArea(values_->toPlainText()) != values)
            values_->setPlainText(toTextArea(values));
        RosterStore store = RosterStore::program();
        switch (store.checkNewListName(name)) {
        case RosterStore::NameCheck::Empty:
            return;
        case RosterStore::NameCheck::InUse:
            ui().messageBox(listNameInUseMessage(name));
            return;
        case RosterStore::NameCheck::Free:
            break;
        }
        if (!store.createList(name, entriesOf(values))) {
            ui().messageBox(QString::fromLatin1(kDatabaseTroubleMessage));
            return;
        }
        if (values.isEmpty()) return; // stored without values: the dialog stays
        finish();
    });
}

void NewList::PushButton2_Action() {
    close();
    LabelsListEditor::showWindow();
}

} // namespace dy
