#pragma once
// What comes later than the coach's own command (a drawing handed over from the desktop, a
// launcher that fails after its menu item returned, a timer's failure) waits for the
// coach: it never acts while a modal dialog, menu, popup or gesture holds the program, so it
// never covers a question nor cuts a drag short. What tells the coach something also waits
// while another program has the keyboard, so it never takes the keys from it: the main window
// asks for attention (the window manager's urgency hint) and the word comes once the coach is
// back in the program. Such a word goes through tellLater alone, and takes neither the
// keyboard nor the program.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace dy {

// What the application counts as holding the program, and its main window. Without them
// nothing holds it and no window asks for attention.
struct CoachHooks {
    std::function<bool()> programFree; // no modal dialog, menu, popup, gesture or handler
                                       // holds it
    std::function<QWidget*()> mainWindow;
};
// Installs the hooks (empty ones remove them).
void installCoachHooks(CoachHooks hooks);

// Whether the installed test finds the program free.
bool programFree();

class WhenFree : public QObject {
public:
    enum class Waits {
        ForFree,  // until nothing holds the program
        ForCoach, // until nothing holds it and it has the keyboard: what tells the coach
    };
    // `action` is run unguarded: it guards its own work (it may ask whether a handler runs).
    WhenFree(Waits waits, std::function<void()> action, QObject* parent = nullptr);

    // Runs the action from the event loop once the program is free (and, for ForCoach, the
    // coach is in it); it is tried every tenth of a second. A request while one waits is
    // the same request.
    void request();
    bool waiting() const { return timer_.isActive(); }

private:
    void tryNow();

    Waits waits_;
    std::function<void()> action_;
    QTimer timer_;
    bool alerted_ = false; // the main window asked for attention in this spell away
};

// A word that comes later than the coach's own act.
struct LaterWord {
    QString text;
    QPointer<QWidget> about;      // the window it concerns; null, gone or not shown: the main one
    bool beep = false;            // a beep as it shows
    std::function<void()> closed; // runs (guarded) once the coach closed it
};

// The one way to tell the coach what comes later than his own act (a launcher's failure, a
// feedback form's answer, an undo snapshot's or a painting's failure): it waits as a
// WhenFree::Waits::ForCoach action, then shows once through UiServices, taking neither the
// keyboard nor the program, in front of the window it concerns, until the coach closes it.
// Dropped when `context` (default: the application) is gone first; `where` (a literal) names
// it where something fails. Returns the wait, which is deleted once the word shows: a caller
// whose failure may come again meanwhile keeps a QPointer to it and tells it once.
WhenFree* tellLater(const char* where, LaterWord word, QObject* context = nullptr);

} // namespace dy
