#include "platform/ui/SmallWindows.h"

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

class SmallWindowFilter : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> mainWindow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous()) shownByTheProgram(w);
            return false;
        case QEvent::WindowActivate:
            if (w->isWindow()) lastActive_ = w;
            return false;
        case QEvent::WindowStateChange:
            if (w == mainWindow)
                mainWindowStateChanged(static_cast<QWindowStateChangeEvent*>(event));
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> lastActive_;    // the program window that had the keyboard last
    QPointer<QWidget> keyboardOwner_; // the small window that had it as the program minimised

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
        if (!w->focusWidget() && !choosesOwnFocus(w)) {
            if (QWidget* field = firstTextField(w)) field->setFocus(Qt::ActiveWindowFocusReason);
        }
        w->raise();
        w->activateWindow(); // once mapped; Qt asks the window manager then
    }

    // The window manager minimises the main window with the small windows that stay in front
    // of it, and restores them together, activating the main window. The keyboard goes back
    // to the small window that had it; otherwise it stays with the main window.
    void mainWindowStateChanged(const QWindowStateChangeEvent* e) {
        const bool minimised = mainWindow->isMinimized();
        if (minimised && !e->oldState().testFlag(Qt::WindowMinimized)) {
            QWidget* had = lastActive_;
            const bool small = had && isSmallWindow(had, mainWindow) && staysInFront(had);
            keyboardOwner_ = small && had->isVisible() ? had : nullptr;
        } else if (!minimised && e->oldState().testFlag(Qt::WindowMinimized) && keyboardOwner_) {
            // After the window manager's own activation of the main window.
            QTimer::singleShot(0, this, [this] {
                QWidget* owner = std::exchange(keyboardOwner_, nullptr);
                if (!owner || !owner->isVisible() || owner->isMinimized()) return;
                owner->raise();
                owner->activateWindow();
            });
        }
    }
};

} // namespace

void keepSmallWindowsInFront(QWidget* mainWindow) {
    static QPointer<SmallWindowFilter> filter;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    if (!filter) {
        filter = new SmallWindowFilter(app);
        app->installEventFilter(filter);
    }
    filter->mainWindow = mainWindow;
}

void bringForward(QWidget& window) {
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace dy
