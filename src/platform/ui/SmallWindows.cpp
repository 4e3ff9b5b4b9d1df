#include "platform/ui/SmallWindows.h"

#include "platform/ui/WindowManagerActivation.h"

#include <QApplication>
#include <QByteArrayView>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
            left(lastActive_);
        } else if (state == Qt::ApplicationActive && wasInactive_) {
            comeBack(QApplication::activeWindow());
        }
        wasInactive_ = state != Qt::ApplicationActive;
    }

    // The program puts a window in front with the keyboard (a menu item, a new window, a
    // drawing handed over by a later start): no hand-back overrules it, also when the program
    // is away and comes back by it.
    void programActivates() { endHandBack(); }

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
            if (event->spontaneous()) { // the coach is at work again
                endHandBack();
                askedFor_ = nullptr;
            }
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> lastActive_;  // the program window that had the keyboard last
    QPointer<QWidget> lastInFront_; // the last of the main window and those in front of it
    QPointer<QWidget> hadIt_;       // the window in front of the main one that had it when left
    QPointer<QWidget> returned_;    // while coming back: the window the keyboard goes back to
    QPointer<QWidget> askedFor_;    // the window handed back to, until the coach's next press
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

    // Leaving the program (another program takes the keyboard, the desktop is shown or
    // switched) or minimising its main window: a window that stays in front of the main
    // window and has the keyboard, or had it last of them when they are minimised (the window
    // manager may have given it to help meanwhile), is remembered. The main window and a
    // window of its own (help) are the window manager's to give the keyboard back to, as any
    // program's windows are.
    void left(QWidget* had) {
        returned_ = nullptr;
        askedFor_ = nullptr;
        hadIt_ = had && had->isVisible() && isSmallWindow(had, mainWindow) && staysInFront(had)
                     ? had
                     : nullptr;
    }

    // Back in the program by any path. The window manager places the keyboard by itself on
    // the main window, never on a window that stays in front of it (a tool window, a dialog):
    // that activation of the main window hands the keyboard back to the remembered window.
    // The hand-back ends once that window has it, or at any other window the coach picks.
    void comeBack(QWidget* arrival) {
        returned_ = hadIt_;
        if (arrival) arrivedAt(arrival);
    }

    void activated(QWidget* w) {
        lastActive_ = w;
        if (w == mainWindow || (isSmallWindow(w, mainWindow) && staysInFront(w))) lastInFront_ = w;
        arrivedAt(w);
    }

    void arrivedAt(QWidget* w) {
        if (!returned_) return;
        if (w != mainWindow) {
            endHandBack(); // the window handed back to, or the coach's pick
            return;
        }
        // After the window system's events already queued: a press that came with this
        // activation (a click on the main window to come back) ends the hand-back first.
        QTimer::singleShot(0, this, [this] {
            if (returned_ && QApplication::activeWindow() == mainWindow) handBack();
        });
    }

    void endHandBack() {
        returned_ = nullptr;
        hadIt_ = nullptr;
    }

    void handBack() {
        QWidget* owner = returned_;
        // A modal window opened meanwhile keeps the keyboard: the owner is blocked.
        const QWidget* modal = QApplication::activeModalWidget();
        if (!owner || !canTakeTheKeyboard(owner, mainWindow) || (modal && modal != owner)) {
            endHandBack();
            return;
        }
        askedFor_ = owner;
        owner->raise();
        owner->activateWindow();
    }

    // The coach clicked a program window: that window keeps the keyboard. The press may reach
    // the program before Qt makes it active again (the hand-back has not begun), or after the
    // window manager's activation of the main window (the hand-back already asked for another
    // window, which may even have the keyboard by now: the clicked one is asked again after
    // it, so the window manager activates it last).
    void pressed(QWidget* window) {
        QWidget* asked = askedFor_;
        askedFor_ = nullptr;
        endHandBack();
        if (!asked || window == asked) return;
        if (window == mainWindow || isSmallWindow(window, mainWindow))
            activateThroughWindowManager(window);
    }

    // The window manager minimises the main window with the small windows that stay in front
    // of it and restores them together, activating the main window: as leaving the program
    // and coming back, also while a window of its own (help) keeps the program active.
    void mainWindowStateChanged(const QWindowStateChangeEvent* e) {
        const bool minimised = mainWindow->isMinimized();
        const bool wasMinimised = e->oldState().testFlag(Qt::WindowMinimized);
        if (minimised && !wasMinimised) {
            left(lastInFront_);
        } else if (!minimised && wasMinimised) {
            // Help may have kept the keyboard meanwhile: that is no pick of the coach's.
            comeBack(QApplication::activeWindow() == mainWindow ? mainWindow.data() : nullptr);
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
