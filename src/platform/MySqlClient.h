#pragma once
// A thin client of a MySQL/MariaDB server over TCP (QtSql, QMYSQL): connect with time-outs,
// insert one row with bound values, and the error code and text of the last operation.
// One object is one connection, used on the thread that made it; destroying the object
// closes the connection and removes it.
#include <QString>
#include <utility>
#include <vector>

namespace dy {

struct MySqlSettings {
    QString host; // empty: no server to reach
    int port = 3306;
    QString databaseName;
    QString userName;
    QString password;
    int connectTimeoutSeconds = 10;
    int readTimeoutSeconds = 60;
    int writeTimeoutSeconds = 60;
};

class MySqlConnection {
public:
    explicit MySqlConnection(MySqlSettings settings);
    ~MySqlConnection();
    MySqlConnection(const MySqlConnection&) = delete;
    MySqlConnection& operator=(const MySqlConnection&) = delete;

    // True when the connection and the login succeeded; never throws. On failure the
    // reason is in errorMessage() and errorCode() is not 0.
    bool connect();

    // INSERT INTO `table` (`column`, ...) VALUES (?, ...) with the texts bound in order.
    // False on a refusal, with errorCode() not 0.
    bool insertRecord(const QString& table,
                      const std::vector<std::pair<QString, QString>>& columns);

    // 0 after an operation that succeeded; the server's or the client's error number (or
    // -1 when there is none) after one that failed.
    int errorCode() const { return errorCode_; }
    QString errorMessage() const { return errorMessage_; }

    // `name` with embedded backquotes doubled, in backquotes.
    static QString quoteIdentifier(const QString& name);

    // The connect options that carry the time-outs.
    static QString connectOptions(const MySqlSettings& settings);

private:
    void fail(int code, const QString& message);

    MySqlSettings settings_;
    QString connection_;
    bool open_ = false;
    int errorCode_ = 0;
    QString errorMessage_;
};

} // namespace dy
