#include "platform/ui/ButtonKeys.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace dy {
namespace {

// A push button the rule looks after: every one but those of a button box. A button on its
// way out is no longer a QPushButton here (its own destructor has run), so none is taken.
QPushButton* ruledButton(QObject* o) {
    auto* b = qobject_cast<QPushButton*>(o);
    if (!b || qobject_cast<QDialogButtonBox*>(b->parentWidget())) return nullptr;
    return b;
}

// The push buttons among `parent`'s widgets, not those of its child windows. A widget that
// is deleting its children has empty places in its list for those already gone.
void collectButtons(const QObject* parent, QList<QPushButton*>& out) {
    for (QObject* child : parent->children()) {
        if (!child || !child->isWidgetType() || static_cast<QWidget*>(child)->isWindow()) continue;
        if (auto* b = qobject_cast<QPushButton*>(child)) out.append(b);
        collectButtons(child, out);
    }
}

QList<QPushButton*> buttonsOf(const QWidget* window) {
    QList<QPushButton*> out;
    collectButtons(window, out);
    return out;
}

// The buttons the rule keeps across events are held as widgets: a QPointer's own downcast to
// QPushButton would be made on a button already on its way out. This is the button, while it
// is one.
using Kept = QPointer<QWidget>;
QPushButton* alive(const Kept& kept) {
    return qobject_cast<QPushButton*>(kept.data());
}

bool isReturn(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers();
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (mods == Qt::NoModifier || mods == Qt::KeypadModifier);
}

// The mark a focused button borrows from its window's own default. It is handed back when
// the focus leaves that button, and when the button or its window hides: a window is hidden
// before it deletes its buttons, so the rule never reaches a button or a window on its way
// out. The buttons kept across events are QPointers to widgets, taken as buttons only while
// they are ones.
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
            if (QPushButton* b = ruledButton(watched);
                b && !fromPopup(event) && b->window()->isVisible())
                lendMark(b);
            return false;
        case QEvent::FocusOut:
            if (lent_ && watched == lent_.data() && !fromPopup(event)) {
                if (ruledButton(watched))
                    giveMarkBack();
                else
                    forgetMark(); // deleted while it had the focus
            }
            return false;
        case QEvent::Hide:
            if (lent_ && (watched == lent_.data() || watched == lent_->window())) giveMarkBack();
            return false;
        case QEvent::Paint:
            if (QPushButton* b = ruledButton(watched)) keepMarkLent(b);
            return false;
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent*>(event));
        default:
            return false;
        }
    }

private:
    Kept lent_;          // shows as the default while it has the focus
    QList<Kept> hidden_; // its window's own default, meanwhile unmarked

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

    // A default the window chose while the mark is lent (a dialog's new default also takes
    // the mark from the lent button): it is the window's own default from now on and shows
    // once the focus leaves the buttons, so only the button Return would press is marked.
    void keepMarkLent(QPushButton* b) {
        QPushButton* lent = alive(lent_);
        if (!lent || b == lent || !b->isDefault() || b->window() != lent->window()) return;
        hidden_ = {b};
        b->setDefault(false);
        if (!lent->isDefault()) lent->setDefault(true);
    }

    // The own default comes back unless the window chose another one meanwhile.
    void giveMarkBack() {
        QPushButton* b = alive(lent_);
        const QList<Kept> hidden = std::exchange(hidden_, {});
        lent_.clear();
        if (!b) return;
        b->setDefault(false);
        restoreOwnDefault(b->window(), hidden);
    }

    // The lent button was deleted with the focus: once that is over (a window deletes its
    // buttons one by one), its window's own default comes back if the window is still there.
    void forgetMark() {
        lent_.clear();
        const QList<Kept> hidden = std::exchange(hidden_, {});
        QTimer::singleShot(0, this, [hidden] {
            for (const Kept& own : hidden)
                if (QPushButton* b = alive(own)) return restoreOwnDefault(b->window(), hidden);
        });
    }

    static void restoreOwnDefault(const QWidget* window, const QList<Kept>& hidden) {
        const QList<QPushButton*> all = buttonsOf(window);
        if (std::any_of(all.begin(), all.end(), [](QPushButton* o) { return o->isDefault(); }))
            return;
        for (const Kept& own : hidden)
            if (QPushButton* b = alive(own); b && all.contains(b)) b->setDefault(true);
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
