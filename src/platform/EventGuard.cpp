/*
 * Keeps the uncaught-exception handler in one function-local static, which starts as the stderr
 * logger, and a per-thread count of running guarded bodies. guarded() raises the count through
 * GuardedScope and, when its body throws, calls reportUncaught, which runs whatever handler
 * setUncaughtHandler last installed.
 */
#include "platform/EventGuard.h"

#include <QtGlobal>
#include <utility>

namespace dy {
namespace {

void logUncaught(const char* where, std::exception_ptr error) {
    qCritical("Uncaught exception in %s: %s", where ? where : "?",
              describeException(error).c_str());
}

UncaughtHandler& handlerSlot() {
    // A function-local static, so the default handler exists on first use whatever the order of
    // static initialization.
    static UncaughtHandler h = logUncaught;
    return h;
}

} // namespace

namespace {
thread_local int depth = 0;
} // namespace

int guardedDepth() noexcept {
    return depth;
}

GuardedScope::GuardedScope() noexcept {
    ++depth;
}

GuardedScope::~GuardedScope() {
    --depth;
}

UncaughtHandler setUncaughtHandler(UncaughtHandler handler) {
    UncaughtHandler old = std::move(handlerSlot());
    handlerSlot() = handler ? std::move(handler) : UncaughtHandler(logUncaught);
    return old;
}

void reportUncaught(const char* where, std::exception_ptr error) noexcept {
    try {
        handlerSlot()(where, error);
    } catch (...) {
        // A failing handler must not take the event loop down either.
    }
}

std::string describeException(std::exception_ptr error) {
    if (!error) return "no exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown exception";
}

} // namespace dy
