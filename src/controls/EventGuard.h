#pragma once
// Keeps exceptions from crossing Qt's event dispatch: runs a handler body and, when it
// throws, logs the failure and answers the fallback.
#include <QtGlobal>
#include <exception>
#include <utility>

namespace dy {

void reportUncaughtFailure(const char* where, const std::exception* e);

template <typename F> bool guardEvent(const char* where, F&& body, bool fallback = false) {
    try {
        if constexpr (std::is_same_v<decltype(body()), void>) {
            body();
            return true;
        } else {
            return body();
        }
    } catch (const std::exception& e) {
        reportUncaughtFailure(where, &e);
    } catch (...) {
        reportUncaughtFailure(where, nullptr);
    }
    return fallback;
}

} // namespace dy
