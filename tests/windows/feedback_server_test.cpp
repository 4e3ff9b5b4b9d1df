// The feedback send against a real MariaDB server that the test setup started on
// 127.0.0.1 (tests/support/feedback-test-server.sh, a CTest fixture).
#include "WindowsFixture.h"
#include "controls/TextControls.h"
#include "platform/MySqlClient.h"
#include "windows/FeatureRequest.h"
#include "windows/FeedbackSend.h"
#include "windows/FeedbackSettings.h"
#include "windows/bugreport.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUuid>

using namespace dy;
using dy::test::WindowsTest;

namespace feedback_server_test {

// What the fixture wrote: KEY=value lines.
QHash<QString, QString> serverState() {
    // Reads the fixture's server.env and returns an empty hash when the file cannot be opened, so
    // SetUp's SOCKET assertion fails with its hint. Each line is split at its first '=', so a
    // value may itself hold '='. A line without '=' or starting with '=' (eq 0) is skipped. A "\r"
    // before the line feed stays in the value.
    QHash<QString, QString> state;
    QFile f(QStringLiteral(DRILLYARD_TEST_FEEDBACK_STATE "/server.env"));
    if (!f.open(QIODevice::ReadOnly)) return state;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            state.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return state;
}

// Each test gets three things: the server's feedback settings copied into its own settings file, a
// fixed feedback clock, and a separate "admin" root connection. The admin connection reads rows
// straight from the database and does not go through the code under test.
class FeedbackServerTest : public WindowsTest {
protected:
    // The base SetUp runs first because the feedbackSettingsFile() that setSetting writes to
    // belongs to the base fixture. A failed ASSERT here ends the test before its body runs.
    void SetUp() override {
        WindowsTest::SetUp();
        state = serverState();
        ASSERT_TRUE(state.contains("SOCKET"))
            << "the feedback test server is not running: run the tests through ctest, or "
               "start it with tests/support/feedback-test-server.sh";
        // The server's settings, copied into this test's own settings folder.
        QSettings server(state["XDG_CONFIG_HOME"] + QStringLiteral("/Drillyard/Drillyard.conf"),
                         QSettings::IniFormat);
        // Only the keys of the server's "feedback" group are copied, and setSetting puts the
        // "feedback/" prefix back on each one.
        server.beginGroup(QStringLiteral("feedback"));
        for (const QString& key : server.childKeys())
            setSetting(key, server.value(key));
        // Pins the date so that rows sent through the forms carry 20260105, which
        // FeatureRequestStoresOneRowAndClosesSilently checks as "20260105".
        setFeedbackClock([] { return QDate(2026, 1, 5); });
        // The connection is named so that TearDown can remove it by the same name.
        admin = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("admin"));
        // Connects through the fixture's Unix socket path instead of TCP.
        admin.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + state["SOCKET"]);
        admin.setUserName(QStringLiteral("root"));
        admin.setDatabaseName(QStringLiteral("feedback"));
        ASSERT_TRUE(admin.open()) << admin.lastError().text().toStdString();
    }
    // Open forms are closed before the clock is reset so they do not outlive the test. The handle
    // is reset to an empty QSqlDatabase before removeDatabase, because Qt warns that the
    // connection is still in use while any copy of it remains.
    void TearDown() override {
        if (auto* f = FeatureRequest::existing()) f->close();
        if (auto* b = bugreport::existing()) b->close();
        setFeedbackClock(nullptr);
        admin.close();
        admin = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("admin"));
        WindowsTest::TearDown();
    }

    // Each call opens its own QSettings on the test's file, and the value is written when that
    // object is destroyed.
    void setSetting(const QString& key, const QVariant& value) {
        QSettings s(feedbackSettingsFile(), QSettings::IniFormat);
        s.setValue(QStringLiteral("feedback/") + key, value);
    }

    // Rows whose column holds the value: each test looks only at its own rows, since tests
    // run in parallel against the one server.
    int rowsWith(const char* table, const char* column, const QString& value) {
        // The table and column names are spliced in with arg(), so they must come from the test's
        // own literals; only the value is bound. The method returns -1 when the query yields no
        // row.
        QSqlQuery q(admin);
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                      .arg(QString::fromLatin1(table), QString::fromLatin1(column)));
        q.addBindValue(value);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Returns the first matching row as a field name to value map, or an empty map when nothing
    // matches; a lookup on the empty map then gives an invalid QVariant whose toString() is empty.
    QVariantMap rowWith(const char* table, const char* column, const QString& value) {
        QSqlQuery q(admin);
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                      .arg(QString::fromLatin1(table), QString::fromLatin1(column)));
        q.addBindValue(value);
        EXPECT_TRUE(q.exec());
        QVariantMap m;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                m.insert(q.record().fieldName(i), q.value(i));
        return m;
    }
    // The random UUID suffix keeps each test's rows apart on the shared server, e.g. "bytes 3f…"
    // for one run.
    static QString unique(const QString& text) {
        return text + QStringLiteral(" ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    // Runs the event loop in 5 ms steps until the form stops sending; there is no timeout, and the
    // form must stay alive, which holds in the failure cases because a failed send leaves the form
    // open.
    template <typename Form> void waitForSend(Form& form) {
        while (form.sending())
            QTest::qWait(5);
    }

    QHash<QString, QString> state;
    QSqlDatabase admin;
};

} // namespace feedback_server_test

