/*
 * Logs a failure escaped from a handler, with its place and message.
 */
#include "controls/EventGuard.h"

#include <QDebug>

namespace dy {

void reportUncaughtFailure(const char* where, const std::exception* e) {
    qWarning("%s: uncaught failure: %s", where, e ? e->what() : "unknown");
}

} // namespace dy
