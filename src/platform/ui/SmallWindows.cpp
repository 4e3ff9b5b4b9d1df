#include "platform/ui/SmallWindows.h"

#include <QApplication>
#include <QByteArrayView>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace dy {
namespace {

bool isSmallWindow(const QWidget* w, const QWidget* mainWindow) {
    if (!w->isWindow() || w == mainWindow) return false;
    if (w->windowFlags().testFlag(Qt::FramelessWindowHint)) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// Whether `w` is `candidate` or a window that `candidate` stays in front of.
bool inFrontChain(const QWindow* candidate, const QWindow* w) {
    for (const QWindow* c = candidate; c; c = c->transientParent())
        if (c == w) return true;
    return false;
}

// The shown program window the new window belongs in front of.
QWindow* ownerFor(const QWidget* w, QWidget* mainWindow) {
    for (QWidget* candidate :
         {QApplication::activeWindow(), QApplication::activeModalWidget(), mainWindow}) {
        if (!candidate || candidate == w || !candidate->isVisible()) continue;
        QWindow* handle = candidate->window()->windowHandle();
        if (handle && !inFrontChain(handle, w->windowHandle())) return handle;
    }
    return nullptr;
}

// A window of its own (help, the feedback forms) is minimised and stacked by itself: the
// window manager keeps a transient window above its owner and minimises the two together.
bool staysInFront(const QWidget* w) {
    return w->windowType() != Qt::Window;
}

// Qt's own dialogs (page setup, print, file, colour, message box) choose their focus
// themselves. The program's windows are plain widgets and dialogs, or classes of its own.
bool choosesOwnFocus(const QWidget* w) {
    const QMetaObject* type = w->metaObject();
    if (type == &QWidget::staticMetaObject || type == &QDialog::staticMetaObject) return false;
    return !QByteArrayView(type->className()).startsWith("dy::");
}

bool takesText(const QWidget* w) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (const auto* area = qobject_cast<const QTextEdit*>(w)) return !area->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return !plain->isReadOnly();
    return false;
}

// The first text field or area of the window's tab order that can be typed into, else null.
QWidget* firstTextField(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && takesText(w))
            return w;
    }
    return nullptr;
}

// Whether `w` can take the keyboard back: shown and not minimised. A window that stays in
// front of the main window is minimised and restored with it, and Qt may hear of its own
// restoring after the main window's.
bool canTakeTheKeyboard(const QWidget* w, const QWidget* mainWindow) {
    if (!w->isVisible()) return false;
    if (!w->isMinimized()) return true;
    return staysInFront(w) && mainWindow && !mainWindow->isMinimized();
}

