#include "app/Module1.h"

#include "platform/Input.h"

#include <cstdlib>

namespace dy {

Module1Globals& Module1() {
    static Module1Globals globals;
    return globals;
}

void resetModule1() {
    Module1() = Module1Globals{};
}

void closeDatabaseAtExit() {
    // Handlers run before the statics that existed when they were registered are destroyed:
    // registered after a connection, this one runs while Qt SQL still stands.
    static const bool registered = std::atexit([] { Module1().myrealdb.reset(); }) == 0;
    (void)registered;
}

void Module1Globals::yieldtime(std::int32_t interval, std::int32_t ms) {
    const std::int32_t now = ticks();
    if (std::int64_t(lastupdate) + std::int64_t(interval) < std::int64_t(now)) {
        tickClock().delay(ms);
        lastupdate = ticks();
    }
}

} // namespace dy
