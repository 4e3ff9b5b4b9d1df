#pragma once
// What comes later than the coach's own command (a drawing handed over from the desktop, a
// launcher that fails after its menu item returned, a timer's failure) waits for the
// coach: it never acts while a dialog, menu, popup or gesture holds the program, so it never
// covers a question nor cuts a drag short. What tells the coach something also waits while
// another program has the keyboard, so it never takes the keys from it: the main window asks
// for attention (the window manager's urgency hint) and the message comes once the coach is
// back in the program.
#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace dy {

// What the application counts as holding the program, and its main window. Without them
// nothing holds it and no window asks for attention.
struct CoachHooks {
    std::function<bool()> programFree; // no dialog, menu, popup, gesture or handler holds it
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

// Tells the coach something that comes later than his command: `tell` runs once, guarded
// (as `where`, a literal), as a WhenFree::Waits::ForCoach action; dropped when `context`
// (default: the application) is gone first. Returns the wait, which is deleted once told: a
// caller whose failure may come again meanwhile keeps a QPointer to it and tells it once.
WhenFree* tellWhenFree(const char* where, std::function<void()> tell, QObject* context = nullptr);

} // namespace dy
