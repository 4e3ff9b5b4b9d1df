#pragma once
// The rows the feedback forms send and the send itself. The send runs on a worker thread
// with its own connection (time-outs from the settings), so the program stays responsive;
// its outcome comes back to the form on the form's thread.
#include "platform/MySqlClient.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class QObject;

namespace dy {

using FeedbackRow = std::vector<std::pair<QString, QString>>;

// Major, a full stop, then minor and bug with nothing between: 1.2.3 gives "1.23".
QString appversion(int major, int minor, int bug);
// The program's own version in that form.
QString programAppversion();

FeedbackRow featureRequestRow(const QDate& date, const QString& description, const QString& email);
FeedbackRow bugReportRow(const QDate& date, const QString& whataction, const QString& whatsequence,
                         const QString& whatresult, const std::array<QString, 3>& thumbnails,
                         const QString& email);

// Today's date for the rows; tests replace it (null restores the system clock).
QDate feedbackToday();
void setFeedbackClock(std::function<QDate()> clock);

enum class SendOutcome { Stored, ConnectFailed, InsertFailed };

struct SendResult {
    SendOutcome outcome = SendOutcome::ConnectFailed;
    int errorCode = 0;
    QString errorMessage; // the client's text (never holds the password)
};

// Connects and inserts the row on the calling thread.
SendResult sendRowNow(const MySqlSettings& settings, const QString& table, const FeedbackRow& row);

// Starts the send on a worker thread and returns at once. `done` runs on the application's
// thread once the send has ended, also when the form that sent it is gone by then.
void sendRowInBackground(MySqlSettings settings, QString table, FeedbackRow row,
                         std::function<void(const SendResult&)> done);

// Tells the answer `text` (none when empty) of a form closed before it came, as a word that
// comes later in front of the main window.
void tellAnswerOfClosedForm(const char* where, const QString& text);

} // namespace dy
