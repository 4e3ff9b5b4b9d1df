// Every file the program writes, on a disk that cannot take it (a file size limit in a
// forked child): the command says so, the old file keeps its bytes, no temporary file is
// left and a command that asked for the save does not go on.
#include "DocumentFixture.h"
#include "support/FileSizeLimit.h"
#include "windows/HelpWindow.h"

#include <QCloseEvent>
#include <QImageWriter>
#include <QPrinter>

using namespace dy;
using dy::test::DocumentFixture;
using dy::test::entriesOf;
using dy::test::inChildWithFileSizeLimit;

namespace full_disk_test {

// Each case runs one writer in a forked child under a file size limit. The parent then checks the
// file on disk. TearDown closes the help window and clears both help hooks so later tests do not
// see them.
class FullDiskTest : public DocumentFixture {
protected:
    void TearDown() override {
        closeHelp();
        setHelpTextSource(nullptr);
        setHelpUserNameProvider(nullptr);
        DocumentFixture::TearDown();
    }
    // This closes any help window and runs the deferred delete, then asserts that none is left. A
    // failing ASSERT returns from this helper only.
    static void closeHelp() {
        if (HelpWindow* h = HelpWindow::existing()) h->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(HelpWindow::existing(), nullptr);
    }
    // A drawing whose document is well over 16 KB.
    void drawMany() {
        // The 300 cones make the drawing large. Only the cases marked big use it.
        for (int i = 0; i < 300; ++i)
            canvas().addObject(ObjectKind::cone, 20 + i, 40 + i, 12, 12);
    }
    // For example, one message with objects still on the canvas gives "Sorry, couldn't save the
    // file. kept".
    QByteArray report() {
        return user->messages.join('|').toUtf8() + (canvas().objectCount() ? " kept" : " emptied");
    }
};

enum class Writer { Save, QuitSave, Close, Jpeg300, Jpeg72, PrintPdf, HelpFile };

// limit is the file size limit passed to the child. report is the expected result, including "
// running" for the Quit case.
TEST_F(FullDiskTest, EveryWriterKeepsTheOldFileAndSaysSo) {
    const struct {
        const char* what;
        Writer writer;
        rlim_t limit;
        bool big;
        const char* report;
    } cases[] = {
        {"Save", Writer::Save, 0, false, "Sorry, couldn't save the file. kept"},
        {"Save, 16 KB fit", Writer::Save, 20000, true, "Sorry, couldn't save the file. kept"},
        {"Quit > Save", Writer::QuitSave, 0, false, "Sorry, couldn't save the file. kept running"},
        {"Close", Writer::Close, 20000, true, "Sorry, couldn't save the file. kept"},
        {"JPEG 300 dpi", Writer::Jpeg300, 20000, false, "Could not export the picture. kept"},
        {"JPEG 72 dpi", Writer::Jpeg72, 0, false, "Could not export the picture. kept"},
        {"print to PDF", Writer::PrintPdf, 0, false, "Sorry, couldn't save the file. kept"},
        {"print to PDF, 16 KB fit", Writer::PrintPdf, 20000, false,
         "Sorry, couldn't save the file. kept"},
        {"help file", Writer::HelpFile, 0, false, "Failed to create the new help file kept"},
        {"help file, 16 KB fit", Writer::HelpFile, 20000, true,
         "Failed to create the new help file kept"},
    };
    // Loading the plugins here means the forked child inherits them already loaded.
    QImageWriter::supportedImageFormats(); // the image plugins load here, not in a child
    const QString folder = home.filePath(QStringLiteral("Drillyard"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        canvas().emptyLists();
        drawTwo();
        if (c.big) drawMany();
        // Each writer targets its own path: help text, JPEG, PDF, or the bound drawing.
        const QString target =
            c.writer == Writer::HelpFile ? folder + QStringLiteral("/helpfile.txt")
            : c.writer == Writer::Jpeg300 || c.writer == Writer::Jpeg72
                ? folder + QStringLiteral("/page.jpg")
            : c.writer == Writer::PrintPdf ? folder + QStringLiteral("/page.pdf")
                                           : inDrawings(QStringLiteral("bound.dyx"));
        // The old bytes must still be there after each failed write.
        const QByteArray old = "old bytes";
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(old);
        }
        // The folder listing is compared after the write, to show that no temporary file was left
        // behind.
        const QStringList before = entriesOf(QFileInfo(target).path());
        user->messages.clear();
        canvas().theDocument = inDrawings(QStringLiteral("bound.dyx"));
        if (c.writer == Writer::HelpFile) {
            QString help;
            // The help text has 2 topics, or 400 in the big case.
            for (int i = 0; i < (c.big ? 400 : 2); ++i)
                help += QStringLiteral("MAIN TOPIC: Topic %1\nDETAIL: a detail of some length, "
                                       "long enough to fill pages\n")
                            .arg(i);
            setHelpTextSource([help] { return help; });
            setHelpUserNameProvider([] { return helpMaintainerName(); });
            HelpWindow::instance().show();
        }
        if (c.writer == Writer::PrintPdf) {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(target);
            printer->setResolution(300);
            user->queuePrinter(std::move(printer));
        }
        if (c.writer == Writer::Jpeg300 || c.writer == Writer::Jpeg72) user->queueSaveFile(target);
        // The Quit case answers the save offer with 1, Save.
        if (c.writer == Writer::QuitSave) user->queueModal(QStringLiteral("SaveDoc"), {1, {}});

        // The lambda runs in the child. The bytes it returns are what this comparison sees, while
        // the file checks below run in the parent.
        const QByteArray got = inChildWithFileSizeLimit(c.limit, [&] {
            QByteArray extra;
            switch (c.writer) {
            case Writer::Save:
                w->_FileSave_Action();
                break;
            case Writer::QuitSave: {
                w->_FileQuit2_Action();
                QCloseEvent e; // the Quit item's own action
                QCoreApplication::sendEvent(w, &e);
                // The expected result is " running": the failed save must keep the window from
                // closing.
                extra = e.isAccepted() || app->quitting ? " quit" : " running";
                break;
            }
            case Writer::Close:
                w->_FileClose_Action();
                break;
            case Writer::Jpeg300:
                w->_ExportasJPEGPrintResolution300dpi_Action();
                break;
            case Writer::Jpeg72:
                w->_ExportasJPEGScreenResolution72dpi_Action();
                break;
            case Writer::PrintPdf:
                w->_FilePrint_Action();
                break;
            case Writer::HelpFile:
                HelpWindow::existing()->savehelpfile();
                break;
            }
            return report() + extra;
        });
        EXPECT_EQ(got, QByteArray(c.report));
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        EXPECT_EQ(entriesOf(QFileInfo(target).path()), before);
        // The help window is closed in each case, so the next help case opens a fresh window.
        closeHelp();
    }
}

} // namespace full_disk_test

using namespace full_disk_test;
