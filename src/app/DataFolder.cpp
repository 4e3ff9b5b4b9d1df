#include "app/DataFolder.h"

#include "app/AppDatabaseSchema.h"
#include "app/DateModule.h"
#include "app/Module1.h"
#include "app/OldDataFolder.h"
#include "platform/Database.h"
#include "platform/Folders.h"
#include "platform/MoveWithoutReplacing.h"
#include "platform/UiServices.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dy {

namespace StartupMessages {
const char* const NoDataFolderItem =
    "Could not create a Drillyard folder in the Applications folder.";
const char* const CannotCreateDataFolder = "Could not create the Drillyard folder in the "
                                           "Applications Data folder.  Drillyard must now quit.";
const char* const NoDatabaseItem =
    "Could not create the Drillyard database in the Drillyard folder.  Drillyard must now quit.";
const char* const CannotConnect = "Could not connect to the database.";
const char* const CannotCreateDatabaseFile =
    "Could not create a database file for the Drillyard.  Please check permissions on the "
    "Programs folder.";
const char* const MyDrawings =
    "Could not create a folder for your drawings inside the Drillyard folder.";
const char* const Attacking =
    "Could not create an 'Attacking' subfolder for your drawings inside the "
    "'My Drawings' folder inside the Drillyard folder.";
const char* const Defending =
    "Could not create an 'Defending' subfolder for your drawings inside the "
    "'My Drawings' folder inside the Drillyard folder.";
const char* const Restarts =
    "Could not create an 'Restarts' subfolder for your drawings inside the "
    "'My Drawings' folder inside the Drillyard folder.";
const char* const MyTemplates =
    "Could not create a 'My Templates' subfolder inside the Drillyard folder.";
const char* const Undo = "Could not create an 'undo' subfolder inside the Drillyard folder.";
const char* const DamagedDatabaseKept =
    "The Drillyard database was damaged. It has been kept as \"%1\" and a new database has been "
    "made.";
} // namespace StartupMessages

namespace {

void tell(const char* text) {
    ui().messageBox(QString::fromUtf8(text));
}

// The document folders beside the database. Failures are told and start-up goes on.
void createFolderTree(const QString& folder) {
    using namespace StartupMessages;
    const QString drawings = childIgnoringCase(folder, QStringLiteral("My Drawings"));
    if (drawings.isEmpty() || !createFolder(drawings)) {
        tell(MyDrawings);
    } else {
        const struct {
            const char* name;
            const char* message;
        } subfolders[] = {
            {"Attacking", Attacking}, {"Defending", Defending}, {"Restarts", Restarts}};
        for (const auto& sub : subfolders)
            if (!createFolder(childIgnoringCase(drawings, QString::fromLatin1(sub.name))))
                tell(sub.message);
    }
    const struct {
        const char* name;
        const char* message;
    } others[] = {{"My Templates", MyTemplates}, {"undo", StartupMessages::Undo}};
    for (const auto& other : others) {
        const QString path = childIgnoringCase(folder, QString::fromLatin1(other.name));
        if (!path.isEmpty() && !createFolder(path)) tell(other.message);
    }
}

int busyWaitMs = 5000;

enum class DatabaseState { Whole, Damaged, Busy };

// SQLite result codes that say the file is no database or a broken one.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// What an existing database file is. Only a file that is no database, fails SQLite's own
// check, is empty or lacks one of the program's own tables is damaged (a label list's item
// table goes when the list is deleted); a lock held by another program, or any other failure
// to read it, is no proof of damage.
DatabaseState inspectDatabase(Database& db) {
    if (QFileInfo(db.filePath()).size() == 0) return DatabaseState::Damaged;
    if (!db.connect()) return DatabaseState::Busy;
    const auto tables = db.tables();
    if (!tables) {
        const int code = db.lastErrorCode();
        return code == kSqliteNotADatabase || code == kSqliteCorrupt ? DatabaseState::Damaged
                                                                     : DatabaseState::Busy;
    }
    for (const QString& name : appProgramTables())
        if (!tables->contains(name, Qt::CaseInsensitive)) return DatabaseState::Damaged;
    if (db.quickCheckOk()) return DatabaseState::Whole;
    const int code = db.lastErrorCode();
    return code == 0 || code == kSqliteNotADatabase || code == kSqliteCorrupt
               ? DatabaseState::Damaged
               : DatabaseState::Busy;
}

// Keeps a damaged database (and any journal beside it) under a backup name; true when it
// is out of the way.
bool keepDamagedDatabase(const QString& dbPath, QString* backupName, QString* why) {
    const QString backup = damagedDatabaseBackupPath(dbPath, QDate::currentDate());
    if (!moveWithoutReplacing(dbPath, backup)) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    for (const char* side : kDatabaseSideFiles) {
        const QString from = dbPath + QLatin1String(side);
        if (QFileInfo::exists(from)) moveWithoutReplacing(from, backup + QLatin1String(side));
    }
    *backupName = QFileInfo(backup).fileName();
    return true;
}

// Builds a new database in a temporary file beside the target and moves it into place
// when no database is there yet. Created: it is in place; Lost: another start put its own
// there first (ours is gone); Failed: why says what went wrong.
enum class CreateResult { Created, Lost, Failed };

CreateResult createDatabaseInPlace(const QString& dbPath, QString* why) {
    QTemporaryFile reserve(dbPath + QStringLiteral(".new-XXXXXX"));
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        *why = reserve.errorString();
        return CreateResult::Failed;
    }
    const QString temp = reserve.fileName();
    reserve.close();
    bool built = false;
    {
        Database db(temp);
        built = db.connect() && createthedatabase(db);
        if (!built) *why = db.lastError();
    }
    if (built && moveWithoutReplacing(temp, dbPath)) return CreateResult::Created;
    const int err = errno;
    QFile::remove(temp); // ours, made above
    if (!built) return CreateResult::Failed;
    if (err == EEXIST) return CreateResult::Lost;
    *why = QString::fromLocal8Bit(std::strerror(err));
    return CreateResult::Failed;
}

} // namespace

