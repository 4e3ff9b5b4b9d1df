#include "platform/ui/SmallWindows.h"

#include "platform/ui/SwitchWatchOnX.h"
#include "platform/ui/WindowKinds.h"
#include "platform/ui/WindowManagerActivation.h"
#include "platform/ui/WordsInFront.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace dy {
namespace {

// Whether `w` is `candidate` or a window that `candidate` stays in front of.
bool inFrontChain(const QWindow* candidate, const QWindow* w) {
    for (const QWindow* c = candidate; c; c = c->transientParent())
        if (c == w) return true;
    return false;
}

// The shown program window the new window belongs in front of: one the program gives the
// keyboard (never a word that comes later).
QWindow* ownerFor(const QWidget* w, QWidget* mainWindow) {
    for (QWidget* candidate :
         {QApplication::activeWindow(), QApplication::activeModalWidget(), mainWindow}) {
        if (!candidate || candidate == w || !candidate->isVisible() ||
            !rulesOf(candidate->window(), mainWindow).programGivesKeys)
            continue;
        QWindow* handle = candidate->window()->windowHandle();
        if (handle && !inFrontChain(handle, w->windowHandle())) return handle;
    }
    return nullptr;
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

// Whether the program may give `w` the keyboard now: of a kind it gives the keyboard, shown,
// not blocked by a modal window and not minimised. A window that stays in front of the main
// window is minimised and restored with it, and Qt may hear of its own restoring after the
// main window's.
bool canTakeTheKeyboard(const QWidget* w, const QWidget* mainWindow) {
    if (!w || !w->isVisible()) return false;
    const KindRules& rules = rulesOf(w, mainWindow);
    if (!rules.programGivesKeys) return false;
    // A modal window open meanwhile keeps the keyboard: the others are blocked.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != w) return false;
    if (!w->isMinimized()) return true;
    return rules.staysInFrontOf == StaysInFrontOf::Opener && mainWindow &&
           !mainWindow->isMinimized();
}

// The keyboard's hand-back, one state machine. Its one remembered window is one of a kind
// handed back (a dialog or tool window in front of the main window, a modal one) that the
// keyboard goes back to; `step` alone changes it and the phase. Each activation is classified
// first (platform/ui/WindowManagerActivation.h): asked of the window manager (a taskbar, the
// program), under a held button (a click), switched to by the window switcher from another
// program window (Alt+Tab), or passed by the window manager by itself.
//   AtWork     the coach works in the program; the window remembered is the last one of a kind
//              handed back that had the keyboard, none once the coach picked the main window
//              or a window of its own: a key or press in it, or its activation asked for,
//              clicked or switched to. A pass by the window manager (xfwm4 as it hides the
//              windows to show the desktop) picks nothing.
//   Away       the program was left or its main window minimised. What had the keyboard then
//              is remembered: a window of a kind handed back; the main window and a window of
//              its own are the window manager's to give the keyboard back to. A key or a press
//              in a window of its own meanwhile (help, up alone) is no choice among the
//              drawing's windows.
//   ComingBack the program is active with its main window up again: the main window's
//              activation (unless clicked or switched to) or any window's passed by the window
//              manager hands the keyboard to the remembered window, once every window-system
//              event the X server sent before has come and no switch of the window manager's
//              is under way; any other activation, a key or a press is the coach's pick.
//   HandedBack the remembered window was asked for; until the coach's next key or press, a
//              press on another window asks the window manager for that one, after it, and a
//              pass to another window as the desktop is shown no more goes back, as at work.
// A word that comes later is never remembered nor handed the keyboard: the window manager
// passing it the keyboard is passed on (to the window the hand-back gives it, else the one
// that had it last), and so is its closing while it has the keyboard; the window switcher's
// pick of it is the coach's, however the program was counted left meanwhile.
class SmallWindowFilter : public QObject {
public:
    using QObject::QObject;
    QPointer<QWidget> mainWindow;

    enum class Phase { AtWork, Away, ComingBack, HandedBack };
    enum class Happening {
        Left,             // the program as a whole lost the keyboard
        Minimised,        // the main window was minimised
        Back,             // the program got the keyboard back, or its main window came up
        Activated,        // a program window became the active one (classified)
        HandBackDue,      // a passed activation while coming back, past the events the X
                          // server sent before
        Pressed,          // the coach pressed a mouse button in a program window
        KeyPressed,       // the coach pressed a key in a program window
        ProgramActivates, // the program puts a window in front with the keyboard
        StrayPassDue,     // a window passed the keyboard at work or handed back, past the
                          // events the X server sent before
        PassOnDue,        // a word passed the keyboard at work, past the events the X server
                          // sent before
        WordPassesOn,     // a word that comes later with the keyboard passes it on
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

    // `word` goes; when it has the keyboard, it passes it on first.
    void wordCloses(QWidget* word) {
        if (word->isActiveWindow()) step(Happening::WordPassesOn, word);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous()) shownByTheProgram(w);
            return false;
        case QEvent::WindowActivate:
            if (w->isWindow()) step(Happening::Activated, w, howActivated(w));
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
        case QEvent::MouseButtonDblClick: // a press soon after one at the same spot
            if (event->spontaneous())
                step(Happening::Pressed, w->window(), Activation::Passed,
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
    QList<QPointer<QWidget>> hadKeys_; // the windows that had the keyboard, latest last
    QPointer<QWidget> lastActivated_;  // and how, as classified then
    Activation lastHow_ = Activation::Passed;
    QPointer<QWidget> leftFrom_;           // had the keyboard when the program was left
    QPointer<QWidget> handedTo_;           // the hand-back's window
    unsigned showingsEndedAtHandBack_ = 0; // of the desktop, as it was asked for
    QElapsedTimer handBackAsked_;          // since HandBackDue is on its way (invalid: none is)
    bool passedComingBack_ = false;        // and was asked by a pass nobody asked for
    bool awayMinimised_ = false;           // away because the main window was minimised
    QPointer<QWidget> passing_;            // a word the window manager passed the keyboard, at work
    QPointer<QWidget> strayPass_;          // another window it passed the keyboard (not a word)

    WindowKind kind(const QWidget* window) const { return kindOf(window, mainWindow); }
    bool isWord(const QWidget* window) const { return kind(window) == WindowKind::LaterWord; }
    bool handedBack(const QWidget* window) const { return rulesFor(kind(window)).handedBack; }

    // `window`: the one the happening concerns (for Left and Minimised the active window);
    // `how`: an activation's kind; `time`: a press's X server time.
    void step(Happening what, QWidget* window, Activation how = Activation::Passed,
              quint32 time = 0) {
        switch (what) {
        case Happening::ProgramActivates:
            phase_ = Phase::AtWork;
            track(window);
            return;
        case Happening::Left:
        case Happening::Minimised:
            if (phase_ == Phase::Away) return;
            phase_ = Phase::Away;
            awayMinimised_ = what == Happening::Minimised;
            // Else the main window, help (given the keyboard as the main window went) or a
            // word, or unknown: the one remembered at work.
            if (window && handedBack(window)) remembered_ = window;
            leftFrom_ = window && !isWord(window) ? window : latestThatCanTakeTheKeyboard();
            return;
        case Happening::Back:
            if (phase_ == Phase::Away && isBack()) comeBack();
            return;
        case Happening::Activated:
            if (!isWord(window)) noteKeys(window);
            lastActivated_ = window;
            lastHow_ = how;
            if (phase_ == Phase::Away && isBack()) {
                comeBack();
                return;
            }
            switch (phase_) {
            case Phase::AtWork:
                if (isWord(window)) {
                    // A click on it may still be on its way (openbox hands the press on after
                    // it focuses the window).
                    if (how == Activation::Passed) {
                        passing_ = window;
                        afterWindowSystemEvents(this,
                                                [this] { step(Happening::PassOnDue, nullptr); });
                    }
                } else if (handedBack(window) || how != Activation::Passed) {
                    track(window);
                } else {
                    noteStrayPass(window);
                }
                return;
            case Phase::Away: // help given the keyboard while the main window is minimised
                return;
            case Phase::HandedBack:
                if (how != Activation::Passed) return;
                if (isWord(window))
                    passOn(handedTo_);
                else
                    noteStrayPass(window);
                return;
            case Phase::ComingBack:
                activatedComingBack(window, how);
                return;
            }
            return;
        case Happening::HandBackDue:
            handBackAsked_.invalidate();
            if (phase_ != Phase::ComingBack || QApplication::activeWindow() != lastActivated_)
                return;
            if (QWidget* back = handBackTarget(); back && back != lastActivated_) {
                handBackTo(back);
            } else {
                phase_ = Phase::AtWork;
                if (back)
                    track(back);
                else
                    remembered_ = nullptr;
                if (isWord(lastActivated_)) passOn(nullptr);
            }
            return;
        case Happening::StrayPassDue:
            // Just after a hand-back, only a showing of the desktop ended since (not one the
            // coach came back by) explains a pass.
            if (QWidget* back = strayPassTarget();
                back && strayPass_ && QApplication::activeWindow() == strayPass_ && isBack() &&
                desktopShownNoMoreLately() &&
                (phase_ == Phase::AtWork || desktopShowingsEnded() > showingsEndedAtHandBack_))
                handBackTo(back);
            strayPass_ = nullptr;
            return;
        case Happening::PassOnDue:
            if (passing_ && passing_->isActiveWindow() && phase_ == Phase::AtWork) passOn(nullptr);
            passing_ = nullptr;
            return;
        case Happening::Pressed:
        case Happening::KeyPressed:
            if (window == passing_) passing_ = nullptr; // the coach's act on the word
            if (window == strayPass_) strayPass_ = nullptr;
            if (phase_ == Phase::AtWork) {
                track(window);
                return;
            }
            if (phase_ == Phase::Away && kind(window) == WindowKind::OwnWindow) return;
            if (what == Happening::Pressed && phase_ == Phase::HandedBack && window != handedTo_ &&
                canTakeTheKeyboard(window, mainWindow))
                activateThroughWindowManager(window, time);
            phase_ = Phase::AtWork;
            track(window);
            return;
        case Happening::WordPassesOn:
            passOn(nullptr);
            return;
        }
    }

    // Asks the window manager for `back`, which gets the keyboard back.
    void handBackTo(QWidget* back) {
        phase_ = Phase::HandedBack;
        handedTo_ = back;
        showingsEndedAtHandBack_ = desktopShowingsEnded();
        back->raise();
        back->activateWindow();
    }

    // The window a stray pass goes back to: at work the remembered one, handed back the
    // hand-back's; none when it cannot take the keyboard.
    QWidget* strayPassTarget() const {
        QWidget* back = phase_ == Phase::AtWork       ? remembered_.data()
                        : phase_ == Phase::HandedBack ? handedTo_.data()
                                                      : nullptr;
        return canTakeTheKeyboard(back, mainWindow) ? back : nullptr;
    }

    // Another window than the one that goes back passed the keyboard by the window manager by
    // itself, at work or just after a hand-back, as the desktop is shown no more (kwin, which
    // hid nothing, activates the main window): unless the coach acts there first, it goes
    // back. Elsewhere a pass may come on the way to hiding the windows (xfwm4 passes the
    // keyboard to the main window as it shows the desktop).
    void noteStrayPass(QWidget* window) {
        const QWidget* back = strayPassTarget();
        if (!back || window == back) return;
        strayPass_ = window;
        afterWindowSystemEvents(this, [this] { step(Happening::StrayPassDue, nullptr); });
    }

    // The program is active and its main window up.
    bool isBack() const {
        return QGuiApplication::applicationState() == Qt::ApplicationActive && mainWindow &&
               !mainWindow->isMinimized();
    }

    void comeBack() {
        phase_ = Phase::ComingBack;
        QWidget* active = QApplication::activeWindow();
        if (active && active == lastActivated_) activatedComingBack(active, lastHow_);
    }

    // A window activated while coming back. The main window, unless clicked or switched to,
    // stands for the program come back to; a window the window manager passed the keyboard to
    // by itself is no pick either (a word never is). Either waits for every event the X server
    // sent the program before now, so that a press handed on meanwhile goes first (xfwm4
    // activates a window clicked before it hands it the press), and for the end of a switch
    // under way (mutter, metacity: the switcher gives its pick the keys again as it ends).
    // Else the coach's pick.
    void activatedComingBack(QWidget* window, Activation how) {
        // A switch that began with the main window minimised (in help, up alone) is a way back.
        const bool picked =
            how == Activation::Clicked || (how == Activation::Switched && !awayMinimised_);
        const bool program = window == mainWindow && !picked;
        const bool passed = how == Activation::Passed &&
                            (window != remembered_ || !canTakeTheKeyboard(window, mainWindow));
        // The switcher's pick of a word is the coach's act on it, also when Qt counted the
        // program left while the switcher held the keyboard.
        const bool wordPassed = isWord(window) && how != Activation::Switched;
        if (program || passed || wordPassed) {
            passedComingBack_ = !program;
            // A mark lost to an X error never comes.
            constexpr qint64 kMarkLostAfter = 2000; // ms
            if (handBackAsked_.isValid() && handBackAsked_.elapsed() < kMarkLostAfter) return;
            handBackAsked_.start();
            afterWindowManagerGrab(this, [this] { step(Happening::HandBackDue, nullptr); });
            return;
        }
        phase_ = Phase::AtWork;
        track(window);
    }

    // At work, the coach's pick: the window remembered follows the keyboard among those of a
    // kind handed back; none once the main window or a window of its own is picked.
    void track(QWidget* window) {
        if (!window) return;
        if (handedBack(window))
            remembered_ = window;
        else if (!isWord(window) && kind(window) != WindowKind::None)
            remembered_ = nullptr;
    }

    // The window the keyboard goes back to: the remembered one; after a pass nobody asked for,
    // else the one that had the keyboard when the program was left (the main window and a
    // window of its own too). None when it cannot take it.
    QWidget* handBackTarget() const {
        if (canTakeTheKeyboard(remembered_, mainWindow)) return remembered_;
        if (passedComingBack_ && canTakeTheKeyboard(leftFrom_, mainWindow)) return leftFrom_;
        return nullptr;
    }

    QWidget* latestThatCanTakeTheKeyboard() const {
        for (auto it = hadKeys_.crbegin(); it != hadKeys_.crend(); ++it)
            if (canTakeTheKeyboard(*it, mainWindow)) return *it;
        return nullptr;
    }

    void noteKeys(QWidget* window) {
        if (kind(window) == WindowKind::None) return;
        hadKeys_.removeAll(window);
        hadKeys_.removeAll(nullptr);
        hadKeys_.append(window);
    }

    // A word has the keyboard that the coach did not give it: it goes to `to` when that can
    // take it, else to the window that had it last and can, past the window manager, so that
    // the window manager passes it on to none as the word goes. The program's act.
    void passOn(QWidget* to) {
        if (!canTakeTheKeyboard(to, mainWindow)) to = latestThatCanTakeTheKeyboard();
        if (!to) return;
        focusPastWindowManager(to);
        if (phase_ != Phase::HandedBack) phase_ = Phase::AtWork;
        track(to);
    }

    // A window's Show comes after its native window is made and before it is mapped, when
    // the window manager is told what it is transient for. A spontaneous Show is the window
    // system's (the program restored from minimised), which leaves the keyboard alone.
    void shownByTheProgram(QWidget* w) {
        const KindRules& rules = rulesOf(w, mainWindow);
        if (kind(w) == WindowKind::None || kind(w) == WindowKind::Main) return;
        if (QWindow* handle = w->windowHandle();
            handle && rules.staysInFrontOf == StaysInFrontOf::Opener) {
            const QWindow* parent = handle->transientParent();
            if (!parent || !parent->isVisible()) {
                if (QWindow* owner = ownerFor(w, mainWindow)) handle->setTransientParent(owner);
            }
        }
        if (rules.staysInFrontOf == StaysInFrontOf::Program)
            QTimer::singleShot(0, w, [w] { keepInFrontOfProgram(w); }); // once Qt mapped it
        if (!rules.takesKeysShown || w->testAttribute(Qt::WA_ShowWithoutActivating)) return;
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

void laterWordCloses(QWidget& word) {
    if (SmallWindowFilter* filter = theFilter()) filter->wordCloses(&word);
}

void bringForward(QWidget& window) {
    if (SmallWindowFilter* filter = theFilter()) filter->programActivates(&window);
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace dy
