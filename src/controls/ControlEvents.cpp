/*
 * Implements EventSource's handler table, keyed by event name, and the mapping of Qt key events to
 * the key strings handlers receive. Each event name holds one handler, and binding it again
 * replaces it.
 */
#include "controls/ControlEvents.h"

namespace dy {

void EventSource::bindEvent(const QString& event, Handler handler) {
    // QHash::insert replaces a handler already bound to the name. An empty std::function removes
    // the binding instead.
    if (handler)
        handlers_.insert(event, std::move(handler));
    else
        handlers_.remove(event);
}

bool EventSource::handlesEvent(const QString& event) const {
    return handlers_.contains(event);
}

bool EventSource::raiseEvent(const QString& event, EventArgs& args) {
    auto it = handlers_.find(event);
    // An unbound event answers false without running anything.
    if (it == handlers_.end()) return false;
    // A copy: the handler may rebind its own event while it runs.
    Handler h = it.value();
    return h(args);
}

bool EventSource::raiseEvent(const QString& event) {
    // The handler gets default arguments: zero coordinates, empty key, null graphics.
    EventArgs args;
    return raiseEvent(event, args);
}

} // namespace dy

#include <QKeyEvent>

namespace dy {

QString keyCodeString(const QKeyEvent& e) {
    struct Code {
        int key;
        char16_t code;
    };
    static const Code codes[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
        {Qt::Key_Enter, 3},     {Qt::Key_Escape, 27}, {Qt::Key_Left, 28},     {Qt::Key_Right, 29},
        {Qt::Key_Up, 30},       {Qt::Key_Down, 31},   {Qt::Key_Delete, 127},  {Qt::Key_Home, 1},
        {Qt::Key_End, 4},       {Qt::Key_PageUp, 11}, {Qt::Key_PageDown, 12},
    };
    // Table keys answer their code whatever text the event carries; Backtab shares Tab's 9. Every
    // other key answers e.text().
    for (const Code& c : codes)
        if (e.key() == c.key) return QString(QChar(c.code));
    return e.text();
}

} // namespace dy
