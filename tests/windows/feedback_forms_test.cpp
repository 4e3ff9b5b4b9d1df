// The feedback rows, the screenshot wells and the two forms, without a server.
#include "WindowsFixture.h"
#include "controls/TextControls.h"
#include "platform/PictureEncoding.h"
#include "platform/ui/FloatingWindows.h"
#include "windows/FeatureRequest.h"
#include "windows/FeedbackSend.h"
#include "windows/FeedbackSettings.h"
#include "windows/Screenshot.h"
#include "windows/bugreport.h"

#include <QBuffer>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTest>
#include <QUrl>

using namespace dy;
using dy::test::WindowsTest;

TEST(FeedbackRows, AppversionJoinsMinorAndBug) {
    const struct {
        int major, minor, bug;
        const char* text;
    } cases[] = {{1, 0, 0, "1.00"}, {1, 2, 3, "1.23"}, {2, 0, 11, "2.011"}, {3, 12, 4, "3.124"}};
    for (const auto& c : cases)
        EXPECT_EQ(appversion(c.major, c.minor, c.bug), QString(c.text));
    EXPECT_EQ(programAppversion(), QString("3.00"));
}

TEST(FeedbackRows, ColumnsInOrder) {
    const QDate d(2026, 1, 5);
    // The row compares entry by entry in order, so the expected list fixes column order as well as
    // values.
    const FeedbackRow f = featureRequestRow(d, QStringLiteral("wish"), QStringLiteral("e@x"));
    const FeedbackRow expectF{{"date", "20260105"},   {"appname", "Drillyard"},
                              {"appversion", "3.00"}, {"description", "wish"},
                              {"email", "e@x"},       {"status", "Pending"}};
    EXPECT_EQ(f, expectF);
    // Names and values are gathered apart to check order; the empty thumbnail keeps its own
    // column, and the status is "pending" here against "Pending" in the feature request row.
    const FeedbackRow b = bugReportRow(d, "a", "s", "r", {"t1", "", "t3"}, "m");
    QStringList names, values;
    for (const auto& [n, v] : b) {
        names << n;
        values << v;
    }
    EXPECT_EQ(names, QStringList({"date", "appname", "appversion", "whataction", "whatsequence",
                                  "whatresult", "thumbnail1", "thumbnail2", "thumbnail3", "email",
                                  "status"}));
    EXPECT_EQ(values, QStringList({"20260105", "Drillyard", "3.00", "a", "s", "r", "t1", "", "t3",
                                   "m", "pending"}));
}

TEST(PictureEncoding, Base64LinesOfAtMost72JoinedByCarriageReturns) {
    QByteArray bytes;
    // 500 bytes of i*7 cut to char, so the input is not one repeated value.
    for (int i = 0; i < 500; ++i)
        bytes.append(static_cast<char>(i * 7));
    const QString text = encodeBase64(bytes, 72, QChar(13));
    const QStringList lines = text.split(QChar(13));
    ASSERT_GT(lines.size(), 1);
    // Every line except the last holds exactly 72 characters, and the last holds at most 72.
    for (int i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size())
            EXPECT_EQ(lines[i].size(), 72);
        else
            EXPECT_LE(lines[i].size(), 72);
    }
    EXPECT_FALSE(text.contains(QChar(10)));
    EXPECT_FALSE(text.endsWith(QChar(13)));
    // Joined without separators, the lines decode back to the same bytes, so the carriage returns
    // are the only thing added.
    EXPECT_EQ(QByteArray::fromBase64(lines.join(QString()).toLatin1()), bytes);
    // A short input fits on one line, with no separator after it.
    EXPECT_EQ(encodeBase64(QByteArray("ab"), 72, QChar(13)), QString("YWI="));
}

TEST(Screenshot, PreviewIsSqueezedAndTextIsTheFullSizeJpeg) {
    QImage picture(800, 600, QImage::Format_ARGB32);
    picture.fill(Qt::transparent); // transparent comes out white
    const std::optional<Screenshot> shot = takeScreenshot(picture);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->preview.size(), QSize(64, 64));
    // The carriage returns between base64 lines are stripped before decoding.
    QByteArray jpeg = QByteArray::fromBase64(QString(shot->base64).remove(QChar(13)).toLatin1());
    QBuffer buffer(&jpeg);
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage decoded = reader.read();
    EXPECT_EQ(decoded.size(), QSize(800, 600));
    // A center pixel with gray above 250 shows the JPEG kept the filled area light despite
    // compression.
    EXPECT_GT(qGray(decoded.pixel(400, 300)), 250);

    // A null image gives no screenshot.
    EXPECT_FALSE(takeScreenshot(QImage()));
    // Oversized pictures are refused before anything is allocated for them.
    EXPECT_FALSE(takeScreenshot(QImage(9000, 8000, QImage::Format_Mono)));
}

