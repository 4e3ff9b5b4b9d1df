/*
 * Prints one page picture. A device that is not a QPrinter just has the picture drawn on it. A
 * printer into a PDF file gets the document built in memory and written through writeFileSafely. A
 * CUPS printer first has the dialog's page choice checked, then after drawing gets libcups' answer
 * read, with the outcome turned into PagePrintResult codes.
 */
#include "platform/ui/PagePrinting.h"

#include "platform/NativeFileNames.h"
#include "platform/ui/PrintJobAnswer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>

namespace dy {
namespace {

constexpr auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

bool drawPage(QPaintDevice& device, const QImage& page) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.drawImage(0, 0, page);
    // Ending the painter finishes the page, and a failed end counts as a failure.
    return painter.end();
}

// The value of one CUPS option the print dialog set on the printer's engine: a flat list of
// name, value pairs under the key Qt's CUPS dialog and engine share, which Qt keeps out of
// its public headers.
QString cupsOption(const QPrinter& printer, const QString& name) {
    const QStringList options = printer.printEngine()->property(kCupsOptionsKey).toStringList();
    // Steps over name, value pairs; a trailing name with no value is ignored.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (options[i] == name) return options[i + 1];
    return {};
}

PagePrintResult printToPdfFile(const QPrinter& printer, const QImage& page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        // Returning here leaves the output file untouched.
        if (!drawPage(pdf, page)) return {PagePrint::PrinterFailed, {}, {}};
    }
    buffer.close();
    if (writeFileSafely(printer.outputFileName(), bytes) != SafeWrite::Written)
        return {PagePrint::FileNotSaved, {}, {}};
    return {};
}

} // namespace

bool choiceHasFirstPage(const QString& pageRanges, const QString& pageSet) {
    // An even-only set never includes page 1.
    if (pageSet == QLatin1String("even")) return false;
    const QString ranges = pageRanges.trimmed();
    if (ranges.isEmpty()) return true;
    for (const QString& part : ranges.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        bool ok = true;
        // An empty start means 1. For "2-3,5", the starts are 2 and 5, giving false. "-3" gives
        // true. "x-2" or "1-2-3" cannot be read, giving true.
        const int first = ends[0].trimmed().isEmpty() ? 1 : ends[0].trimmed().toInt(&ok);
        if (!ok || ends.size() > 2) return true;
        if (first <= 1) return true;
    }
    return false;
}

PagePrintResult printPage(QPagedPaintDevice& device, const QImage& page, const QString& jobName) {
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (!printer) {
        if (!drawPage(device, page)) return {PagePrint::PrinterFailed, {}, {}};
        return {};
    }
    printer->setDocName(jobName);
    const bool toPdfFile = printer->outputFormat() == QPrinter::PdfFormat;
    // A PDF printer with no file name falls through to plain drawing.
    if (toPdfFile && !printer->outputFileName().isEmpty()) return printToPdfFile(*printer, page);
    const bool toCups = !toPdfFile && !printer->printerName().isEmpty();
    if (toCups && !choiceHasFirstPage(cupsOption(*printer, QStringLiteral("page-ranges")),
                                      cupsOption(*printer, QStringLiteral("page-set"))))
        return {PagePrint::NoPageChosen, {}, {}};
    if (!drawPage(device, page)) return {PagePrint::PrinterFailed, {}, {}};
    // The state is checked after drawing, since ending the painter is what sends the job.
    if (printer->printerState() == QPrinter::Error) return {PagePrint::PrinterFailed, {}, {}};
    if (toCups) {
        // Read right after the painter ended, so libcups' last status for this thread is this
        // job's.
        const PrintJobAnswer answer = lastPrintJobAnswer(printer->printerName());
        if (!answer.taken) return {PagePrint::NotSent, printer->printerName(), answer.reason};
    }
    return {};
}

} // namespace dy
