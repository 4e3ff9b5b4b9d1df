// File > Print and Export as JPEG in the running main window, into real files: a PDF
// printer and JPEG pictures.
#include "DocumentFixture.h"
#include "app/BarberPole.h"
#include "canvas/PrintState.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QRegularExpression>

using namespace dy;
using dy::test::DocumentFixture;

namespace print_export_test {

// Fixture for the print and export tests. Each test starts from the two objects drawTwo places, on
// field scheme 2 and field type 0, with the first object selected, so every action has a selection
// it may clear and must account for.
class PrintExportTest : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        canvas().fieldscheme = 2;
        canvas().fieldtype = 0;
        drawTwo();
        canvas().objectList[1]->selected = true;
    }
    // Builds a high-resolution PDF printer at 300 dpi on US Letter that writes to path. The tests
    // queue it through the user fixture, so File > Print receives it in place of a printer dialog.
    std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(path);
        p->setResolution(300);
        p->setPageSize(QPageSize(QPageSize::Letter));
        return p;
    }
    // True only while a BarberPole exists and is visible, i.e. while the busy indicator is
    // showing.
    static bool working() { return BarberPole::existing() && BarberPole::existing()->isVisible(); }
    // Checks what every ending must restore, whether the action finishes, is cancelled or fails:
    // print mode off and no busy indicator. Unless deselected is false, it also checks that the
    // first object is no longer selected. The failure test passes false because there the
    // deselection also meets the null entry.
    void expectAllPutBack(bool deselected = true) {
        EXPECT_FALSE(printState().printison);
        EXPECT_FALSE(working());
        if (deselected) {
            EXPECT_FALSE(canvas().objectList[1]->selected);
        }
    }
};

// Runs both JPEG exports on the same drawing. The 300 dpi picture is 2448 × 3164, exactly four
// times the 612 × 791 one (612 × 4 = 2448, 791 × 4 = 3164). Each file carries its own dpi.
TEST_F(PrintExportTest, JpegsOfBothResolutions) {
    const struct {
        bool print;
        QSize size;
        int dpi;
    } cases[] = {{true, {2448, 3164}, 300}, {false, {612, 791}, 72}};
    // The title drives the suggested save name checked after the loop: "my.drill.dyx" is expected
    // to yield "my.jpg".
    w->setWindowTitle(QStringLiteral("my.drill.dyx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        // The path is queued without an extension. The action adds ".jpg", which is why the
        // written file is path + ".jpg" and the success message names that file.
        const QString path = home.filePath(QStringLiteral("pic%1").arg(c.dpi));
        user->queueSaveFile(path);
        user->messages.clear();
        // Reselected on every pass because the 300 dpi pass clears the selection, and the 72 dpi
        // check expects it still set.
        canvas().objectList[1]->selected = true;
        const bool handled = c.print ? w->_ExportasJPEGPrintResolution300dpi_Action()
                                     : w->_ExportasJPEGScreenResolution72dpi_Action();
        EXPECT_TRUE(handled);
        const QString written = path + QStringLiteral(".jpg");
        EXPECT_EQ(user->messages,
                  QStringList{"Successfully created " + QFileInfo(written).absoluteFilePath()});
        QImageReader reader(written);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), c.size);
        // The JPEG stores its density in dots per metre; multiplying by 0.0254 m per inch gives it
        // back in dpi. For example, 300 dpi is stored as about 11811 dots per metre, which rounds
        // back to 300.
        EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), c.dpi);
        // The composed page picture ppic keeps the exported width after the action has finished.
        EXPECT_EQ(w->ppic->width(), c.size.width());
        EXPECT_FALSE(printState().printison);
        EXPECT_FALSE(working());
        // 300 dpi clears the selection; 72 dpi keeps it.
        EXPECT_EQ(canvas().objectList[1]->selected, !c.print);
    }
    // Checks the save dialog that the first pass asked for.
    const FileDialogRequest& r = user->saveRequests[0];
    EXPECT_EQ(r.title, QStringLiteral("Save Drawing As JPEG"));
    EXPECT_EQ(r.prompt, QStringLiteral("Name and locate the selected file..."));
    EXPECT_EQ(r.suggestedName, QStringLiteral("my.jpg"));
    EXPECT_EQ(w->printobjectlist.ubound(), 2);
}

