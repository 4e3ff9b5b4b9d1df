#include "app/DatabaseSideFiles.h"

#include "app/DataFolder.h"
#include "platform/Database.h"
#include "platform/MoveWithoutReplacing.h"

#include <QFileInfo>

namespace dy {
namespace {

// A journal or a log with content still counts; the log's index is rebuilt from the log.
bool holdsChanges(const QString& sideFile) {
    return !sideFile.endsWith(QLatin1String("-shm")) && QFileInfo(sideFile).size() > 0;
}

} // namespace

QStringList sideFilesOf(const QString& databasePath) {
    QStringList present;
    for (const char* suffix : kDatabaseSideFiles)
        if (entryExists(databasePath + QLatin1String(suffix)))
            present << databasePath + QLatin1String(suffix);
    return present;
}

bool settleDatabase(const QString& databasePath, QString* why) {
    if (sideFilesOf(databasePath).isEmpty()) return true;
    {
        Database db(databasePath);
        db.setBusyTimeout(1000);
        if (!db.connect()) {
            *why = db.lastError();
            return false;
        }
        // The first read rolls a hot journal back and reads the log in; the checkpoint writes
        // the log into the database (outside write-ahead mode it does nothing).
        const auto read = db.query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        const auto checkpoint =
            read ? db.query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) : std::nullopt;
        if (!read || !checkpoint) {
            *why = db.lastError();
            return false;
        }
        if (checkpoint->isEmpty() || checkpoint->rows[0].value(0).toInt() != 0) {
            *why = QStringLiteral("the database is in use");
            return false;
        }
    } // the last connection closed: SQLite removes the log and its index
    for (const QString& side : sideFilesOf(databasePath))
        if (holdsChanges(side)) {
            *why = QStringLiteral("%1 is in use").arg(QFileInfo(side).fileName());
            return false;
        }
    return true;
}

} // namespace dy
