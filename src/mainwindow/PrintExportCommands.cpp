// File > Print and File > Export as JPEG: a page composed from the drawing (canvas/
// PageComposition.h), printed or written as a JPEG file. Every ending leaves printison
// False, the "Working..." indicator closed and the canvas repainted.
#include "app/BarberPole.h"
#include "canvas/CanvasPipeline.h"
#include "canvas/DocumentFile.h"
#include "canvas/JpegFile.h"
#include "canvas/PageComposition.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DocumentNames.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/Failures.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "platform/UiServices.h"
#include "platform/ui/MainScreen.h"
#include "platform/ui/PagePrinting.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPagedPaintDevice>
#include <QStandardPaths>

namespace dy {
namespace {

constexpr int kPrinterMaxDpi = 300;
constexpr double kExportMultiplier = 4.0;
constexpr const char* kNoPageChosenMessage =
    "Nothing was printed: the drawing is one page, and the pages chosen leave it out.";

// The print system did not take the job: the printer's name, and its reason where it gave one.
QString notPrintedMessage(const QString& printer, const QString& reason) {
    QString text = QStringLiteral("The drawing was not printed on \"%1\".").arg(printer);
    if (!reason.isEmpty()) text += QLatin1Char('\n') + reason;
    return text;
}

// Runs a command's body; its three failure kinds end it with "<operation> <kind>". Then,
// however it ended, the print state is off, the indicator closed and the canvas repainted.
template <typename F> bool runPageCommand(const char* operation, Window1& w, F&& body) {
    bool ok = true;
    try {
        body();
    } catch (const Failure& f) {
        ui().messageBox(failureMessage(QString::fromLatin1(operation), f.kind()));
        ok = false;
    } catch (...) {
        ok = false; // other failures end the command without a message
    }
    printState().printison = false;
    BarberPole::closeIfOpen();
    w.Canvas1()->redraw();
    return ok;
}

QString askForJpegFile(const QString& title) {
    FileDialogRequest r;
    r.title = QStringLiteral("Save Drawing As JPEG");
    r.prompt = QStringLiteral("Name and locate the selected file...");
    r.folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    r.suggestedName = jpegSuggestedName(title);
    r.defaultSuffix = QStringLiteral("jpg");
    return ui().saveFile(r);
}

// Shows the indicator centred on the window (kept on its screen) and lets it paint before the work
// starts.
void showWorking(Window1& w) {
    BarberPole& pole = BarberPole::instance();
    pole.move(centredOverOnMainScreen(w.frameworkGeometry(), pole.size()));
    pole.show();
    pole.raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    pole.repaint();
}

} // namespace

void Window1::createprintobjects() {
    appendPrintCopies(Canvas1()->model(), printobjectlist);
}

bool Window1::_FilePrint_Action() {
    runPageCommand("FilePrint", *this, [this] {
        drawCanvasClass& canvas = Canvas1()->model();
        canvas.DeselectAll();
        Canvas1()->redraw();
        printobjectlist.clear();
        const std::unique_ptr<QPagedPaintDevice> printer = ui().choosePrinter(kPrinterMaxDpi);
        if (!printer) return; // a cancelled dialog prints nothing
        ppic = Picture::create(printer->width(), printer->height());
        {
            const double m = printMultiplier(printer->logicalDpiX());
            PageCompositionScope composing(m);
            composePrintPage(canvas, *ppic, printobjectlist, m);
        }
        const PagePrintResult printed = printPage(*printer, ppic->image(), windowTitle().trimmed());
        switch (printed.outcome) {
        case PagePrint::Printed:
            break;
        case PagePrint::FileNotSaved:
            ui().beep();
            ui().messageBox(QString::fromUtf8(kCouldNotSaveMessage));
            break;
        case PagePrint::NotSent:
            ui().beep();
            ui().messageBox(notPrintedMessage(printed.printer, printed.reason));
            break;
        case PagePrint::NoPageChosen:
            ui().beep();
            ui().messageBox(QString::fromUtf8(kNoPageChosenMessage));
            break;
        case PagePrint::PrinterFailed:
            throw NilObjectException("no printer graphics");
        }
    });
    return false;
}

bool Window1::_ExportasJPEGPrintResolution300dpi_Action() {
    return runPageCommand("ExportasJPEG", *this, [this] {
        drawCanvasClass& canvas = Canvas1()->model();
        canvas.DeselectAll();
        Canvas1()->redraw();
        printobjectlist.clear();
        const QString path = askForJpegFile(windowTitle());
        if (path.isEmpty()) return;
        showWorking(*this);
        ppic = Picture::create(toInt32(kCanvasWidth * kExportMultiplier),
                               toInt32(kCanvasHeight * kExportMultiplier));
        {
            PageCompositionScope composing(kExportMultiplier);
            composePrintPage(canvas, *ppic, printobjectlist, kExportMultiplier);
        }
        const bool written = writeJpeg(ppic->image(), path, 300);
        if (!written) ui().beep();
        BarberPole::closeIfOpen();
        ui().messageBox(written ? QStringLiteral("Successfully created ") +
                                      QFileInfo(path).absoluteFilePath()
                                : QStringLiteral("Could not export the picture."));
    });
}

bool Window1::_ExportasJPEGScreenResolution72dpi_Action() {
    return runPageCommand("ExportasJPEG", *this, [this] {
        const QString path = askForJpegFile(windowTitle());
        if (path.isEmpty()) return;
        ppic = Picture::create(kCanvasWidth, kCanvasHeight);
        composeScreenPage(Canvas1()->model(), *ppic);
        const bool written = writeJpeg(ppic->image(), path, 72);
        ui().messageBox(written ? QStringLiteral("Successfully created ") +
                                      QFileInfo(path).absoluteFilePath()
                                : QStringLiteral("Could not export the picture."));
    });
}

} // namespace dy
