#pragma once
// The data folder and the application database, made sure of at every start.
#include "platform/Database.h"
#include <QDate>
#include <QString>

#include <memory>

namespace dy {

// The database's name in the data folder, and the files SQLite keeps beside it (its name
// followed by each of these).
inline constexpr char kDatabaseFileName[] = "drillyard.rdb";
inline constexpr const char* kDatabaseSideFiles[] = {"-journal", "-wal", "-shm"};

class Database;

enum class StartupOutcome { Ready, MustQuit };

// Tells the coach what the claim of the data folder did with files found in the program's own
// folder (takeDataFolderNotice), then makes sure of dataFolder(), opens the application
// database into Module1().myrealdb (creating it, or rebuilding a damaged one after keeping it
// as a backup; a database held by another program is waited for, then left alone) and creates
// the document folders. Tells the user of every failure; MustQuit when the program cannot run
// (no data folder, no usable database).
StartupOutcome checkforfiles();

// The application database at its path, opened or made: the database when it can be used
// (with the backup's file name when a damaged one was kept aside and a new one made), or
// the message that says why not. A database held by another program is waited for, then
// left untouched; a new one is built in a temporary file and moved into place only when
// no database is there yet. Deletes nothing it did not create.
struct DatabaseOpening {
    std::unique_ptr<Database> database;
    QString damagedKeptAs;
    QString failure;
};
DatabaseOpening openApplicationDatabase(const QString& databasePath);

// How long start-up waits for a database that another program holds before it gives up
// (milliseconds, 5000 by default; tests shorten it).
void setDatabaseBusyWait(int ms);

// Creates the nine tables and the seed rows on a connected, empty database, in one
// transaction; on any failure rolls back and returns false.
bool createthedatabase(Database& db);

// Where a damaged database is kept: "<file>.bak-<yyyymmdd>", with "-2", "-3", ... when
// that name is taken.
QString damagedDatabaseBackupPath(const QString& databasePath, const QDate& today);

// The texts start-up shows.
namespace StartupMessages {
extern const char* const NoDataFolderItem;
extern const char* const CannotCreateDataFolder;
extern const char* const NoDatabaseItem;
extern const char* const CannotConnect;
extern const char* const CannotCreateDatabaseFile;
extern const char* const MyDrawings;
extern const char* const Attacking;
extern const char* const Defending;
extern const char* const Restarts;
extern const char* const MyTemplates;
extern const char* const Undo;
// The notice of a damaged database; %1 is the backup's file name.
extern const char* const DamagedDatabaseKept;
} // namespace StartupMessages

} // namespace dy