namespace feedback_forms_test {

class FormsTest : public WindowsTest {
protected:
    void TearDown() override {
        // Closing any form still open keeps the next test's instance() from reusing it.
        if (auto* f = FeatureRequest::existing()) f->close();
        if (auto* b = bugreport::existing()) b->close();
        WindowsTest::TearDown();
    }
    // Writes a solid-colour PNG into the temporary data folder and returns its path; a failed save
    // counts as a failure without stopping the test.
    QString writePng(int w, int h, const QString& name = QStringLiteral("shot.png")) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(QColor(10, 200, 30));
        const QString path = home.filePath(name);
        EXPECT_TRUE(img.save(path, "PNG"));
        return path;
    }
};

} // namespace feedback_forms_test

using namespace feedback_forms_test;

TEST_F(FormsTest, BugReportLayoutAndHint) {
    bugreport& form = bugreport::instance();
    EXPECT_EQ(form.windowTitle(), QString("Bug Report"));
    EXPECT_EQ(form.size(), QSize(490, 446));
    EXPECT_EQ(form.IWell(2)->geometry(), QRect(406, 308, 64, 64));
    EXPECT_EQ(form.EditField4()->toPlainText(), QString(kBugResultHint));
    form.EditField4_GotFocus();
    EXPECT_TRUE(form.EditField4()->toPlainText().isEmpty());
    form.EditField4()->setPlainText(QString(kBugResultHint).toUpper());
    form.EditField4_GotFocus();
    EXPECT_TRUE(form.EditField4()->toPlainText().isEmpty());
    form.EditField4()->setPlainText(QStringLiteral("It crashed."));
    form.EditField4_GotFocus();
    EXPECT_EQ(form.EditField4()->toPlainText(), QString("It crashed."));
}

