#include "app/Module1.h"

#include "platform/Input.h"

namespace dy {

Module1Globals& Module1() {
    static Module1Globals globals;
    return globals;
}

void resetModule1() {
    Module1() = Module1Globals{};
}

void Module1Globals::yieldtime(std::int32_t interval, std::int32_t ms) {
    const std::int32_t now = ticks();
    if (std::int64_t(lastupdate) + std::int64_t(interval) < std::int64_t(now)) {
        tickClock().delay(ms);
        lastupdate = ticks();
    }
}

} // namespace dy
