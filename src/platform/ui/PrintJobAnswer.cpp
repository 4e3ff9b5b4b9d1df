#include "platform/ui/PrintJobAnswer.h"

#include <cups/cups.h>

namespace dy {
namespace {

constexpr int kAnswerTimeMs = 5000;

// A failed request can mean that nobody answers at all; libcups then tells a socket error
// ("No such file or directory"), which says nothing to a coach.
bool schedulerAnswers() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kAnswerTimeMs, nullptr);
    if (!http) return false;
    httpClose(http);
    return true;
}

} // namespace

PrintJobAnswer lastPrintJobAnswer() {
    const ipp_status_t status = cupsLastError();
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return {}; // the successful-ok family
    const QString said = QString::fromUtf8(cupsLastErrorString());
    if (!schedulerAnswers()) return {false, QStringLiteral("The print system does not answer.")};
    return {false, said};
}

} // namespace dy
