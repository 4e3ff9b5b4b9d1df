#include "app/SessionEnd.h"

#include "app/DocumentHooks.h"
#include "platform/EventGuard.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace dy {

bool offerToSaveAtSessionEnd(const std::function<bool()>& mayAsk) {
    if (!saveOfferDue() || !mayAsk()) return true;
    return offerToSaveAndEmpty();
}

void watchSessionEnd() {
#ifndef QT_NO_SESSIONMANAGER
    // Qt 6 closes no window at this request (Qt 5's fallback did), so without this a
    // logout ended a changed drawing without a word.
    QObject::connect(
        qGuiApp, &QGuiApplication::commitDataRequest, qGuiApp,
        [](QSessionManager& manager) {
            bool goesOn = false; // a failure inside the offer keeps the session too
            guarded("App.CommitData", [&] {
                goesOn = offerToSaveAtSessionEnd([&] { return manager.allowsInteraction(); });
            });
            if (!goesOn) manager.cancel();
        },
        Qt::DirectConnection);
#endif
}

} // namespace dy
