#pragma once
// The embedded SQL database over one SQLite file (QtSql, QSQLITE). Every value goes in as
// a bound parameter; identifiers that come from data go through quoteIdentifier.
// Statements commit one by one unless a transaction is open.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace dy {

// The rows of a query: column names and one list of values per row.
struct RecordSet {
    QStringList columns;
    std::vector<QVariantList> rows;

    int count() const { return static_cast<int>(rows.size()); }
    bool isEmpty() const { return rows.empty(); }
    // The value of a column (by name, ignoring case) in a row (0-based); invalid when absent.
    QVariant field(int row, const QString& column) const;
};

class Database {
public:
    explicit Database(QString filePath);
    // How long a statement waits for another connection's lock before it fails as busy
    // (milliseconds; set before connecting).
    void setBusyTimeout(int ms) { busyTimeout_ = ms; }
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& filePath() const { return path_; }

    // Opens the existing file; false when it does not exist or cannot be opened.
    bool connect();
    // Creates a new, empty database file and opens it; false when a file is already there
    // or it cannot be created.
    bool createDatabaseFile();
    bool isConnected() const;
    void close();

    // One statement with its values bound in order (placeholders "?"). False on failure,
    // with the reason in lastError().
    bool execute(const QString& sql, const QVariantList& values = {});
    // A query; no value on failure.
    std::optional<RecordSet> query(const QString& sql, const QVariantList& values = {});
    // INSERT INTO "table"("col",...) VALUES(?,...).
    bool insertRecord(const QString& table,
                      const std::vector<std::pair<QString, QVariant>>& fields);

    // The user's tables, without SQLite's own (sqlite_%); no value when the file cannot be
    // read as a database.
    std::optional<QStringList> tables();

    bool beginTransaction();
    bool commit();
    bool rollback();

    QString lastError() const { return lastError_; }
    // SQLite's result code of the last failure (5 busy, 11 corrupt, 26 not a database...);
    // 0 when the last failure carried none.
    int lastErrorCode() const { return lastErrorCode_; }

    // SQLite's own check of the file's structure: true when it reports "ok".
    bool quickCheckOk();

    // "name" with embedded quotes doubled: safe as an SQL identifier.
    static QString quoteIdentifier(const QString& name);

private:
    bool open();

    QString path_;
    QString connection_;
    QString lastError_;
    int lastErrorCode_ = 0;
    int busyTimeout_ = -1;
};

} // namespace dy