// A polygon's outline is as thick, against the page, in the 300 dpi picture as in the 72 dpi
// one: four page pixels for the one on screen, in the composed page and in the JPEG.
TEST_F(PrintExportTest, PolygonOutlinesScaleWithThePage) {
    // Adds a polygon with an empty box, then gives its points as "x,y" pairs in text: a 120 × 80
    // rectangle from (200,300) to (320,380). The black border is fully opaque and the fill fully
    // transparent, so only the outline is dark.
    canvas().addObject(ObjectKind::polygon, 0, 0, 0, 0);
    shapeClass& p = *canvas().objectList[canvas().objectCount()];
    p.text = QStringLiteral("200,300 320,300 320,380 200,380");
    p.x1 = 200;
    p.y1 = 300;
    p.borderclr = Color(0, 0, 0);
    p.borderop = 100;
    p.fillop = 0;
    // Dark pixels down the column through the middle of the top and bottom edges, inside the
    // page's frame: both edges, so twice the outline.
    const auto darkDown = [](const QImage& image, double scale, int darkest) {
        // The column sits at x = 260, the middle of the 200..320 span, scaled with the page: 260
        // in the 72 dpi picture and toInt32(260 × 4) = 1040 in the 300 dpi one.
        const int x = toInt32(260 * scale);
        int n = 0;
        // Leaves two pixels at the top and bottom out of the count so that the page's frame adds
        // no dark pixels.
        for (int y = 2; y < image.height() - 2; ++y)
            if (qGray(image.pixel(x, y)) <= darkest) ++n;
        return n;
    };
    const struct {
        bool print;
        double scale;
        int outline;
    } cases[] = {{false, 1.0, 1}, {true, 4.0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const QString path = home.filePath(QStringLiteral("outline%1").arg(c.scale));
        user->queueSaveFile(path);
        if (c.print)
            w->_ExportasJPEGPrintResolution300dpi_Action();
        else
            w->_ExportasJPEGScreenResolution72dpi_Action();
        // The composed page is uncompressed, so only pure black (gray 0) is counted and the count
        // must be exact.
        EXPECT_EQ(darkDown(w->ppic->image(), c.scale, 0), 2 * c.outline);
        const QImage jpeg(path + QStringLiteral(".jpg"));
        ASSERT_FALSE(jpeg.isNull());
        // JPEG compression softens the edges, so pixels up to gray 60 count and the result may be
        // off by one.
        EXPECT_NEAR(darkDown(jpeg, c.scale, 60), 2 * c.outline, 1);
    }
}

// With nothing queued, the user fixture answers each dialog as cancelled. The export still reports
// that it handled the action, but no file is written and no message appears. The print action
// records one printer request, with the value 300.
TEST_F(PrintExportTest, CancelledDialogsWriteNothingAndPutEverythingBack) {
    EXPECT_TRUE(w->_ExportasJPEGPrintResolution300dpi_Action());
    expectAllPutBack();
    canvas().objectList[1]->selected = true;
    w->_FilePrint_Action();
    EXPECT_EQ(user->printerRequests, QList<int>{300});
    expectAllPutBack();
    EXPECT_TRUE(user->messages.isEmpty());
}

TEST_F(PrintExportTest, AFailureIsReportedAndPutsEverythingBack) {
    // The null entry after the two objects makes each action fail part way. Each failure is
    // reported as a "Nil Object" message naming the action.
    canvas().objectList.append(nullptr);
    user->queueSaveFile(home.filePath(QStringLiteral("broken.jpg")));
    EXPECT_FALSE(w->_ExportasJPEGPrintResolution300dpi_Action());
    user->queuePrinter(pdfPrinter(home.filePath(QStringLiteral("broken.pdf"))));
    w->_FilePrint_Action();
    // The deselection and the canvas repaint meet the gap too.
    user->messages.removeAll(QStringLiteral("deselectall"));
    user->messages.removeAll(QStringLiteral("Paint canvas Nil Object"));
    EXPECT_EQ(user->messages, (QStringList{"ExportasJPEG Nil Object", "FilePrint Nil Object"}));
    // The failed export leaves no file at the path that was chosen.
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("broken.jpg"))));
    expectAllPutBack(false);
}

// A PDF printer gets exactly one page, with a US Letter media box, and the composed page takes the
// printer's device size.
TEST_F(PrintExportTest, APdfPrinterGetsOnePageOfItsPaperSize) {
    const QString pdf = home.filePath(QStringLiteral("page.pdf"));
    auto printer = pdfPrinter(pdf);
    // The device size is read before the printer is moved into the user fixture's queue.
    const QSize device(printer->width(), printer->height());
    user->queuePrinter(std::move(printer));
    w->_FilePrint_Action();
    EXPECT_TRUE(user->messages.isEmpty());
    EXPECT_EQ(QSize(w->ppic->width(), w->ppic->height()), device);
    EXPECT_EQ(w->printobjectlist.ubound(), 2);
    expectAllPutBack();

    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    // Requiring a character other than "s" after "/Page" excludes the "/Type /Pages" tree node, so
    // only real page objects are counted.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
    // Captures the width and height of the first MediaBox, whose origin is 0 0.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"))
            .match(text);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 612, 1); // US Letter in points
    EXPECT_NEAR(box.captured(2).toDouble(), 792, 1);
}

} // namespace print_export_test

using namespace print_export_test;