TEST_F(FormsTest, WellsTakeDropsEachForItself) {
    bugreport& form = bugreport::instance();
    const QString png = writePng(800, 600);
    // Only well 1 gets the drop; wells 0 and 2 are checked to stay empty.
    form.IWell_DropObject(1, {false, {}, true, png});
    screenshotwell& well = *form.IWell(1);
    ASSERT_TRUE(well.bugreppic);
    EXPECT_EQ(well.bugreppic->width(), 800);
    // The well keeps the picture at full width but shows a 64×64 preview.
    EXPECT_EQ(well.pixmap().size(), QSize(64, 64));
    const QString first = well.picasbase64;
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(form.IWell(0)->picasbase64.isEmpty());
    EXPECT_TRUE(form.IWell(2)->picasbase64.isEmpty());

    // An unreadable file: the message, the well as it was.
    const QString bad = home.filePath(QStringLiteral("bad.png"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    form.IWell_DropObject(1, {false, {}, true, bad});
    // messages records each message box, so its size of 1 further down shows that no second box
    // appeared.
    EXPECT_EQ(user->messages, QStringList({"Could not capture the picture.  Make sure it is of "
                                           "type tiff, pict, bmp, jpeg or ping"}));
    EXPECT_EQ(well.picasbase64, first);
    EXPECT_EQ(well.pixmap().size(), QSize(64, 64));

    // A picture item without a picture: nothing said, nothing changed.
    form.IWell_DropObject(1, {true, QImage(), false, {}});
    EXPECT_EQ(user->messages.size(), 1);
    EXPECT_EQ(well.picasbase64, first);

    // A picture item replaces the earlier text.
    QImage item(100, 50, QImage::Format_RGB32);
    item.fill(Qt::red);
    // A 100×50 picture yields text different from the earlier 800×600 file.
    form.IWell_DropObject(1, {true, item, false, {}});
    EXPECT_NE(well.picasbase64, first);
}

TEST_F(FormsTest, WellsAcceptTheSixFileTypesAndPictures) {
    bugreport& form = bugreport::instance();
    screenshotwell& well = *form.IWell(0);
    // The extension test ignores case, so "b.JPG" passes.
    for (const char* name : {"a.png", "b.JPG", "c.jpeg", "d.tiff", "e.bmp", "f.pdf", "g.pict"}) {
        QMimeData d;
        d.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/") + QString::fromLatin1(name))});
        EXPECT_TRUE(well.accepts(d)) << name;
    }
    // gif is refused although it is a picture format.
    for (const char* name : {"a.txt", "b.dyx", "c.gif"}) {
        QMimeData d;
        d.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/") + QString::fromLatin1(name))});
        EXPECT_FALSE(well.accepts(d)) << name;
    }
    // Image data with no URL is accepted too.
    QMimeData picture;
    picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(well.accepts(picture));
}

TEST_F(FormsTest, ClosingAFormByAnyMeansShowsTheFloatingWindows) {
    QWidget tool(nullptr, Qt::Tool);
    tool.show();
    for (int way = 0; way < 3; ++way) {
        // Each round hides the tool window first, so seeing it again proves that closing the form
        // showed it.
        HideAllFloatingWindows();
        ASSERT_FALSE(tool.isVisible());
        if (way == 0) {
            FeatureRequest::instance().show();
            FeatureRequest::instance().PushButton1()->click();
        } else if (way == 1) {
            bugreport::instance().show();
            bugreport::instance().PushButton2()->click();
        } else {
            bugreport::instance().show();
            bugreport::instance().close(); // the close box
        }
        EXPECT_TRUE(tool.isVisible()) << way;
        // Running the posted deletes lets existing() report null for both forms after the loop.
        flushDeletes();
    }
    EXPECT_EQ(FeatureRequest::existing(), nullptr);
    EXPECT_EQ(bugreport::existing(), nullptr);
}

// The answer comes back from the sending thread: with no program window active (the coach is
// in another program) it waits, and is told once he is back.
TEST_F(FormsTest, EmptyHostFailsAtOnceAndKeepsTheTexts) {
    // No settings file and no built-in host: nothing to reach.
    FeatureRequest& f = FeatureRequest::instance();
    f.EditField1()->setPlainText(QStringLiteral("wish"));
    f.PushButton2()->click();
    // Submit stays disabled while the send runs; it is enabled again afterwards, as checked
    // further down.
    EXPECT_FALSE(f.PushButton2()->isEnabled());
    // With no host to reach the send fails at once, so these loops end quickly.
    while (f.sending())
        QTest::qWait(5);
    bugreport& b = bugreport::instance();
    b.PushButton1()->click();
    while (b.sending())
        QTest::qWait(5);
    QList<QWidget*> inFrontOf;
    user->onLaterWord = [&](const QString&, QWidget* window) { inFrontOf.append(window); };
    // No program window is shown yet, so the answers are held; 300 ms with none proves it.
    QTest::qWait(300);
    EXPECT_TRUE(user->laterWords.isEmpty()) << user->laterWords.join('|').toStdString();
    f.show();
    b.show();
    // Showing the forms makes a program window active, which releases the two held answers.
    EXPECT_TRUE(laterWordsCame(2));
    // A further wait checks that no third answer follows.
    QTest::qWait(300);
    EXPECT_EQ(user->laterWords, QStringList({"Could not connect to the server.",
                                             "Could not connect to the server."}));
    // Each in front of its own form; the two wait apart, so either may come first.
    EXPECT_EQ(inFrontOf.size(), 2);
    EXPECT_TRUE(inFrontOf.contains(&f) && inFrontOf.contains(&b)) << "in front of its form";
    EXPECT_TRUE(user->messages.isEmpty()) << "no message box";
    EXPECT_EQ(f.EditField1()->toPlainText(), QString("wish"));
    EXPECT_TRUE(f.PushButton2()->isEnabled());
    EXPECT_TRUE(FeatureRequest::existing());
    EXPECT_TRUE(bugreport::existing());
}

// Submitted, then closed before the answer came (by Cancel or the title bar): the send goes on
// and its failure is told all the same, once, with no form to stand in front of. A peer that
// accepts the connection and never answers holds the answer back past the close.
TEST_F(FormsTest, AFormClosedBeforeItsAnswerCameStillTellsIt) {
    // A listener that accepts connections but never replies, so the send stays open until the form
    // is closed.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QSettings settings(feedbackSettingsFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("feedback/host"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("feedback/port"), silent.serverPort());
    settings.setValue(QStringLiteral("feedback/connect_timeout"), 1);
    // sync writes the settings to the file before any form sends.
    settings.sync();
    const struct {
        const char* name;
        std::function<QWidget*()> submit; // the form, submitted
        std::function<void()> close;
    } rows[] = {
        {"Feature Request, Cancel",
         [] {
             FeatureRequest& f = FeatureRequest::instance();
             f.EditField1()->setPlainText(QStringLiteral("wish"));
             f.PushButton2()->click();
             return &f;
         },
         [] { FeatureRequest::existing()->PushButton1()->click(); }},
        {"Bug Report, title bar",
         [] {
             bugreport& b = bugreport::instance();
             b.PushButton1()->click();
             return &b;
         },
         [] { bugreport::existing()->close(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The words and the callback are reset for each row, so each row counts from zero into its
        // own list.
        user->laterWords.clear();
        QList<QWidget*> inFrontOf;
        user->onLaterWord = [&](const QString&, QWidget* window) { inFrontOf.append(window); };
        QPointer<QWidget> form = row.submit();
        // A pending connection shows the send was under way before the close.
        ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 3000))
            << "the send reached the server";
        row.close();
        flushDeletes();
        // The QPointer turns null once the form is deleted, so this proves the close destroyed it.
        ASSERT_FALSE(form) << "the form is gone";
        EXPECT_TRUE(laterWordsCame(1));
        QTest::qWait(300);
        EXPECT_EQ(user->laterWords.size(), 1) << user->laterWords.join('|').toStdString();
        EXPECT_FALSE(user->laterWords.value(0).isEmpty());
        // The answer was told with a null window because its form was already gone.
        EXPECT_EQ(inFrontOf.value(0), nullptr) << "no form to stand in front of";
        // Deleting the accepted sockets leaves no pending connection behind, so the next row's
        // wait sees only its own.
        while (silent.hasPendingConnections())
            delete silent.nextPendingConnection();
    }
}
