/*
 * Lays out the list name field, the multi-line values field, Cancel and OK, and wires both buttons
 * through guardEvent to the pure virtual handlers that subclasses supply.
 */
#include "windows/ListValuesWindow.h"

#include "controls/EventGuard.h"
#include "platform/ui/PlainTextPaste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dy {

// The handler tags are built from the object name, so "NewList" gives
// "NewList.PushButton1_Action". They are kept as members because guardEvent receives their
// constData pointers at each click, after the constructor has returned.
ListValuesWindow::ListValuesWindow(const char* name, const char* title)
    : ListToolWindow(name, title, 186, 333, false),
      okWhere_(QByteArray(name) + ".PushButton1_Action"),
      cancelWhere_(QByteArray(name) + ".PushButton2_Action") {
    (new QLabel(QStringLiteral("List Name:"), this))->setGeometry(9, 3, 100, 20);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("EditField1"));
    name_->setGeometry(9, 22, 168, 22);
    (new QLabel(QStringLiteral("List Values:"), this))->setGeometry(9, 47, 100, 20);
    values_ = new MultiLineField(this);
    values_->setObjectName(QStringLiteral("EditField2"));
    values_->setGeometry(9, 66, 169, 227);
    values_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The Tab key in the values field moves focus onward instead of typing a tab character.
    values_->setTabChangesFocus(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("PushButton2"));
    cancel_->setGeometry(13, 305, 75, 20);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("PushButton1"));
    ok_->setGeometry(99, 305, 75, 20);
    ok_->setDefault(true);
    // Tab order runs OK, Cancel, name, then values.
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, name_);
    setTabOrder(name_, values_);

    connect(ok_, &QPushButton::clicked, this,
            [this] { guardEvent(okWhere_.constData(), [this] { PushButton1_Action(); }); });
    connect(cancel_, &QPushButton::clicked, this,
            [this] { guardEvent(cancelWhere_.constData(), [this] { PushButton2_Action(); }); });
}

} // namespace dy
