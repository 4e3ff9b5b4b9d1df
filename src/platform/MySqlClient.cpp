/*
 * Each MySqlConnection owns one named QtSql connection, registered on its first connect() and
 * reused by later ones, and closed and removed by the destructor. connect() and insertRecord()
 * both clear the error fields first and set them through fail() on any refusal, so errorCode() and
 * errorMessage() always describe the latest call. insertRecord() refuses until a connect() has
 * succeeded. It builds its statement from backquoted identifiers and binds the values
 * positionally, so no value text enters the SQL itself.
 */
#include "platform/MySqlClient.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace dy {
namespace {

// The counter starts at 0, so the first name is "dy-mysql-1". It is atomic so that objects made on
// different threads never share a name.
QString nextConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("dy-mysql-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// The client's own text when it gave one, else Qt's.
QString errorText(const QSqlError& e) {
    const QString db = e.databaseText().trimmed();
    return db.isEmpty() ? e.text().trimmed() : db;
}

// An empty text that is not null: a null QString would be bound as SQL NULL.
QString notNull(const QString& s) {
    // Built from a pointer with length 0: a string that is empty but not null.
    static const QChar none;
    return s.isNull() ? QString(&none, 0) : s;
}

int errorNumber(const QSqlError& e) {
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    // A code that is not a number, or is 0, becomes -1, so that a failure never reports 0, which
    // means success.
    return ok && n != 0 ? n : -1;
}

} // namespace

MySqlConnection::MySqlConnection(MySqlSettings settings)
    : settings_(std::move(settings)), connection_(nextConnectionName()) {}

MySqlConnection::~MySqlConnection() {
    if (QSqlDatabase::contains(connection_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }
}

QString MySqlConnection::quoteIdentifier(const QString& name) {
    QString n = name;
    // Example: a`b becomes `a``b`.
    n.replace(QLatin1Char('`'), QLatin1String("``"));
    return QLatin1Char('`') + n + QLatin1Char('`');
}

QString MySqlConnection::connectOptions(const MySqlSettings& s) {
    // Values below 1 become 1 second; the defaults give
    // "MYSQL_OPT_CONNECT_TIMEOUT=10;MYSQL_OPT_READ_TIMEOUT=60;MYSQL_OPT_WRITE_TIMEOUT=60".
    return QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                          "MYSQL_OPT_WRITE_TIMEOUT=%3")
        .arg(qMax(1, s.connectTimeoutSeconds))
        .arg(qMax(1, s.readTimeoutSeconds))
        .arg(qMax(1, s.writeTimeoutSeconds));
}

void MySqlConnection::fail(int code, const QString& message) {
    errorCode_ = code;
    errorMessage_ = message;
}

bool MySqlConnection::connect() {
    errorCode_ = 0;
    errorMessage_.clear();
    // Cleared first, so a failed reconnect leaves insertRecord refusing.
    open_ = false;
    // An empty host would make the client use the local socket: no server is set.
    if (settings_.host.trimmed().isEmpty()) {
        fail(-1, QStringLiteral("Could not connect to the server."));
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) {
        fail(-1, QStringLiteral("The MySQL driver (QMYSQL) is not available."));
        return false;
    }
    // A later connect() reuses the registered name instead of adding it a second time.
    QSqlDatabase db = QSqlDatabase::contains(connection_)
                          ? QSqlDatabase::database(connection_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection_);
    db.setHostName(settings_.host);
    db.setDatabaseName(settings_.databaseName);
    db.setUserName(settings_.userName);
    db.setPassword(settings_.password);
    db.setPort(settings_.port);
    db.setConnectOptions(connectOptions(settings_));
    if (!db.open()) {
        const QSqlError e = db.lastError();
        fail(errorNumber(e), errorText(e));
        return false;
    }
    open_ = true;
    return true;
}

bool MySqlConnection::insertRecord(const QString& table,
                                   const std::vector<std::pair<QString, QString>>& columns) {
    errorCode_ = 0;
    errorMessage_.clear();
    if (!open_) {
        fail(-1, QStringLiteral("Not connected."));
        return false;
    }
    // Example: table t with columns a and b gives INSERT INTO `t` (`a`,`b`) VALUES (?,?).
    QStringList names, marks;
    for (const auto& c : columns) {
        names << quoteIdentifier(c.first);
        marks << QStringLiteral("?");
    }
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery q(db);
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoteIdentifier(table), names.join(QLatin1Char(',')),
                                 marks.join(QLatin1Char(',')));
    if (!q.prepare(sql)) {
        const QSqlError e = q.lastError();
        fail(errorNumber(e), errorText(e));
        return false;
    }
    // Bound in the same order as the names, so each value meets its column.
    for (const auto& c : columns)
        q.addBindValue(notNull(c.second));
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        fail(errorNumber(e), errorText(e));
        return false;
    }
    return true;
}

} // namespace dy
