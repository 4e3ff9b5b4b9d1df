#include "windows/FeedbackSend.h"

#include "app/App.h"
#include "app/DateModule.h"
#include "platform/EventGuard.h"
#include "platform/ui/WhenFree.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <memory>

namespace dy {
namespace {

std::function<QDate()>& clockSlot() {
    static std::function<QDate()> clock;
    return clock;
}

FeedbackRow commonColumns(const QDate& date) {
    return {{QStringLiteral("date"), datetoworddate(date)},
            {QStringLiteral("appname"), QStringLiteral("Drillyard")},
            {QStringLiteral("appversion"), programAppversion()}};
}

} // namespace

QString appversion(int major, int minor, int bug) {
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) +
           QString::number(bug);
}

QString programAppversion() {
    return appversion(App::MajorVersion(), App::MinorVersion(), App::BugVersion());
}

FeedbackRow featureRequestRow(const QDate& date, const QString& description, const QString& email) {
    FeedbackRow row = commonColumns(date);
    row.emplace_back(QStringLiteral("description"), description);
    row.emplace_back(QStringLiteral("email"), email);
    row.emplace_back(QStringLiteral("status"), QStringLiteral("Pending"));
    return row;
}

FeedbackRow bugReportRow(const QDate& date, const QString& whataction, const QString& whatsequence,
                         const QString& whatresult, const std::array<QString, 3>& thumbnails,
                         const QString& email) {
    FeedbackRow row = commonColumns(date);
    row.emplace_back(QStringLiteral("whataction"), whataction);
    row.emplace_back(QStringLiteral("whatsequence"), whatsequence);
    row.emplace_back(QStringLiteral("whatresult"), whatresult);
    row.emplace_back(QStringLiteral("thumbnail1"), thumbnails[0]);
    row.emplace_back(QStringLiteral("thumbnail2"), thumbnails[1]);
    row.emplace_back(QStringLiteral("thumbnail3"), thumbnails[2]);
    row.emplace_back(QStringLiteral("email"), email);
    row.emplace_back(QStringLiteral("status"), QStringLiteral("pending"));
    return row;
}

QDate feedbackToday() {
    return clockSlot() ? clockSlot()() : QDate::currentDate();
}

void setFeedbackClock(std::function<QDate()> clock) {
    clockSlot() = std::move(clock);
}

SendResult sendRowNow(const MySqlSettings& settings, const QString& table, const FeedbackRow& row) {
    SendResult r;
    MySqlConnection connection(settings);
    if (!connection.connect()) {
        r.outcome = SendOutcome::ConnectFailed;
        r.errorCode = connection.errorCode();
        r.errorMessage = connection.errorMessage();
        return r;
    }
    if (!connection.insertRecord(table, row)) {
        r.outcome = SendOutcome::InsertFailed;
        r.errorCode = connection.errorCode();
        r.errorMessage = connection.errorMessage();
        return r;
    }
    r.outcome = SendOutcome::Stored;
    return r;
}

void sendRowInBackground(MySqlSettings settings, QString table, FeedbackRow row,
                         std::function<void(const SendResult&)> done) {
    auto result = std::make_shared<SendResult>();
    QThread* worker = QThread::create(
        [result, settings = std::move(settings), table = std::move(table), row = std::move(row)] {
            // The connection is made, used and removed on this thread.
            try {
                *result = sendRowNow(settings, table, row);
            } catch (...) {
                result->outcome = SendOutcome::ConnectFailed;
                result->errorCode = -1;
                result->errorMessage = QStringLiteral("Could not connect to the server.");
            }
        });
    worker->setObjectName(QStringLiteral("feedback send"));
    // Queued to the application's thread.
    QObject::connect(worker, &QThread::finished, qApp, [result, done = std::move(done)] {
        guarded("FeedbackSend.done", [&] { done(*result); });
    });
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void tellAnswerOfClosedForm(const char* where, const QString& text) {
    if (!text.isEmpty()) tellLater(where, {text, nullptr, false, {}});
}

} // namespace dy
