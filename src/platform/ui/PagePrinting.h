#pragma once
// Printing one page picture on the device the print dialog gave.
#include <QString>

class QImage;
class QPagedPaintDevice;

namespace dy {

// How printing a page ended.
enum class PagePrint {
    Printed,
    FileNotSaved,  // a printer into a PDF file: the file could not be written (it is as it was)
    PrinterFailed, // the device refused the page or reported an error
    NotSent,       // the print system did not take the job (refused, or no scheduler)
    NoPageChosen,  // the pages chosen in the print dialog leave out the one page
};

struct PagePrintResult {
    PagePrint outcome = PagePrint::Printed;
    QString printer; // NotSent: the printer's name as the dialog listed it
    QString reason;  // NotSent: why, where the print system says
};

// Draws the page at the device's origin and ends the job, named jobName (the queue lists it
// so, and a PDF gets it as its title). A printer into a PDF file gets the document made in
// memory and written with writeFileSafely, so that a full disk is seen (Qt's PDF printer
// reports success with a cut file). On a CUPS printer the scheduler's answer is read.
PagePrintResult printPage(QPagedPaintDevice& device, const QImage& page, const QString& jobName);

// Whether the CUPS page choice ("page-ranges" such as "2-3,5", "page-set" odd or even; empty
// for all) takes in page 1. A range that cannot be read is left to the scheduler (true).
bool choiceHasFirstPage(const QString& pageRanges, const QString& pageSet);

} // namespace dy
