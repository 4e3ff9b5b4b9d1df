#include "app/DataFolder.h"

#include "app/AppDatabaseSchema.h"
#include "app/DateModule.h"
#include "app/Module1.h"
#include "platform/Database.h"
#include "platform/Folders.h"
#include "platform/UiServices.h"

#include <QFile>
#include <QFileInfo>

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
    } others[] = {{"My Templates", MyTemplates}, {"undo", Undo}};
    for (const auto& other : others) {
        const QString path = childIgnoringCase(folder, QString::fromLatin1(other.name));
        if (!path.isEmpty() && !createFolder(path)) tell(other.message);
    }
}

// Keeps a damaged database file under a backup name; true when it is out of the way.
bool keepDamagedDatabase(const QString& dbPath) {
    const QString backup = damagedDatabaseBackupPath(dbPath, QDate::currentDate());
    if (!QFile::rename(dbPath, backup)) return false;
    ui().messageBox(
        QString::fromUtf8(StartupMessages::DamagedDatabaseKept).arg(QFileInfo(backup).fileName()));
    return true;
}

} // namespace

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
    for (const SeedTable& table : appSeedTables()) {
        const QString sql = seedInsertStatement(table);
        for (const QStringList& row : table.rows) {
            QVariantList values;
            for (const QString& v : row)
                values << v;
            if (!db.execute(sql, values)) return fail();
        }
    }
    if (!db.commit()) return fail();
    return true;
}

StartupOutcome checkforfiles() {
    using namespace StartupMessages;
    Module1Globals& m = Module1();

    m.solutionfolder = childIgnoringCase(applicationDataFolder(), QStringLiteral("Drillyard"));
    if (m.solutionfolder.isEmpty()) {
        tell(NoDataFolderItem);
        return StartupOutcome::MustQuit;
    }
    if (!createFolder(m.solutionfolder, true)) {
        tell(CannotCreateDataFolder);
        return StartupOutcome::MustQuit;
    }

    const QString dbPath = childIgnoringCase(m.solutionfolder, QStringLiteral("drillyard.rdb"));
    if (dbPath.isEmpty()) {
        tell(NoDatabaseItem);
        return StartupOutcome::MustQuit;
    }

    bool create = true;
    if (QFileInfo::exists(dbPath)) {
        m.myrealdb = std::make_unique<Database>(dbPath);
        if (!m.myrealdb->connect()) {
            tell(CannotConnect);
            return StartupOutcome::MustQuit;
        }
        // A whole database holds the nine tables (or more, made by the user's lists).
        // Fewer, none, or a file SQLite cannot read counts as damaged.
        const auto tables = m.myrealdb->tables();
        if (tables && tables->size() >= appSchemaTables().size()) {
            create = false;
        } else {
            m.myrealdb->close();
            keepDamagedDatabase(dbPath); // when this fails, creating the new file fails below
        }
    }

    if (create) {
        m.myrealdb = std::make_unique<Database>(dbPath);
        if (!m.myrealdb->createDatabaseFile()) {
            tell(CannotCreateDatabaseFile);
            return StartupOutcome::MustQuit;
        }
        if (!createthedatabase(*m.myrealdb)) {
            m.myrealdb.reset();
            QFile::remove(dbPath); // the half-made file
            tell(CannotCreateDatabaseFile);
            return StartupOutcome::MustQuit;
        }
    }

    createFolderTree(m.solutionfolder);
    return StartupOutcome::Ready;
}

} // namespace dy