DatabaseOpening openApplicationDatabase(const QString& dbPath) {
    using namespace StartupMessages;
    DatabaseOpening out;
    const auto fail = [&out](const char* text, const QString& why = {}) {
        out.database.reset();
        out.failure = QString::fromUtf8(text);
        if (!why.isEmpty()) out.failure += QLatin1Char(' ') + why;
        return std::move(out);
    };
    // A few rounds at most: each one ends, or finds that another start changed the file.
    for (int round = 0; round < 4; ++round) {
        const QFileInfo info(dbPath);
        if (info.exists() || info.isSymLink()) {
            if (info.isDir()) return fail(CannotConnect);
            DatabaseState state = DatabaseState::Busy;
            QElapsedTimer waited;
            waited.start();
            for (;;) {
                auto db = std::make_unique<Database>(dbPath);
                db->setBusyTimeout(std::min(busyWaitMs, 1000));
                state = inspectDatabase(*db);
                if (state == DatabaseState::Whole) {
                    out.database = std::move(db);
                    return out;
                }
                if (state == DatabaseState::Damaged || waited.elapsed() >= busyWaitMs) break;
                QThread::msleep(100);
            }
            // Held or unreadable: left as it is, with its journal.
            if (state == DatabaseState::Busy) return fail(CannotConnect);
            QString why;
            if (!keepDamagedDatabase(dbPath, &out.damagedKeptAs, &why)) {
                if (!QFileInfo::exists(dbPath)) continue; // another start moved it
                return fail(CannotCreateDatabaseFile, why);
            }
        }
        QString why;
        if (createDatabaseInPlace(dbPath, &why) == CreateResult::Failed)
            return fail(CannotCreateDatabaseFile, why);
        // Made, or another start made it first: open it in the next round.
    }
    return fail(CannotConnect);
}

void setDatabaseBusyWait(int ms) {
    busyWaitMs = ms;
}

QString damagedDatabaseBackupPath(const QString& databasePath, const QDate& today) {
    const QString base = databasePath + QStringLiteral(".bak-") + datetoworddate(today);
    QString candidate = base;
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = base + QStringLiteral("-%1").arg(n);
    return candidate;
}

bool createthedatabase(Database& db) {
    if (!db.beginTransaction()) return false;
    auto fail = [&db] {
        db.rollback();
        return false;
    };
    for (const QString& statement : appSchemaStatements())
        if (!db.execute(statement)) return fail();
    for (const SeedTable& table : appSeedTables())
        if (!insertSeedRows(db, table)) return fail();
    if (!db.commit()) return fail();
    return true;
}

StartupOutcome checkforfiles() {
    using namespace StartupMessages;
    Module1Globals& m = Module1();

    // What the claim of the data folder did with files found in the program's own folder.
    if (const QString notice = takeDataFolderNotice(); !notice.isEmpty()) ui().messageBox(notice);
    dataFolderNoticeShown();

    m.solutionfolder = dataFolder();
    if (m.solutionfolder.isEmpty()) {
        tell(NoDataFolderItem);
        return StartupOutcome::MustQuit;
    }
    if (!createFolder(m.solutionfolder, true)) {
        tell(CannotCreateDataFolder);
        return StartupOutcome::MustQuit;
    }

    const QString dbPath = childIgnoringCase(m.solutionfolder, QLatin1String(kDatabaseFileName));
    if (dbPath.isEmpty()) {
        tell(NoDatabaseItem);
        return StartupOutcome::MustQuit;
    }

    DatabaseOpening opened = openApplicationDatabase(dbPath);
    if (!opened.database) {
        ui().messageBox(opened.failure);
        return StartupOutcome::MustQuit;
    }
    m.myrealdb = std::move(opened.database);
    closeDatabaseAtExit();
    if (!opened.damagedKeptAs.isEmpty())
        ui().messageBox(
            QString::fromUtf8(StartupMessages::DamagedDatabaseKept).arg(opened.damagedKeptAs));

    createFolderTree(m.solutionfolder);
    return StartupOutcome::Ready;
}

} // namespace dy