using namespace feedback_server_test;

// Calls sendRowNow directly, without a form, to check that the stored description matches the sent
// text byte for byte in UTF-8.
TEST_F(FeedbackServerTest, TextsArriveByteIdentical) {
    // Holds an apostrophe, double quotes, a backslash, CR LF and a non-ASCII letter.
    const QString text = QStringLiteral("it's \"q\" back\\slash\r\n\u00e9");
    const QString email = unique(QStringLiteral("bytes"));
    const SendResult r = sendRowNow(feedbackSettings(), QStringLiteral("featreqs"),
                                    featureRequestRow(QDate(2026, 1, 5), text, email));
    EXPECT_EQ(r.outcome, SendOutcome::Stored) << r.errorMessage.toStdString();
    EXPECT_EQ(rowsWith("featreqs", "email", email), 1);
    const QVariantMap row = rowWith("featreqs", "email", email);
    EXPECT_EQ(row["description"].toString().toUtf8(), text.toUtf8());
}

// The send is made through the form. The test then checks that a successful send shows no message,
// no later words and deletes the form.
TEST_F(FeedbackServerTest, FeatureRequestStoresOneRowAndClosesSilently) {
    const QString description = unique(QStringLiteral("More cones"));
    FeatureRequest& form = FeatureRequest::instance();
    form.show();
    form.EditField1()->setPlainText(description);
    form.EditField2()->setText(QStringLiteral("coach@example.org"));
    form.PushButton2()->click();
    form.PushButton2()->click(); // a second press while it sends stores nothing more
    // A successful send deletes the form, so the wait loop checks the guarded pointer before
    // calling sending().
    QPointer<FeatureRequest> alive(&form);
    while (alive && alive->sending())
        QTest::qWait(5);
    // Runs the deferred deletions so that FeatureRequest::existing() can report null.
    flushDeletes();
    EXPECT_TRUE(user->messages.isEmpty()) << user->messages.join('|').toStdString();
    EXPECT_TRUE(user->laterWords.isEmpty()) << user->laterWords.join('|').toStdString();
    EXPECT_EQ(FeatureRequest::existing(), nullptr);
    EXPECT_EQ(rowsWith("featreqs", "description", description), 1);
    const QVariantMap row = rowWith("featreqs", "description", description);
    EXPECT_EQ(row["date"].toString(), QString("20260105"));
    EXPECT_EQ(row["appname"].toString(), QString("Drillyard"));
    EXPECT_EQ(row["appversion"].toString(), QString("3.00"));
    EXPECT_EQ(row["email"].toString(), QString("coach@example.org"));
    // Feature requests are stored as "Pending" while bug reports (below) use "pending".
    EXPECT_EQ(row["status"].toString(), QString("Pending"));
}

