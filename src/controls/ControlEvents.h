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

private:
    QHash<QString, Handler> handlers_;
};

} // namespace dy
