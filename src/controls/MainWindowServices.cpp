/*
 * Holds the single installed services provider and answers the services it yields, throwing when
 * there are none.
 */
#include "controls/MainWindowServices.h"

#include "platform/Failures.h"

namespace dy {

namespace {
MainWindowServicesProvider& provider() {
    static MainWindowServicesProvider p;
    return p;
}
} // namespace

MainWindowServices& mainWindowServices() {
    // Throws both when no provider is installed and when the provider yields null.
    MainWindowServices* s = provider() ? provider()() : nullptr;
    if (!s) throw NilObjectException("no main window");
    return *s;
}

MainWindowServicesProvider setMainWindowServicesProvider(MainWindowServicesProvider p) {
    auto old = std::move(provider());
    provider() = std::move(p);
    return old;
}

} // namespace dy