// A report submitted with nothing filled in still stores one row: whatresult holds kBugResultHint,
// the other text and picture columns are empty, and the user sees one line of thanks.
TEST_F(FeedbackServerTest, EmptyBugReportStoresTheHintAndThanks) {
    // A date of its own tells this test's row apart.
    setFeedbackClock([] { return QDate(2031, 7, 13); });
    bugreport& form = bugreport::instance();
    QPointer<bugreport> alive(&form);
    form.PushButton1()->click();
    while (alive && alive->sending())
        QTest::qWait(5);
    // Waits until exactly one deferred message has arrived before the window is flushed.
    EXPECT_TRUE(laterWordsCame(1));
    flushDeletes();
    EXPECT_EQ(user->laterWords, QStringList({"Thank you.  Always learning and growing."}));
    EXPECT_EQ(bugreport::existing(), nullptr);
    EXPECT_EQ(rowsWith("bugreports", "date", QStringLiteral("20310713")), 1);
    const QVariantMap row = rowWith("bugreports", "date", QStringLiteral("20310713"));
    EXPECT_EQ(row["whatresult"].toString(), QString(kBugResultHint));
    EXPECT_EQ(row["status"].toString(), QString("pending"));
    for (const char* empty :
         {"whataction", "whatsequence", "thumbnail1", "thumbnail2", "thumbnail3", "email"})
        EXPECT_EQ(row[empty].toString(), QString()) << empty;
}

// A PNG dropped in the well at index 2 lands in thumbnail3 and the first two wells stay empty. The
// stored text decodes to a JPEG at the full 800×600 size.
TEST_F(FeedbackServerTest, ScreenshotInTheThirdWellArrivesAsAFullSizeJpeg) {
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 200));
    const QString png = home.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(picture.save(png, "PNG"));
    bugreport& form = bugreport::instance();
    QPointer<bugreport> alive(&form);
    form.IWell_DropObject(2, {false, {}, true, png});
    const QString email = unique(QStringLiteral("shot"));
    form.EditField5()->setText(email);
    form.PushButton1()->click();
    while (alive && alive->sending())
        QTest::qWait(5);
    const QVariantMap row = rowWith("bugreports", "email", email);
    EXPECT_EQ(row["thumbnail1"].toString(), QString());
    EXPECT_EQ(row["thumbnail2"].toString(), QString());
    QByteArray jpeg =
        QByteArray::fromBase64(row["thumbnail3"].toString().remove(QChar(13)).toLatin1());
    QBuffer buffer(&jpeg);
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.read().size(), QSize(800, 600));
}

namespace feedback_server_test {

// Which form a failure case drives.
enum class Form { Feature, Bug };

// An empty message means the shown text comes from the client and must contain clientTextHolds. An
// empty clientTextHolds is contained in any string, so only the non-empty and no-password checks
// bite in that case.
struct FailureCase {
    const char* name;
    Form form;
    const char* message; // empty: the client's text, which must name the cause
    const char* clientTextHolds;
};

} // namespace feedback_server_test

