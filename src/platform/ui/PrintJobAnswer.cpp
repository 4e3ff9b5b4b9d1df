#include "platform/ui/PrintJobAnswer.h"

#include <cups/cups.h>

namespace dy {
namespace {

constexpr int kAnswerTimeMs = 5000;

// A failed request can mean that nobody answers at all, or that the queue was removed since
// it was chosen; libcups then tells an error number's text ("No such file or directory"),
// which says nothing to a coach.
bool schedulerAnswers() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kAnswerTimeMs, nullptr);
    if (!http) return false;
    httpClose(http);
    return true;
}

// Asked of the scheduler: a printer's name may end in "/instance".
bool destinationExists(const QString& printer) {
    const QByteArray name = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printer.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest) return false;
    cupsFreeDests(1, dest);
    return true;
}

} // namespace

PrintJobAnswer lastPrintJobAnswer(const QString& printer) {
    const ipp_status_t status = cupsLastError();
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE) return {}; // the successful-ok family
    const QString said = QString::fromUtf8(cupsLastErrorString());
    if (!schedulerAnswers()) return {false, QStringLiteral("The print system does not answer.")};
    if (!destinationExists(printer))
        return {false, QStringLiteral("The printer no longer exists.")};
    return {false, said};
}

} // namespace dy
