/*
 * A single floating "Custom Font Size" window that adds a typed size to Window1's size popup.
 * instance() builds it once and runs Event_Open, which sets Window1's Modalup. Every way of
 * closing it passes through closeEvent, which clears Modalup and restores the popup. Okay
 * validates the size, inserts it and closes. Because the window deletes itself on close, the next
 * instance() builds a fresh one with an empty field.
 */
#include "windows/Window3.h"

#include "controls/PopupControls.h"
#include "mainwindow/Window1.h"
#include "platform/EventGuard.h"
#include "platform/Numbers.h"
#include "platform/SoleWindow.h"
#include "platform/UiServices.h"
#include "platform/ui/MainScreen.h"
#include "platform/ui/SmallWindows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dy {

Window3& Window3::instance() {
    if (!soleWindow<Window3>()) {
        auto* w = new Window3();
        // The pointer is stored before Event_Open runs, so existing() already finds the window
        // during that call.
        soleWindow<Window3>() = w;
        w->Event_Open();
    }
    return *soleWindow<Window3>();
}

Window3* Window3::existing() {
    return soleWindow<Window3>().data();
}

void Window3::open() {
    Window3& w = instance();
    // Focus is set again on every open, including when the window was already showing.
    w.field_->setFocus();
    bringForward(w);
}

Window3::Window3() : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    // Closing deletes the widget, which is what makes instance() build a new one afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Window3"));
    setWindowTitle(QStringLiteral("Custom Font Size"));
    setFixedSize(323, 105);
    auto font = [](int size) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(size);
        return f;
    };
    label_ = new QLabel(QStringLiteral("Custom font size you would like to add:"), this);
    label_->setGeometry(14, 22, 342, 20);
    label_->setFont(font(11));
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("EditField1"));
    field_->setGeometry(233, 21, 45, 21);
    field_->setFont(font(12));
    okay_ = new QPushButton(QStringLiteral("Okay"), this);
    okay_->setGeometry(222, 65, 80, 20);
    okay_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(136, 65, 80, 20);
    setTabOrder(field_, okay_);
    setTabOrder(okay_, cancel_);
    connect(okay_, &QPushButton::clicked, this,
            [this] { guarded("Window3.PushButton1_Action", [this] { PushButton1_Action(); }); });
    connect(cancel_, &QPushButton::clicked, this,
            [this] { guarded("Window3.PushButton2_Action", [this] { PushButton2_Action(); }); });
    placeOnMainScreen(*this, CentreOn::Available);
}

void Window3::Event_Open() {
    if (Window1* w = Window1::existing()) w->Modalup = true;
    field_->setFocus();
}

void Window3::PushButton1_Action() {
    Window1* w = Window1::existing();
    if (!w) return;
    const QString text = field_->text();
    // Whitespace-only input is treated as Cancel rather than refused.
    if (text.trimmed().isEmpty()) {
        PushButton2_Action(); // no size: as Cancel
        return;
    }
    const double value = Val(text);
    // An out-of-range value beeps and leaves the window open with the text still in the field.
    if (value < kMinFontSize || value > kMaxFontSize) {
        ui().beep();
        return;
    }
    // The untrimmed text is inserted, and the row index that insertFontSizeRow returns becomes the
    // popup's selection.
    w->PopupMenu1()->setListIndex(w->insertFontSizeRow(w->PopupMenu1(), text));
    w->Modalup = false;
    close();
}

void Window3::PushButton2_Action() {
    close();
}

void Window3::closeEvent(QCloseEvent* e) {
    if (Window1* w = Window1::existing()) {
        w->Modalup = false;
        w->restoreChosenFontSize(); // left on "Custom...", the popup would give new text size 0
        w->focusDrawing();          // as after a listed size: the arrows move the selection
    }
    // The base handler accepts the event, so the close always goes ahead.
    QWidget::closeEvent(e);
}

} // namespace dy
