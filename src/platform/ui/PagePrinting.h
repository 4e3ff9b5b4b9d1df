#pragma once
// Printing one page picture on the device the print dialog gave.
class QImage;
class QPagedPaintDevice;

namespace dy {

// How printing a page ended.
enum class PagePrint {
    Printed,
    FileNotSaved,  // a printer into a PDF file: the file could not be written (it is as it was)
    PrinterFailed, // the device refused the page or reported an error
};

// Draws the page at the device's origin and ends the job. A printer into a PDF file gets
// the document made in memory and written with writeFileSafely, so that a full disk is
// seen (Qt's PDF printer reports success with a cut file).
PagePrint printPage(QPagedPaintDevice& device, const QImage& page);

} // namespace dy
