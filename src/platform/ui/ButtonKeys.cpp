#include "platform/ui/ButtonKeys.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

namespace dy {
namespace {

// A push button the rule looks after: every one but those of a button box.
QPushButton* ruledButton(QObject* o) {
    auto* b = qobject_cast<QPushButton*>(o);
    if (!b || qobject_cast<QDialogButtonBox*>(b->parentWidget())) return nullptr;
    return b;
}

QList<QPushButton*> buttonsOf(const QWidget* window) {
    QList<QPushButton*> out;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->window() == window) out.append(b);
    return out;
}

bool isReturn(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers();
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (mods == Qt::NoModifier || mods == Qt::KeypadModifier);
}

class ButtonKeysFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Polish:
            // Qt's own handling (a dialog's buttons only) would move the mark its own way
            // and make the first button of a dialog without one its default.
            if (QPushButton* b = ruledButton(watched)) b->setAutoDefault(false);
            return false;
        case QEvent::FocusIn:
            if (QPushButton* b = ruledButton(watched); b && !fromPopup(event)) lendMark(b);
            return false;
        case QEvent::FocusOut:
            if (watched == lent_ && !fromPopup(event)) giveMarkBack();
            return false;
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

private:
    QPointer<QPushButton> lent_;          // shows as the default while it has the focus
    QList<QPointer<QPushButton>> hidden_; // its window's own default, meanwhile unmarked

    static bool fromPopup(const QEvent* e) {
        return static_cast<const QFocusEvent*>(e)->reason() == Qt::PopupFocusReason;
    }

    void lendMark(QPushButton* b) {
        giveMarkBack();
        if (b->isDefault()) return;
        for (QPushButton* other : buttonsOf(b->window())) {
            if (other == b || !other->isDefault()) continue;
            hidden_.append(other);
            other->setDefault(false);
        }
        b->setDefault(true);
        lent_ = b;
    }

    // The own default comes back unless the window chose another one meanwhile.
    void giveMarkBack() {
        QPointer<QPushButton> b = lent_;
        const QList<QPointer<QPushButton>> hidden = hidden_;
        lent_.clear();
        hidden_.clear();
        if (!b) return;
        b->setDefault(false);
        const QList<QPushButton*> all = buttonsOf(b->window());
        if (std::any_of(all.begin(), all.end(), [](QPushButton* o) { return o->isDefault(); }))
            return;
        for (const QPointer<QPushButton>& own : hidden)
            if (own && all.contains(own.data())) own->setDefault(true);
    }

    static bool keyPress(QObject* watched, QKeyEvent* e) {
        if (!isReturn(e) || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        QPushButton* press = ruledButton(w); // a key reaches a button when it has the focus
        if (!press) {
            // Not taken on the way up to a plain window: as a dialog does, its default.
            if (!w->isWindow() || qobject_cast<QDialog*>(w)) return false;
            const QList<QPushButton*> all = buttonsOf(w);
            const auto def = std::find_if(all.begin(), all.end(), [](QPushButton* b) {
                return b->isDefault() && b->isVisible();
            });
            if (def == all.end()) return false;
            press = *def;
        }
        if (press->isEnabled()) press->click();
        e->accept();
        return true;
    }
};

} // namespace

void installButtonKeys() {
    static QPointer<ButtonKeysFilter> filter;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || filter) return;
    filter = new ButtonKeysFilter(app);
    app->installEventFilter(filter);
}

} // namespace dy
