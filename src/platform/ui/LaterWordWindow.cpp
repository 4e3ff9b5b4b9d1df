#include "platform/ui/LaterWordWindow.h"

#include "platform/ui/SmallWindows.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

namespace dy {
namespace {

constexpr char kLaterWord[] = "dyLaterWord";

// Gives `window` the keyboard at once, past the window manager, as a program may among its own
// windows while one of them has it. The window manager hears of it before whatever the
// program asks next: the word unmapped then is no longer the focused window, and the window
// manager passes the keyboard on to none (xfwm4 would pass it to the window the word stands in
// front of). The server's time of the request: no input of the coach's asks (the title bar's
// close comes from the window manager), and the word had the keyboard since the last one.
// Elsewhere, Qt's activation.
void giveKeyboardTo(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window->windowHandle()) {
        window->activateWindow();
        return;
    }
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                        xcb_window_t(window->windowHandle()->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
}

// The program's window that `handle` shows, when it is one.
QWidget* widgetOf(const QWindow* handle) {
    if (!handle) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == handle) return top;
    return nullptr;
}

class LaterWordBox : public QMessageBox {
public:
    LaterWordBox(const QString& text, QWidget* window, std::function<void()> closed)
        : QMessageBox(QMessageBox::NoIcon, QCoreApplication::applicationName(), text,
                      QMessageBox::Ok, window),
          closed_(std::move(closed)) {
        setProperty(kLaterWord, true);
        letChooseOwnFocus(*this);
        setWindowModality(Qt::NonModal);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_DeleteOnClose);
        // Before what had the keyboard as it showed, the window it stands in front of.
        if (window) noteKeyboard(window->window());
        noteKeyboard(QApplication::activeWindow());
        connect(qApp, &QGuiApplication::focusWindowChanged, this,
                [this](QWindow* now) { noteKeyboard(widgetOf(now)); });
        // Once Qt has let the program's active window go with it.
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] {
            QTimer::singleShot(0, this, [this] { askForAttentionWhenLeftUnread(); });
        });
        connect(this, &QDialog::finished, this, [this] {
            if (closed_) closed_();
        });
        qApp->installEventFilter(this);
    }

    void setVisible(bool visible) override {
        // Asked for before the word goes, so that the window manager does not pick another.
        if (!visible && isVisible() && isActiveWindow())
            if (QWidget* back = hadTheKeyboard()) giveKeyboardTo(back);
        QMessageBox::setVisible(visible);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            // Once the word is on screen: the X server sends what comes after its mapping
            // after its exposure, so an earlier key still queued is no sign of the coach.
            if (event->spontaneous() && watched->isWidgetType() && windowHandle() &&
                windowHandle()->isExposed())
                read_ = true;
            break;
        case QEvent::WindowActivate:
            if (watched != this) break;
            // The window that had the keyboard went (closed, hidden, minimised) and the
            // window manager passed the keyboard on to the word, as to the next window in its
            // order: it goes where it would have gone without the word. Else the coach's pick.
            if (const QWidget* last = had_.isEmpty() ? nullptr : had_.last().data();
                !last || !canTakeTheKeyboard(last)) {
                if (QWidget* back = hadTheKeyboard()) {
                    giveKeyboardTo(back);
                    break;
                }
            }
            read_ = true;
            break;
        default:
            break;
        }
        return QMessageBox::eventFilter(watched, event);
    }

private:
    std::function<void()> closed_;
    QList<QPointer<QWidget>> had_; // the program windows that had the keyboard, latest last
    bool read_ = false;            // the coach was in the program since the word showed

    static bool canTakeTheKeyboard(const QWidget* window) {
        return window->isVisible() && !window->isMinimized();
    }

    void noteKeyboard(QWidget* window) {
        if (!window || isLaterWordWindow(window)) return;
        had_.removeAll(window);
        had_.removeAll(nullptr);
        had_.append(window);
    }

    // The program window that had the keyboard last and can take it back.
    QWidget* hadTheKeyboard() const {
        for (auto it = had_.crbegin(); it != had_.crend(); ++it)
            if (*it && canTakeTheKeyboard(*it)) return *it;
        return nullptr;
    }

    void askForAttentionWhenLeftUnread() {
        if (QGuiApplication::applicationState() != Qt::ApplicationActive && !read_ && isVisible() &&
            parentWidget())
            QApplication::alert(parentWidget()->window());
    }
};

} // namespace

void showLaterWordWindow(const QString& text, QWidget* window, std::function<void()> closed) {
    (new LaterWordBox(text, window, std::move(closed)))->show();
}

bool isLaterWordWindow(const QWidget* window) {
    return window && window->property(kLaterWord).toBool();
}

} // namespace dy
