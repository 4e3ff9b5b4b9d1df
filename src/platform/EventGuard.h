#pragma once
// Keeps C++ exceptions from crossing Qt's event dispatch. Every event handler, timer
// action and queued call of the program runs its body through guarded(); an exception
// that escapes the body is handed to the uncaught-exception handler instead.
#include <exception>
#include <functional>
#include <string>

namespace dy {

// Receives what escaped a guarded body: where it happened and the exception.
using UncaughtHandler = std::function<void(const char* where, std::exception_ptr error)>;

// Installs the handler (null restores the default, which logs to stderr). Returns the
// previous one.
UncaughtHandler setUncaughtHandler(UncaughtHandler handler);

// Hands an exception to the current handler. Never throws.
void reportUncaught(const char* where, std::exception_ptr error) noexcept;

// How many guarded bodies are running on this thread: 0 between the event loop's handlers,
// more while a handler runs (a dialog it shows, events it processes while it works).
int guardedDepth() noexcept;

// Counts one guarded body in guardedDepth while it lives.
class GuardedScope {
public:
    GuardedScope() noexcept;
    ~GuardedScope();
    GuardedScope(const GuardedScope&) = delete;
    GuardedScope& operator=(const GuardedScope&) = delete;
};

// Runs f; any exception it throws is reported and swallowed. Returns true when f finished.
template <typename F> bool guarded(const char* where, F&& f) noexcept {
    const GuardedScope scope;
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        reportUncaught(where, std::current_exception());
        return false;
    }
}

// A short description of an exception (its what(), or "unknown exception").
std::string describeException(std::exception_ptr error);

} // namespace dy
