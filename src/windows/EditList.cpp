#include "windows/EditList.h"

#include "controls/EventGuard.h"
#include "windows/LabelsListEditor.h"
#include "windows/RosterStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace dy {

namespace {

QPointer<EditList>& slot() {
    static QPointer<EditList> w;
    return w;
}

} // namespace

EditList& EditList::showFor(const QString& listName) {
    if (!slot()) slot() = new EditList(listName);
    EditList& w = *slot();
    w.show();
    w.raise();
    w.activateWindow();
    return w;
}

EditList* EditList::existing() {
    return slot().data();
}

EditList::EditList(const QString& listName)
    : ListToolWindow("EditList", "Edit List", 186, 333, false) {
    (new QLabel(QStringLiteral("List Name:"), this))->setGeometry(9, 3, 100, 20);
    name_ = new QLineEdit(listName, this);
    name_->setObjectName(QStringLiteral("EditField1"));
    name_->setGeometry(9, 22, 168, 22);
    name_->setReadOnly(true);
    (new QLabel(QStringLiteral("List Values:"), this))->setGeometry(9, 47, 100, 20);
    items_ = new QPlainTextEdit(this);
    items_->setObjectName(QStringLiteral("EditField2"));
    items_->setGeometry(9, 66, 169, 227);
    items_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    items_->setTabChangesFocus(true);
    if (auto items = RosterStore::program().listItems(listName))
        items_->setPlainText(toTextArea(linesOf(*items)));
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
    setTabOrder(name_, items_);

    // Connected after the filling: only the user's changes count.
    connect(items_, &QPlainTextEdit::textChanged, this, [this] { edited_ = true; });
    connect(ok_, &QPushButton::clicked, this, [this] {
        guardEvent("EditList.PushButton1_Action", [this] { PushButton1_Action(); });
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        guardEvent("EditList.PushButton2_Action", [this] { PushButton2_Action(); });
    });
}

void EditList::backToEditor() {
    close();
    LabelsListEditor::showWindow();
}

void EditList::PushButton1_Action() {
    catchFailures("editlist", [this] {
        if (!edited_) {
            backToEditor();
            return;
        }
        const QString items = withoutTrailingReturns(fromTextArea(items_->toPlainText()));
        if (fromTextArea(items_->toPlainText()) != items) items_->setPlainText(toTextArea(items));
        if (!RosterStore::program().replaceListItems(name_->text(), entriesOf(items))) {
            ui().messageBox(QString::fromLatin1(kDatabaseTroubleMessage));
            return;
        }
        if (items.isEmpty()) return; // every item erased: the dialog stays
        backToEditor();
    });
}

void EditList::PushButton2_Action() {
    backToEditor();
}

} // namespace dy