// Each failure is tried on both forms. The form must stay open with its texts kept and its button
// re-enabled, show exactly one message, and store no row in either table.
TEST_F(FeedbackServerTest, FailuresSayWhyStoreNothingKeepTextsAndLeaveTheProgramRunning) {
    // Listens but never reads or writes, so a client connects and then waits for a greeting that
    // never comes.
    QTcpServer silent; // accepts connections and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Binds a free ephemeral port and then closes it, leaving a port number with nothing
    // listening.
    QTcpServer probe; // a port that was free a moment ago: nothing listens there
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closedPort = probe.serverPort();
    probe.close();

    // The feature form shows only fixed messages, while the bug form passes the client's error
    // text through for the connection failures.
    const FailureCase cases[] = {
        {"wrong password", Form::Feature, "Could not connect to the server.", ""},
        {"wrong password", Form::Bug, "", "Access denied"},
        {"closed port", Form::Feature, "Could not connect to the server.", ""},
        {"closed port", Form::Bug, "", "127.0.0.1"},
        {"missing table", Form::Bug, "Failed to submit this report.", ""},
        {"missing table", Form::Feature, "Failed to submit this report.", ""},
        {"no privilege", Form::Feature, "Failed to submit this report.", ""},
        {"no privilege", Form::Bug, "Failed to submit this report.", ""},
        {"silent peer", Form::Feature, "Could not connect to the server.", ""},
        {"silent peer", Form::Bug, "", ""},
    };
    const QSettings original(feedbackSettingsFile(), QSettings::IniFormat);
    const QVariantMap good = [&] {
        QVariantMap m;
        for (const QString& k : original.allKeys())
            m.insert(k, original.value(k));
        return m;
    }();
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.form == Form::Bug ? " (bug)" : " (feature)"));
        // Restores every good value before each case, so the setting changed by the previous case
        // does not carry over.
        for (auto it = good.begin(); it != good.end(); ++it)
            QSettings(feedbackSettingsFile(), QSettings::IniFormat).setValue(it.key(), it.value());
        const QString name = QString::fromLatin1(c.name);
        if (name == "wrong password") setSetting("password", QStringLiteral("not-the-password"));
        if (name == "closed port") setSetting("port", closedPort);
        if (name == "missing table") setSetting("database", QStringLiteral("feedback_empty"));
        if (name == "no privilege") setSetting("user", QStringLiteral("reader"));
        if (name == "silent peer") {
            setSetting("port", silent.serverPort());
            // The test relies on this short connect_timeout for the silent-peer case to finish.
            setSetting("connect_timeout", 2);
        }
        user->laterWords.clear();
        const QString text = unique(QStringLiteral("keep me"));

        // Counts 20 ms timer firings while the send is in progress.
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(20);
        QWidget* window = nullptr;
        if (c.form == Form::Feature) {
            FeatureRequest& f = FeatureRequest::instance();
            window = &f;
            f.EditField1()->setPlainText(text);
            f.EditField2()->setText(QStringLiteral("me@example.org"));
            f.PushButton2()->click();
            waitForSend(f);
            // After a failure the typed texts are kept and the send button is enabled again.
            EXPECT_EQ(f.EditField1()->toPlainText(), text);
            EXPECT_EQ(f.EditField2()->text(), QString("me@example.org"));
            EXPECT_TRUE(f.PushButton2()->isEnabled());
        } else {
            bugreport& b = bugreport::instance();
            window = &b;
            b.EditField2()->setPlainText(text);
            b.EditField5()->setText(QStringLiteral("me@example.org"));
            b.PushButton1()->click();
            waitForSend(b);
            EXPECT_EQ(b.EditField2()->toPlainText(), text);
            EXPECT_EQ(b.EditField5()->text(), QString("me@example.org"));
            EXPECT_TRUE(b.PushButton1()->isEnabled());
        }
        if (name == "silent peer") {
            EXPECT_GT(ticks, 0); // the event loop ran while it waited
        }
        // The form that was used is still the open instance.
        EXPECT_TRUE(FeatureRequest::existing() == window || bugreport::existing() == window);
        EXPECT_TRUE(laterWordsCame(1));
        ASSERT_EQ(user->laterWords.size(), 1);
        const QString shown = user->laterWords.first();
        if (*c.message) {
            EXPECT_EQ(shown, QString::fromLatin1(c.message));
        } else {
            EXPECT_FALSE(shown.isEmpty());
            EXPECT_TRUE(shown.contains(QString::fromLatin1(c.clientTextHolds)))
                << shown.toStdString();
            // The client's error text must never echo the wrong password that was set.
            EXPECT_FALSE(shown.contains(QStringLiteral("not-the-password")));
        }
        // Both tables are checked because either form could have stored the text. The bug form's
        // EditField2 text goes to the whataction column.
        EXPECT_EQ(rowsWith("featreqs", "description", text), 0);
        EXPECT_EQ(rowsWith("bugreports", "whataction", text), 0);
        // Closing and flushing gives the next case a fresh form instance.
        window->close();
        flushDeletes();
    }
}
