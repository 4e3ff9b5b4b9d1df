#include "platform/ui/PagePrinting.h"

#include "platform/NativeFileNames.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace dy {
namespace {

bool drawPage(QPaintDevice& device, const QImage& page) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.drawImage(0, 0, page);
    return painter.end();
}

} // namespace

PagePrint printPage(QPagedPaintDevice& device, const QImage& page) {
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (printer && printer->outputFormat() == QPrinter::PdfFormat &&
        !printer->outputFileName().isEmpty()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&buffer);
            pdf.setPdfVersion(printer->pdfVersion());
            pdf.setTitle(printer->docName());
            pdf.setCreator(printer->creator());
            pdf.setResolution(printer->resolution());
            pdf.setPageLayout(printer->pageLayout());
            if (!drawPage(pdf, page)) return PagePrint::PrinterFailed;
        }
        buffer.close();
        return writeFileSafely(printer->outputFileName(), bytes) == SafeWrite::Written
                   ? PagePrint::Printed
                   : PagePrint::FileNotSaved;
    }
    if (!drawPage(device, page)) return PagePrint::PrinterFailed;
    if (printer && printer->printerState() == QPrinter::Error) return PagePrint::PrinterFailed;
    return PagePrint::Printed;
}

} // namespace dy
