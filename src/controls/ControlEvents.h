#pragma once
// Events that a control raises to its holder. A holder binds a handler to an event by
// the event's name; an event without a handler is ignored (its answer is False).
// Handlers are plain functions: the binder captures the control it is bound for.
#include <QHash>
#include <QString>
#include <functional>

namespace dy {

class Graphics;

// The arguments of any control event; each event fills what it carries.
struct EventArgs {
    int x = 0;
    int y = 0;
    QString key;           // KeyDown, Rejected
    int row = 0;           // list events
    int column = 0;        // list events
    int distance = 0;      // movedsplitter
    Graphics* g = nullptr; // Paint, CellTextPaint, CellBackgroundPaint
    QString dragText;      // DragRow: the text the drag carries (set by the handler)
};

class EventSource {
public:
    using Handler = std::function<bool(EventArgs&)>;

    virtual ~EventSource() = default;

    // Binds (or, with an empty handler, unbinds) the handler of an event.
    void bindEvent(const QString& event, Handler handler);
    bool handlesEvent(const QString& event) const;
    // Raises an event; answers the handler's answer, False when none is bound.
    bool raiseEvent(const QString& event, EventArgs& args);
    bool raiseEvent(const QString& event);

    // The control's Open, run once by its window when the window opens; the default
    // raises "Open".
    virtual void openControl() { raiseEvent(QStringLiteral("Open")); }

private:
    QHash<QString, Handler> handlers_;
};

} // namespace dy

class QKeyEvent;

namespace dy {

// The key of a key event as the program's handlers see it: the typed text, or the
// control character of an editing key (backspace 8, tab 9, return 13, enter 3, escape 27,
// arrows 28-31, forward delete 127, home 1, end 4, page up 11, page down 12); empty for
// keys that carry neither (modifiers, function keys).
QString keyCodeString(const QKeyEvent& e);

} // namespace dy
