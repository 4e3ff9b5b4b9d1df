#include "controls/MainWindowServices.h"

#include "platform/Failures.h"

namespace dy {

namespace {
MainWindowServicesProvider& slot() {
    static MainWindowServicesProvider p;
    return p;
}
} // namespace

MainWindowServices& mainWindowServices() {
    MainWindowServices* s = slot() ? slot()() : nullptr;
    if (!s) throw NilObjectException("no main window");
    return *s;
}

MainWindowServicesProvider setMainWindowServicesProvider(MainWindowServicesProvider p) {
    auto old = std::move(slot());
    slot() = std::move(p);
    return old;
}

} // namespace dy
