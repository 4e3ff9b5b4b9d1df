// File > Print to a real print queue: a scheduler of the test's own (cupsd) with a raw queue
// into /dev/null. A job the scheduler takes is printed in silence under the drawing's name;
// one it refuses, or that finds no scheduler, is told to the coach.
#include "DocumentFixture.h"
#include "canvas/PrintState.h"
#include "mainwindow/LayoutTable.h"
#include "support/CupsScheduler.h"
#include "support/QtPrinters.h"

#include <QPrintEngine>
#include <QPrinter>

using namespace dy;
using dy::test::CupsJob;
using dy::test::CupsScheduler;
using dy::test::DocumentFixture;

namespace print_queue_test {

using namespace std::chrono_literals;

class PrintQueueTest : public DocumentFixture {
protected:
    CupsScheduler cups;

    void SetUp() override {
        DocumentFixture::SetUp();
        const QString started = cups.start();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
        const QString added = cups.addQueue(QStringLiteral("Q"));
        ASSERT_TRUE(added.isEmpty()) << added.toStdString();
        drawTwo();
        w->setWindowTitle(QStringLiteral("Corner drill.dyx"));
    }
    std::unique_ptr<QPrinter> queuePrinter() {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setPrinterName(QStringLiteral("Q"));
        p->setResolution(300);
        return p;
    }
    QStringList printOnce(std::unique_ptr<QPrinter> printer) {
        user->messages.clear();
        user->queuePrinter(std::move(printer));
        w->_FilePrint_Action();
        user->messages.removeAll(QStringLiteral("deselectall"));
        return user->messages;
    }
};

TEST_F(PrintQueueTest, AJobTheSchedulerTakesIsPrintedInSilenceUnderTheDrawingsName) {
    auto printer = queuePrinter();
    ASSERT_EQ(printer->outputFormat(), QPrinter::NativeFormat); // Qt found the queue
    EXPECT_EQ(printOnce(std::move(printer)), QStringList());
    const QList<CupsJob> jobs = cups.waitForCompleted(QStringLiteral("Q"), 1, 20s);
    ASSERT_EQ(jobs.size(), 1) << cups.errorLog().toStdString();
    EXPECT_TRUE(jobs[0].completed);
    EXPECT_EQ(jobs[0].title, QStringLiteral("Corner drill.dyx"));

    // A paused queue takes the job and holds it: that is no failure. A new drawing's job is
    // named as its title reads, without the title's padding.
    ASSERT_TRUE(cups.tool(QStringLiteral("cupsdisable"), {QStringLiteral("Q")}).isEmpty());
    w->setWindowTitle(QString::fromUtf8(kWindow1Settings.title));
    EXPECT_EQ(printOnce(queuePrinter()), QStringList());
    const QList<CupsJob> held = cups.jobs(QStringLiteral("Q"));
    ASSERT_EQ(held.size(), 2);
    EXPECT_FALSE(held[1].completed);
    EXPECT_EQ(held[1].title, QStringLiteral("Untitled"));
}

TEST_F(PrintQueueTest, AJobThatDoesNotGoOutIsTold) {
    // In a message, %1 stands for the scheduler's own words to a job sent after `before`
    // ("Destination "Q" is not accepting jobs." in English): it answers in the caller's language.
    const struct {
        const char* name;
        std::function<void(CupsScheduler&, QPrinter&)> before;
        QString message;
    } cases[] = {
        {"refusing",
         [](CupsScheduler& c, QPrinter&) {
             ASSERT_TRUE(c.tool(QStringLiteral("cupsreject"), {QStringLiteral("Q")}).isEmpty());
         },
         QStringLiteral("The drawing was not printed on \"Q\".\n%1")},
        {"pages without the page",
         [](CupsScheduler&, QPrinter& p) {
             // As Qt's dialog leaves them for "Pages from 2 to 2".
             p.printEngine()->setProperty(
                 QPrintEngine::PrintEnginePropertyKey(0xfe00),
                 QStringList{QStringLiteral("page-ranges"), QStringLiteral("2-2")});
         },
         QStringLiteral("Nothing was printed: the drawing is one page, and the pages chosen "
                        "leave it out.")},
        {"queue removed since it was chosen",
         [](CupsScheduler& c, QPrinter& p) {
             const QString gone = QStringLiteral("Gone");
             ASSERT_TRUE(c.addQueue(gone).isEmpty());
             p.setPrinterName(gone);
             ASSERT_EQ(p.outputFormat(), QPrinter::NativeFormat);
             ASSERT_TRUE(c.tool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), gone}).isEmpty());
         },
         QStringLiteral("The drawing was not printed on \"Gone\".\n"
                        "The printer no longer exists.")},
        {"no scheduler", [](CupsScheduler& c, QPrinter&) { c.stop(); },
         QStringLiteral("The drawing was not printed on \"Q\".\n"
                        "The print system does not answer.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto printer = queuePrinter();
        ASSERT_EQ(printer->outputFormat(), QPrinter::NativeFormat);
        c.before(cups, *printer);
        const QString message = c.message.contains(QLatin1String("%1"))
                                    ? c.message.arg(cups.answerToAJob(QStringLiteral("Q")))
                                    : c.message;
        EXPECT_EQ(printOnce(std::move(printer)), QStringList{message});
        EXPECT_EQ(user->beeps, 1);
        user->beeps = 0;
        EXPECT_FALSE(printState().printison);
        if (cups.running()) {
            EXPECT_TRUE(cups.jobs(QStringLiteral("Q")).isEmpty());
        }
    }
}

} // namespace print_queue_test

using namespace print_queue_test;
