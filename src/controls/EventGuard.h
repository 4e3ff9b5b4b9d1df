#pragma once
// Keeps exceptions from crossing Qt's event dispatch for handlers that answer a value:
// runs the body and, when it throws, reports the failure as the platform's guarded() does
// and answers the fallback.
#include "platform/EventGuard.h"

#include <type_traits>

namespace dy {

template <typename F> bool guardEvent(const char* where, F&& body, bool fallback = false) {
    const GuardedScope scope;
    try {
        if constexpr (std::is_same_v<decltype(body()), void>) {
            body();
            return true;
        } else {
            return body();
        }
    } catch (...) {
        reportUncaught(where, std::current_exception());
    }
    return fallback;
}

} // namespace dy
