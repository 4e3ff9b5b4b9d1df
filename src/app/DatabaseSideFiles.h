#pragma once
// A database and the files SQLite keeps beside it (its rollback journal, its write-ahead log
// and the log's index) are one thing: a side file belongs to the database whose name it
// carries, in the same folder. Opened without it, or with another's, the database loses its
// last transaction or shows a half-written one.
#include <QString>
#include <QStringList>

namespace dy {

// The side files beside a database that exist (its path followed by each suffix).
QStringList sideFilesOf(const QString& databasePath);

// Lets SQLite finish with a database's side files where it stands: a hot journal rolls back, a
// log is written into the database; then it is closed, so that the database is one file that
// can be moved alone. True when nothing but spent side files (an empty journal or log, an
// index) is left beside it; else why says what failed and the files are as SQLite left them.
bool settleDatabase(const QString& databasePath, QString* why);

} // namespace dy
