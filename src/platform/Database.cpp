/*
 * Wraps one named Qt SQLite connection per Database object. open() registers it under a
 * process-unique name, execute() and query() run prepared statements with positional values, and
 * close() removes it, also at destruction. Failures of open, statements and transactions record
 * the driver's text in lastError_ rather than throwing, and all but the transaction calls also
 * record the native code. query() copies the whole result into a RecordSet of column names and
 * rows. connect() opens only an existing file, while createDatabaseFile() opens only a path where
 * no file exists yet.
 */
#include "platform/Database.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace dy {
namespace {

QString nextConnectionName() {
    // The counter is atomic, so names stay distinct across threads, and each Database gets its own
    // entry in Qt's connection registry.
    static std::atomic<int> counter{0};
    return QStringLiteral("drillyard-db-%1").arg(++counter);
}

// An empty or non-numeric native code gives 0.
int nativeCode(const QSqlError& e) {
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? code : 0;
}

bool bindAndRun(QSqlQuery& q, const QString& sql, const QVariantList& values, QString& error,
                int& code) {
    // The values are bound in order to the "?" marks; success clears both error fields.
    if (!q.prepare(sql)) {
        error = q.lastError().text();
        code = nativeCode(q.lastError());
        return false;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        error = q.lastError().text();
        code = nativeCode(q.lastError());
        return false;
    }
    error.clear();
    code = 0;
    return true;
}

} // namespace

QVariant RecordSet::field(int row, const QString& column) const {
    // An out-of-range row, an unknown column or a row shorter than the columns gives a null
    // QVariant; names match ignoring case, and the first match wins.
    if (row < 0 || row >= count()) return {};
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].compare(column, Qt::CaseInsensitive) == 0)
            return c < rows[static_cast<size_t>(row)].size() ? rows[static_cast<size_t>(row)][c]
                                                             : QVariant();
    return {};
}

Database::Database(QString filePath)
    : path_(std::move(filePath)), connection_(nextConnectionName()) {}

Database::~Database() {
    close();
}

bool Database::open() {
    // Any earlier connection of this name is removed first, so addDatabase never meets an existing
    // one.
    close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path_);
        // A negative busyTimeout_ leaves the driver's default.
        if (busyTimeout_ >= 0)
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout_));
        if (!db.open()) {
            lastError_ = db.lastError().text();
            lastErrorCode_ = nativeCode(db.lastError());
        } else {
            lastError_.clear();
            lastErrorCode_ = 0;
            return true;
        }
    }
    // The scope above has already ended the local handle, since Qt's removeDatabase expects no
    // QSqlDatabase copy to be still alive.
    QSqlDatabase::removeDatabase(connection_);
    return false;
}

bool Database::connect() {
    const QFileInfo info(path_);
    // SQLite makes a new empty file when it opens a missing path, so connect checks that the file
    // exists first.
    if (!info.exists() || info.isDir()) {
        lastError_ = QStringLiteral("no database file");
        return false;
    }
    return open();
}

bool Database::createDatabaseFile() {
    if (QFileInfo::exists(path_)) {
        lastError_ = QStringLiteral("a file is already there");
        return false;
    }
    if (!open()) return false;
    // SQLite creates the file on its first write; make it exist now.
    if (!execute(QStringLiteral("PRAGMA user_version = 0")) || !QFileInfo::exists(path_)) {
        // A successful execute clears lastError_, so a file that is still missing is reported with
        // its own text.
        const QString why = lastError_.isEmpty() ? QStringLiteral("file not created") : lastError_;
        close();
        lastError_ = why;
        return false;
    }
    return true;
}

bool Database::isConnected() const {
    // database(name, false) neither opens the connection nor adds one, and contains() guards
    // against an unregistered name.
    if (!QSqlDatabase::contains(connection_)) return false;
    return QSqlDatabase::database(connection_, false).isOpen();
}

void Database::close() {
    if (!QSqlDatabase::contains(connection_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool Database::execute(const QString& sql, const QVariantList& values) {
    if (!isConnected()) {
        lastError_ = QStringLiteral("not connected");
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    return bindAndRun(q, sql, values, lastError_, lastErrorCode_);
}

std::optional<RecordSet> Database::query(const QString& sql, const QVariantList& values) {
    if (!isConnected()) {
        lastError_ = QStringLiteral("not connected");
        return std::nullopt;
    }
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // Forward-only, because each row is copied once and the driver need not keep earlier rows.
    q.setForwardOnly(true);
    if (!bindAndRun(q, sql, values, lastError_, lastErrorCode_)) return std::nullopt;
    RecordSet rs;
    const QSqlRecord rec = q.record();
    for (int c = 0; c < rec.count(); ++c)
        rs.columns.append(rec.fieldName(c));
    while (q.next()) {
        QVariantList row;
        row.reserve(rec.count());
        for (int c = 0; c < rec.count(); ++c)
            row.append(q.value(c));
        rs.rows.push_back(std::move(row));
    }
    // An error while stepping shows only after the loop; the rows read so far are discarded.
    if (q.lastError().isValid()) {
        lastError_ = q.lastError().text();
        lastErrorCode_ = nativeCode(q.lastError());
        return std::nullopt;
    }
    return rs;
}

bool Database::insertRecord(const QString& table,
                            const std::vector<std::pair<QString, QVariant>>& fields) {
    QStringList names, marks;
    QVariantList values;
    for (const auto& [name, value] : fields) {
        names.append(quoteIdentifier(name));
        marks.append(QStringLiteral("?"));
        values.append(value);
    }
    // Example: table t with fields name and age gives INSERT INTO "t"("name","age") VALUES(?,?),
    // and the values are bound separately.
    const QString sql = QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                            .arg(quoteIdentifier(table), names.join(QLatin1Char(',')),
                                 marks.join(QLatin1Char(',')));
    return execute(sql, values);
}

std::optional<QStringList> Database::tables() {
    // SQLite's own sqlite_ tables are left out; the underscore is escaped because LIKE reads _ as
    // any single character.
    auto rs = query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    if (!rs) return std::nullopt;
    QStringList names;
    for (const auto& row : rs->rows)
        names.append(row.value(0).toString());
    return names;
}

bool Database::quickCheckOk() {
    const auto rs = query(QStringLiteral("PRAGMA quick_check"));
    // The check passes only on a single row reading "ok"; problem rows or a failed query give
    // false.
    return rs && rs->count() == 1 && rs->rows[0].value(0).toString() == QLatin1String("ok");
}

bool Database::beginTransaction() {
    // When not connected, this returns false without setting lastError_; the same holds for commit
    // and rollback.
    if (!isConnected()) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        lastError_ = db.lastError().text();
        return false;
    }
    return true;
}

bool Database::commit() {
    if (!isConnected()) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.commit()) {
        lastError_ = db.lastError().text();
        return false;
    }
    return true;
}

bool Database::rollback() {
    if (!isConnected()) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.rollback()) {
        lastError_ = db.lastError().text();
        return false;
    }
    return true;
}

// Inner double quotes are doubled, e.g. a"b becomes "a""b", so any name is read as one identifier.
QString Database::quoteIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace dy