class SmallWindowFilter : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> mainWindow;

    // The program as a whole lost or got back the keyboard (Qt's application state follows
    // the X focus: inactive once no program window has it).
    void applicationStateChanged(Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive) {
            left();
        } else if (state == Qt::ApplicationActive && wasInactive_) {
            comeBack();
        }
        wasInactive_ = state != Qt::ApplicationActive;
    }

    // The program puts a window in front with the keyboard (a menu item, a new window): no
    // hand-back overrules it.
    void programActivates() { returned_ = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous()) shownByTheProgram(w);
            return false;
        case QEvent::WindowActivate:
            if (w->isWindow()) activated(w);
            return false;
        case QEvent::WindowStateChange:
            if (w == mainWindow)
                mainWindowStateChanged(static_cast<QWindowStateChangeEvent*>(event));
            return false;
        case QEvent::MouseButtonPress:
            if (event->spontaneous()) pressed(w->window());
            return false;
        case QEvent::KeyPress:
            if (event->spontaneous()) returned_ = nullptr; // the coach is at work again
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> lastActive_; // the program window that had the keyboard last
    QPointer<QWidget> hadIt_;      // the one that had it when the program was left
    QPointer<QWidget> returned_;   // while coming back: the window the keyboard goes back to
    bool wasInactive_ = false;

    // A window's Show comes after its native window is made and before it is mapped, when
    // the window manager is told what it is transient for. A spontaneous Show is the window
    // system's (the program restored from minimised): see mainWindowStateChanged.
    void shownByTheProgram(QWidget* w) {
        if (!isSmallWindow(w, mainWindow)) return;
        if (QWindow* handle = w->windowHandle(); handle && staysInFront(w)) {
            const QWindow* parent = handle->transientParent();
            if (!parent || !parent->isVisible()) {
                if (QWindow* owner = ownerFor(w, mainWindow)) handle->setTransientParent(owner);
            }
        }
        if (w->testAttribute(Qt::WA_ShowWithoutActivating)) return;
        programActivates();
        if (!w->focusWidget() && !choosesOwnFocus(w)) {
            if (QWidget* field = firstTextField(w)) field->setFocus(Qt::ActiveWindowFocusReason);
        }
        w->raise();
        w->activateWindow(); // once mapped; Qt asks the window manager then
    }

    // Leaving the program (another program takes the keyboard, the program is minimised,
    // the desktop shown or switched): the window that has the keyboard is remembered.
    void left() {
        returned_ = nullptr;
        QWidget* had = lastActive_;
        hadIt_ = had && had->isVisible() && (had == mainWindow || isSmallWindow(had, mainWindow))
                     ? had
                     : nullptr;
    }

    // Back in the program by any path. The window manager places the keyboard by itself on
    // the main window (it never picks a tool window), possibly more than once, and in any
    // order with what Qt hears of the windows it shows again: until the coach presses a key
    // or a mouse button, every activation of another window hands the keyboard back.
    void comeBack() {
        returned_ = hadIt_;
        if (QWidget* active = QApplication::activeWindow(); active && active != returned_)
            handBack();
    }

    void activated(QWidget* w) {
        lastActive_ = w;
        if (returned_ && w != returned_) handBack();
    }

    void handBack() {
        QWidget* owner = returned_;
        if (!owner || !canTakeTheKeyboard(owner, mainWindow)) {
            returned_ = nullptr;
            return;
        }
        // A modal window opened meanwhile keeps the keyboard: the owner is blocked.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != owner) {
            returned_ = nullptr;
            return;
        }
        owner->raise();
        owner->activateWindow();
    }

    // The coach clicked a program window: that window keeps the keyboard, also when it was
    // the window manager's choice and the hand-back already asked for another (asked again
    // after it, so the window manager activates it last).
    void pressed(QWidget* window) {
        QWidget* asked = std::exchange(returned_, nullptr);
        if (!asked || window == asked) return;
        if (window == mainWindow || isSmallWindow(window, mainWindow)) window->activateWindow();
    }

    // The window manager minimises the main window with the small windows that stay in front
    // of it and restores them together, activating the main window: as leaving the program
    // and coming back, also while a window of its own (help) keeps the program active.
    void mainWindowStateChanged(const QWindowStateChangeEvent* e) {
        const bool minimised = mainWindow->isMinimized();
        const bool wasMinimised = e->oldState().testFlag(Qt::WindowMinimized);
        if (minimised && !wasMinimised) {
            left();
        } else if (!minimised && wasMinimised) {
            comeBack();
        }
    }
};

QPointer<SmallWindowFilter>& theFilter() {
    static QPointer<SmallWindowFilter> filter;
    return filter;
}

} // namespace

void keepSmallWindowsInFront(QWidget* mainWindow) {
    QPointer<SmallWindowFilter>& filter = theFilter();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    if (!filter) {
        filter = new SmallWindowFilter(app);
        app->installEventFilter(filter);
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, filter,
                         &SmallWindowFilter::applicationStateChanged);
    }
    filter->mainWindow = mainWindow;
}

void bringForward(QWidget& window) {
    if (SmallWindowFilter* filter = theFilter()) filter->programActivates();
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace dy
