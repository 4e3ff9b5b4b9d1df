#include "platform/ui/SmallWindows.h"

#include "platform/ui/WindowManagerActivation.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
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

constexpr char kChoosesOwnFocus[] = "dyChoosesOwnFocus";

// Marked, or opened by a window that is (a message box of a file dialog).
bool choosesOwnFocus(const QWidget* w) {
    for (const QWidget* c = w; c; c = c->parentWidget())
        if (c->property(kChoosesOwnFocus).toBool()) return true;
    return false;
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

// Whether `w` is a dialog or tool window that stays in front of the main window.
bool inFrontOfMain(const QWidget* w, const QWidget* mainWindow) {
    return isSmallWindow(w, mainWindow) && staysInFront(w);
}

// A window of its own: help, the feedback forms, About.
bool ownWindow(const QWidget* w, const QWidget* mainWindow) {
    return isSmallWindow(w, mainWindow) && !staysInFront(w);
}

// The keyboard's hand-back, one state machine. Its one remembered window is the dialog or
// tool window in front of the main window that the keyboard goes back to; `step` alone
// changes it and the phase:
//   AtWork     the coach works in the program; the window remembered is the last one in front
//              of the main window that had the keyboard, none once the coach picked the main
//              window or a window of its own: a key or press in it, a button held down over it
//              as it was activated, or the window manager asked for it (a taskbar, a window
//              switcher, the program). The window manager passing it the keyboard by itself
//              (xfwm4 as it hides the windows to show the desktop) is no pick.
//   Away       the program was left or its main window minimised. What had the keyboard then
//              is remembered: a window in front of the main one; the main window and a window
//              of its own are the window manager's to give the keyboard back to. A key or a
//              press in a window of its own meanwhile (help, up alone) is no choice among the
//              drawing's windows.
//   ComingBack the program is active with its main window up again: the window manager's
//              activation of the main window (it never picks a window in front of it) hands
//              the keyboard to the remembered window, once every window-system event the X
//              server sent before has come; a button held over the main window as it was
//              activated, any other window activated, a key or a press is the coach's pick.
//   HandedBack the remembered window was asked for; until the coach's next key or press, a
//              press on another window asks the window manager for that one, after it.
class SmallWindowFilter : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> mainWindow;

    enum class Phase { AtWork, Away, ComingBack, HandedBack };
    enum class Happening {
        Left,             // the program as a whole lost the keyboard
        Minimised,        // the main window was minimised
        Back,             // the program got the keyboard back, or its main window came up
        Activated,        // a program window became the active one
        HandBackDue,      // the main window activated while coming back, past the events
                          // the X server sent before
        Pressed,          // the coach pressed a mouse button in a program window
        KeyPressed,       // the coach pressed a key in a program window
        ProgramActivates, // the program puts a window in front with the keyboard
    };

    // The program as a whole lost or got back the keyboard (Qt's application state follows
    // the X focus: inactive once no program window has it; the window that had it is still
    // the active one while Qt tells so).
    void applicationStateChanged(Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            step(Happening::Back, nullptr);
        else if (state == Qt::ApplicationInactive)
            step(Happening::Left, QApplication::activeWindow());
    }

    // The program puts `window` in front with the keyboard (a menu item, a new window, a
    // drawing handed over by a later start): the coach's pick, which no hand-back overrules,
    // also when the program is away and comes back by it.
    void programActivates(QWidget* window) { step(Happening::ProgramActivates, window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous()) shownByTheProgram(w);
            return false;
        case QEvent::WindowActivate:
            if (w->isWindow()) step(Happening::Activated, w);
            return false;
        case QEvent::WindowStateChange:
            if (w == mainWindow) {
                const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(
                    Qt::WindowMinimized);
                if (w->isMinimized() && !was)
                    step(Happening::Minimised, QApplication::activeWindow());
                else if (!w->isMinimized() && was)
                    step(Happening::Back, nullptr);
            }
            return false;
        case QEvent::MouseButtonPress:
            if (event->spontaneous())
                step(Happening::Pressed, w->window(),
                     quint32(static_cast<QMouseEvent*>(event)->timestamp()));
            return false;
        case QEvent::KeyPress:
            if (event->spontaneous()) step(Happening::KeyPressed, w->window());
            return false;
        default:
            return false;
        }
    }

