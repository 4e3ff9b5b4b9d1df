/*
 * Collects each pass's paint-failure messages without duplicates and, when the pass ends, hands
 * each one not yet reported to the hook once.
 */
#include "canvas/PaintReport.h"

namespace dy {

void PaintReport::record(const QString& message) {
    if (!pass_.contains(message)) pass_ << message;
}

void PaintReport::finishPass(const Hook& hook) {
    active_ = false;
    if (pass_.isEmpty()) {
        reported_.clear();
        return;
    }
    const QStringList messages = pass_;
    pass_.clear();
    for (const QString& m : messages) {
        if (reported_.contains(m)) continue;
        reported_ << m;
        if (hook) hook(m);
    }
}

} // namespace dy
