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
    // A window's Show comes after its native window is made and before it is mapped, when
    // the window manager is told what it is transient for. A spontaneous Show is the window
    // system's (the program restored from minimised): the keyboard stays where it is.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!isSmallWindow(w, mainWindow)) return false;
        if (QWindow* handle = w->windowHandle(); handle && staysInFront(w)) {
            const QWindow* parent = handle->transientParent();
            if (!parent || !parent->isVisible()) {
                if (QWindow* owner = ownerFor(w, mainWindow)) handle->setTransientParent(owner);
            }
        }
        if (w->testAttribute(Qt::WA_ShowWithoutActivating)) return false;
        if (!w->focusWidget() && !choosesOwnFocus(w)) {
            if (QWidget* field = firstTextField(w)) field->setFocus(Qt::ActiveWindowFocusReason);
        }
        w->raise();
        w->activateWindow(); // once mapped; Qt asks the window manager then
        return false;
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

} // namespace dy