private:
    Phase phase_ = Phase::AtWork;
    QPointer<QWidget> remembered_;
    bool handBackAsked_ = false; // HandBackDue is on its way

    // `window`: the one the happening concerns (for Left and Minimised the active window);
    // `time`: a press's X server time.
    void step(Happening what, QWidget* window, quint32 time = 0) {
        switch (what) {
        case Happening::ProgramActivates:
            phase_ = Phase::AtWork;
            track(window);
            return;
        case Happening::Left:
        case Happening::Minimised:
            if (phase_ == Phase::Away) return;
            phase_ = Phase::Away;
            // Else the main window or help (given the keyboard as the main window went), or
            // unknown: the one in front of the main window that had it last, as tracked.
            if (window && inFrontOfMain(window, mainWindow)) remembered_ = window;
            return;
        case Happening::Back:
            if (phase_ == Phase::Away && isBack()) comeBack();
            return;
        case Happening::Activated: {
            // Read at every activation, so that none is left over for a later one.
            const bool asked = activationWasAsked(window);
            if (phase_ == Phase::Away && isBack()) {
                comeBack();
                if (window == mainWindow) return;
            }
            switch (phase_) {
            case Phase::AtWork:
                // The main window or a window of its own only when picked: the window manager
                // may pass it the keyboard as it hides the one in front of the main window on
                // the way to minimising both (xfwm4 showing the desktop).
                if (inFrontOfMain(window, mainWindow) || asked || buttonHeldOver(window))
                    track(window);
                return;
            case Phase::Away: // help given the keyboard while the main window is minimised
            case Phase::HandedBack:
                return;
            case Phase::ComingBack:
                if (window == mainWindow) {
                    mainActivatedComingBack();
                } else {
                    phase_ = Phase::AtWork; // the coach's pick
                    track(window);
                }
                return;
            }
            return;
        }
        case Happening::HandBackDue:
            handBackAsked_ = false;
            if (phase_ != Phase::ComingBack || QApplication::activeWindow() != mainWindow) return;
            if (canHandBackTo(remembered_)) {
                phase_ = Phase::HandedBack;
                remembered_->raise();
                remembered_->activateWindow();
            } else {
                phase_ = Phase::AtWork;
                remembered_ = nullptr;
            }
            return;
        case Happening::Pressed:
        case Happening::KeyPressed:
            if (phase_ == Phase::AtWork) {
                track(window);
                return;
            }
            if (phase_ == Phase::Away && ownWindow(window, mainWindow)) return;
            if (what == Happening::Pressed && phase_ == Phase::HandedBack &&
                window != remembered_ &&
                (window == mainWindow || isSmallWindow(window, mainWindow)))
                activateThroughWindowManager(window, time);
            phase_ = Phase::AtWork;
            track(window);
            return;
        }
    }

    // The program is active and its main window up.
    bool isBack() const {
        return QGuiApplication::applicationState() == Qt::ApplicationActive && mainWindow &&
               !mainWindow->isMinimized();
    }

    void comeBack() {
        phase_ = Phase::ComingBack;
        if (QApplication::activeWindow() == mainWindow) mainActivatedComingBack();
    }

    // The main window activated while coming back. A button held down over it is the coach's
    // click on it (xfwm4 activates a window clicked before it hands it the press); else the
    // hand-back waits for every event the X server sent the program before now, so that a
    // press handed on meanwhile goes first.
    void mainActivatedComingBack() {
        if (handBackAsked_) return;
        if (buttonHeldOver(mainWindow)) {
            phase_ = Phase::AtWork;
            remembered_ = nullptr;
            return;
        }
        handBackAsked_ = true;
        afterWindowSystemEvents(this, [this] { step(Happening::HandBackDue, nullptr); });
    }

    // At work, the coach's pick: the window remembered follows the keyboard among those in
    // front of the main window; none once the main window or a window of its own is picked.
    void track(QWidget* window) {
        if (window && inFrontOfMain(window, mainWindow))
            remembered_ = window;
        else if (window == mainWindow || (window && ownWindow(window, mainWindow)))
            remembered_ = nullptr;
    }

    // A modal window opened meanwhile keeps the keyboard: the window is blocked.
    bool canHandBackTo(const QWidget* window) const {
        const QWidget* modal = QApplication::activeModalWidget();
        return window && canTakeTheKeyboard(window, mainWindow) && (!modal || modal == window);
    }

    // A window's Show comes after its native window is made and before it is mapped, when
    // the window manager is told what it is transient for. A spontaneous Show is the window
    // system's (the program restored from minimised), which leaves the keyboard alone.
    void shownByTheProgram(QWidget* w) {
        if (!isSmallWindow(w, mainWindow)) return;
        if (QWindow* handle = w->windowHandle(); handle && staysInFront(w)) {
            const QWindow* parent = handle->transientParent();
            if (!parent || !parent->isVisible()) {
                if (QWindow* owner = ownerFor(w, mainWindow)) handle->setTransientParent(owner);
            }
        }
        if (w->testAttribute(Qt::WA_ShowWithoutActivating)) return;
        programActivates(w);
        if (!w->focusWidget() && !choosesOwnFocus(w)) {
            if (QWidget* field = firstTextField(w)) field->setFocus(Qt::ActiveWindowFocusReason);
        }
        w->raise();
        w->activateWindow(); // once mapped; Qt asks the window manager then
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
        watchActivationRequests();
    }
    filter->mainWindow = mainWindow;
}

void letChooseOwnFocus(QWidget& window) {
    window.setProperty(kChoosesOwnFocus, true);
}

void bringForward(QWidget& window) {
    if (SmallWindowFilter* filter = theFilter()) filter->programActivates(&window);
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace dy
