#include "controls/ControlEvents.h"

namespace dy {

void EventSource::bindEvent(const QString& event, Handler handler) {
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
    if (it == handlers_.end()) return false;
    // A copy: the handler may rebind its own event while it runs.
    Handler h = it.value();
    return h(args);
}

bool EventSource::raiseEvent(const QString& event) {
    EventArgs args;
    return raiseEvent(event, args);
}

} // namespace dy
