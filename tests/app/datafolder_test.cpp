// The data folder and the application database at start-up: a fresh folder, restarts
// over intact and damaged databases, folders that cannot be made.
#include "ShellFixture.h"
#include "app/AppDatabaseSchema.h"
#include "app/DataFolder.h"
#include "platform/Database.h"
#include "support/FileBytes.h"
#include "support/QtPrinters.h"
#include "windows/RosterStore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <thread>

using namespace dy;
using dy::test::ShellTest;

namespace datafolder_test {

using dy::test::readFile;
using dy::test::writeFile;

// The nine tables are in alphabetical order, the order in which tablesOf is expected to report a
// healthy database.
const QStringList kTables = {"coaches", "colors",    "drills",   "formations", "lists",
                             "players", "positions", "settings", "teams"};

// Every row of a table, ordered by serial, each value as text.
QList<QStringList> rowsOf(const QString& dbPath, const QString& table) {
    // rowsOf opens its own connection. A failed connect or query yields an empty list, so a
    // missing table compares as having no rows.
    Database db(dbPath);
    if (!db.connect()) return {};
    auto rs = db.query(QStringLiteral("SELECT * FROM %1 ORDER BY serial").arg(table));
    QList<QStringList> rows;
    if (!rs) return rows;
    for (const auto& r : rs->rows) {
        QStringList values;
        for (const QVariant& v : r)
            values << v.toString();
        rows << values;
    }
    return rows;
}

QStringList tablesOf(const QString& dbPath) {
    Database db(dbPath);
    // Marker strings instead of an empty list keep a failed connection or read from matching an
    // expected empty result.
    if (!db.connect()) return {QStringLiteral("<no connection>")};
    auto t = db.tables();
    return t ? *t : QStringList{QStringLiteral("<unreadable>")};
}

// The tables t0 to t(count-1) share the program's column shape but none of its names. An ASSERT
// failing here returns only from this helper, while the test itself goes on.
void makeDatabaseWithTables(const QString& path, int count) {
    Database db(path);
    ASSERT_TRUE(db.createDatabaseFile());
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(db.execute(
            QStringLiteral("CREATE TABLE t%1 (serial integer PRIMARY KEY AUTOINCREMENT,item Text)")
                .arg(i)));
}

class DataFolderTest : public ShellTest {
protected:
    // The six paths are checked in a fixed order and only directories are listed, so equality with
    // fullTree proves that each of them exists as a folder.
    QStringList folderTree() const {
        QStringList present;
        for (const char* p : {"My Drawings", "My Drawings/Attacking", "My Drawings/Defending",
                              "My Drawings/Restarts", "My Templates", "undo"})
            if (QFileInfo(dataFolder() + QLatin1Char('/') + QString::fromLatin1(p)).isDir())
                present << QString::fromLatin1(p);
        return present;
    }
    static QStringList fullTree() {
        return {"My Drawings",          "My Drawings/Attacking", "My Drawings/Defending",
                "My Drawings/Restarts", "My Templates",          "undo"};
    }
};

} // namespace datafolder_test

using namespace datafolder_test;

TEST_F(DataFolderTest, AFreshDataFolderGetsTheDatabaseWithEverySeedRowAndTheFolderTree) {
    ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
    EXPECT_TRUE(user->messages.isEmpty()) << user->messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(folderTree(), fullTree());
    ASSERT_NE(Module1().myrealdb, nullptr);
    EXPECT_TRUE(Module1().myrealdb->isConnected());
    // solutionfolder is set to the data folder under the fixture's XDG_DATA_HOME.
    EXPECT_EQ(Module1().solutionfolder, dataFolder());

    const QString db = databasePath();
    EXPECT_EQ(tablesOf(db), kTables);
    using Rows = QList<QStringList>;
    EXPECT_EQ(rowsOf(db, "coaches"),
              (Rows{{"2", "Coach 1"}, {"3", "Coach 2"}, {"4", "Coach 3"}, {"5", "Coach 4"}}));
    EXPECT_EQ(rowsOf(db, "drills"), (Rows{{"1", "Drill 1"}}));
    EXPECT_EQ(rowsOf(db, "lists"),
              (Rows{{"1000", "Coaches"}, {"1001", "Drills"}, {"1002", "Positions"}}));
    EXPECT_EQ(rowsOf(db, "players"), (Rows{{"1", "Milo Fenwick", "Team 1"},
                                           {"2", "Otto Brandvik", "Team 1"},
                                           {"3", "Jasper Quillon", "Team 1"}}));
    EXPECT_EQ(rowsOf(db, "positions"), (Rows{{"1", "RB"},
                                             {"2", "CB"},
                                             {"3", "LB"},
                                             {"4", "RM"},
                                             {"5", "AM"},
                                             {"6", "DM"},
                                             {"7", "LM"},
                                             {"8", "RF"},
                                             {"9", "LF"}}));
    EXPECT_EQ(rowsOf(db, "teams"), (Rows{{"1", "Team 1"}}));
    // The settings row reads back as background "0|1|1|0", Arial, 12, targets on.
    EXPECT_EQ(rowsOf(db, "settings"), (Rows{{"1000", "0|1|1|0", "Arial", "12", "1"}}));
    EXPECT_EQ(rowsOf(db, "colors"), (Rows{{"1", "255", "102", "102"},
                                          {"2", "0", "0", "0"},
                                          {"3", "68", "78", "236"},
                                          {"4", "221", "239", "248"},
                                          {"5", "200", "24", "14"},
                                          {"6", "68", "78", "236"},
                                          {"7", "237", "205", "135"},
                                          {"8", "102", "102", "102"},
                                          {"9", "18", "128", "41"},
                                          {"10", "30", "31", "154"},
                                          {"11", "145", "71", "219"},
                                          {"12", "219", "96", "30"},
                                          {"13", "219", "218", "106"}}));

    // Ninety formations, named pitch + system + side in serial order.
    const Rows formations = rowsOf(db, "formations");
    // There are 9 pitch prefixes, 5 systems and 2 sides, giving 9 × 5 × 2 = 90 rows. The loops
    // below walk them in serial order.
    ASSERT_EQ(formations.size(), 90);
    const char* prefixes[] = {"fullfield", "halffield", "penaltybox", "penaltyboxvert", "quadsul",
                              "quadsur",   "quadsll",   "quadslr",    "whitebg"};
    const char* systems[] = {"442", "433", "451", "343", "352"};
    // serial is raised before the comparison. The first row is serial 1, fullfield442attack;
    // serial 2 is fullfield442defend; serial 11 is halffield442attack.
    int serial = 0;
    for (const char* p : prefixes)
        for (const char* s : systems)
            for (const char* side : {"attack", "defend"}) {
                const QStringList& row = formations[serial];
                ++serial;
                EXPECT_EQ(row[0], QString::number(serial));
                EXPECT_EQ(row[1], QString::fromLatin1(p) + QString::fromLatin1(s) +
                                      QString::fromLatin1(side));
                // Each row has 22 values: the serial, the name and twenty coordinates, left01 to
                // left10 and then top01 to top10.
                ASSERT_EQ(row.size(), 22);
            }
    // Spot checks across the coordinate sets, as (left01..left10, top01..top10).
    const struct {
        int serial;
        const char* values;
    } spots[] = {
        {1, "394 218 199 218 109 290 238 290 367 290 497 290 165 380 256 380 347 380 440 380"},
        {11, "411 376 341 376 272 376 203 376 497 290 367 290 238 290 109 290 199 218 394 218"},
        {28, "376 409 307 409 239 409 431 291 350 291 271 291 192 291 377 218 308 218 240 218"},
        {33, "378 243 300 243 202 252 379 321 300 321 216 363 370 427 288 420 393 500 210 500"},
        {36, "297 372 403 310 295 310 348 326 240 326 187 310 404 234 331 234 260 234 189 234"},
        {38, "159 224 195 349 304 313 111 297 190 297 237 422 358 386 158 369 194 494 303 458"},
        {79, "226 235 374 235 126 293 211 293 296 293 381 293 466 293 219 370 299 370 380 370"},
        {90, "227 210 296 210 365 210 173 288 238 310 294 288 354 310 415 288 238 374 374 355"},
    };
    // mid(2) drops the serial and the name, leaving only the coordinates, joined by spaces.
    for (const auto& spot : spots)
        EXPECT_EQ(formations[spot.serial - 1].mid(2).join(QLatin1Char(' ')),
                  QString::fromLatin1(spot.values))
            << "serial " << spot.serial;

    // Numbers are stored as numbers, names as text.
    Database check(db);
    ASSERT_TRUE(check.connect());
    // DISTINCT over every row yields a single row only if all ninety rows store the same four
    // types.
    auto types = check.query(QStringLiteral("SELECT DISTINCT typeof(serial), typeof(left01), "
                                            "typeof(top10), typeof(name) FROM formations"));
    ASSERT_TRUE(types);
    ASSERT_EQ(types->count(), 1);
    EXPECT_EQ(types->rows[0], (QVariantList{"integer", "integer", "integer", "text"}));
}

TEST_F(DataFolderTest, ASecondStartChangesNothing) {
    ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
    ASSERT_TRUE(Module1().myrealdb->execute(QStringLiteral("INSERT INTO teams(name) VALUES(?)"),
                                            {QStringLiteral("Reds")}));
    ASSERT_TRUE(Module1().myrealdb->execute(
        QStringLiteral("UPDATE settings SET preffont = ? WHERE serial = 1000"),
        {QStringLiteral("geneva")}));
    resetModule1(); // end of the first run
    // The bytes are read after the connection is closed, so they are the file as the first run
    // left it.
    const QByteArray before = readFile(databasePath());

    ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
    EXPECT_TRUE(user->messages.isEmpty());
    resetModule1();
    // Identical bytes show that the second start wrote nothing: no reseeding and no change to the
    // user's team or font.
    EXPECT_EQ(readFile(databasePath()), before);
    EXPECT_EQ(rowsOf(databasePath(), "teams"),
              (QList<QStringList>{{"1", "Team 1"}, {"2", "Reds"}}));
    EXPECT_EQ(rowsOf(databasePath(), "settings")[0][2], QStringLiteral("geneva"));
    EXPECT_EQ(rowsOf(databasePath(), "formations").size(), 90);
}

TEST_F(DataFolderTest, RestartCases) {
    const QString backupSuffix =
        QStringLiteral(".bak-") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString damagedNotice =
        QStringLiteral("The Drillyard database was damaged. It has been kept as \"%1\" and a new "
                       "database has been made.")
            .arg(QStringLiteral("drillyard.rdb") + backupSuffix);
    // Where a case sets things up: the home, the data folder and the database file.
    struct Place {
        QString home, folder, db;
    };
    struct Case {
        const char* name;
        std::function<void(const Place&)> setup;
        StartupOutcome outcome;
        QStringList messages;    // each compared as the start of the message shown
        QStringList tablesAfter; // empty: not checked
        bool backupKept;
    };
    // The user's two lists are sorted in among the program's tables. mylist falls between lists
    // and players, and zlist comes last.
    QStringList userTables = kTables + QStringList{"mylist", "zlist"};
    userTables.sort();
    const Case cases[] = {
        {"intact database",
         [](const Place& p) {
             QDir().mkpath(p.folder);
             // The setup runs a full start and closes it, so the start under test meets an
             // existing, whole database.
             ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
             resetModule1();
         },
         StartupOutcome::Ready,
         {},
         kTables,
         false},
        {"damaged: four tables",
         [](const Place& p) {
             QDir().mkpath(p.folder);
             // Four tables, none with the program's names, are enough for the file to be treated
             // as damaged and replaced.
             makeDatabaseWithTables(p.db, 4);
         },
         StartupOutcome::Ready,
         {damagedNotice},
         kTables,
         true},
        {"zero-byte file",
         [](const Place& p) {
             QDir().mkpath(p.folder);
             // An empty file, like the 5000 bytes of 'x' in the next case, is treated as damaged.
             writeFile(p.db, {});
         },
         StartupOutcome::Ready,
         {damagedNotice},
         kTables,
         true},
        {"not an SQLite file",
         [](const Place& p) {
             QDir().mkpath(p.folder);
             writeFile(p.db, QByteArray(5000, 'x'));
         },
         StartupOutcome::Ready,
         {damagedNotice},
         kTables,
         true},
        {"more than nine tables",
         [](const Place& p) {
             QDir().mkpath(p.folder);
             // Extra tables made by the user beside the program's nine keep the database whole.
             // They are still listed afterwards.
             ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
             for (const char* t : {"mylist", "zlist"})
                 Module1().myrealdb->execute(
                     QStringLiteral(
                         "CREATE TABLE %1 (serial integer PRIMARY KEY AUTOINCREMENT,item Text)")
                         .arg(QString::fromLatin1(t)));
             resetModule1();
         },
         StartupOutcome::Ready,
         {},
         userTables,
         false},
        {"data folder that cannot be written",
         // Not even root may create a file in /proc.
         [](const Place& p) { ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self"), p.folder)); },
         StartupOutcome::MustQuit,
         {"Could not create a database file for the Drillyard.  Please check permissions on the "
          "Programs folder. "}, // then the system's reason
         {},
         false},
        {"data folder that cannot be made",
         [](const Place& p) {
             writeFile(p.home + QStringLiteral("/blocker"), "x");
             // A plain file named blocker stands where a directory is needed, so the data folder
             // under blocker/share cannot be made.
             qputenv("XDG_DATA_HOME", (p.home + QStringLiteral("/blocker/share")).toUtf8());
         },
         StartupOutcome::MustQuit,
         {"Could not create the Drillyard folder in the Applications Data folder.  Drillyard must "
          "now quit."},
         {},
         false},
        {"database that cannot be connected",
         [](const Place& p) { QDir().mkpath(p.db); }, // a folder where the file should be
         StartupOutcome::MustQuit,
         {"Could not connect to the database."},
         {},
         false},
    };
    // Each case gets its own temporary home and XDG_DATA_HOME, so no case sees another's files.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseHome;
        qputenv("XDG_DATA_HOME", caseHome.path().toUtf8());
        Place place{caseHome.path(), caseHome.filePath(QStringLiteral("Drillyard")), {}};
        place.db = place.folder + QStringLiteral("/drillyard.rdb");
        user->messages.clear();
        c.setup(place);
        // The bytes are taken after the setup and before the start, to compare with the kept
        // backup.
        const QByteArray oldBytes = readFile(place.db);

        EXPECT_EQ(checkforfiles(), c.outcome);
        // The counts are asserted equal first, so the loop below indexes only messages that exist.
        // Each expected text need only begin the message shown.
        ASSERT_EQ(user->messages.size(), c.messages.size())
            << user->messages.join('|').toStdString();
        for (qsizetype i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(user->messages[i].startsWith(c.messages[i]))
                << user->messages[i].toStdString();
        // The program's connection is closed before the file is read back through separate
        // connections.
        resetModule1();
        if (!c.tablesAfter.isEmpty()) {
            EXPECT_EQ(tablesOf(place.db), c.tablesAfter);
        }
        const QString backup = place.db + backupSuffix;
        EXPECT_EQ(QFileInfo::exists(backup), c.backupKept);
        if (c.backupKept) {
            EXPECT_EQ(readFile(backup), oldBytes);                // the user's old file, untouched
            // A replaced database holds exactly the seed rows: 90 formations and only the seed
            // team.
            EXPECT_EQ(rowsOf(place.db, "formations").size(), 90); // exactly the seed rows
            EXPECT_EQ(rowsOf(place.db, "teams"), (QList<QStringList>{{"1", "Team 1"}}));
        }
    }
}

TEST_F(DataFolderTest, ExistingFoldersAreLeftAloneAndMissingSubfoldersAdded) {
    // The lower-case "my drawings" already exists. The check at the end shows that no "My
    // Drawings" is made beside it, so the file inside survives.
    QDir().mkpath(dataFolder() + QStringLiteral("/my drawings/Attacking"));
    writeFile(dataFolder() + QStringLiteral("/my drawings/Attacking/drill.dyx"), "mine");
    ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
    EXPECT_TRUE(user->messages.isEmpty());
    EXPECT_EQ(readFile(dataFolder() + QStringLiteral("/my drawings/Attacking/drill.dyx")),
              QByteArray("mine"));
    EXPECT_TRUE(QFileInfo(dataFolder() + QStringLiteral("/my drawings/Defending")).isDir());
    EXPECT_TRUE(QFileInfo(dataFolder() + QStringLiteral("/my drawings/Restarts")).isDir());
    EXPECT_FALSE(
        QFileInfo::exists(dataFolder() + QStringLiteral("/My Drawings"))); // one spelling on disk
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsToldAndTheOthersAreStillTried) {
    struct Case {
        const char* blocked;
        QStringList messages;
        QStringList present;
    } cases[] = {
        {"My Drawings",
         {"Could not create a folder for your drawings inside the Drillyard folder."},
         {"My Templates", "undo"}},
        {"My Templates",
         {"Could not create a 'My Templates' subfolder inside the Drillyard folder."},
         {"My Drawings", "My Drawings/Attacking", "My Drawings/Defending", "My Drawings/Restarts",
          "undo"}},
        {"undo",
         {"Could not create an 'undo' subfolder inside the Drillyard folder."},
         {"My Drawings", "My Drawings/Attacking", "My Drawings/Defending", "My Drawings/Restarts",
          "My Templates"}},
        {"My Drawings/Defending",
         {"Could not create an 'Defending' subfolder for your drawings inside the 'My Drawings' "
          "folder inside the Drillyard folder."},
         {"My Drawings", "My Drawings/Attacking", "My Drawings/Restarts", "My Templates", "undo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        QTemporaryDir caseHome;
        qputenv("XDG_DATA_HOME", caseHome.path().toUtf8());
        const QString folder = caseHome.filePath(QStringLiteral("Drillyard"));
        // My Drawings is made so that a blocking file can be written inside it. For the My
        // Drawings case the directory is removed again, so that a file takes its place.
        QDir().mkpath(folder + QStringLiteral("/My Drawings"));
        if (QString::fromLatin1(c.blocked) == QStringLiteral("My Drawings"))
            QDir(folder).rmdir(QStringLiteral("My Drawings"));
        // A file at the folder's path keeps that one folder from being made. The expected lists
        // show the others still made; a blocked My Drawings also takes its subfolders with it.
        writeFile(folder + QLatin1Char('/') + QString::fromLatin1(c.blocked), "a file in the way");
        user->messages.clear();
        EXPECT_EQ(checkforfiles(), StartupOutcome::Ready);
        resetModule1();
        EXPECT_EQ(user->messages, c.messages);
        QStringList present;
        for (const char* p : {"My Drawings", "My Drawings/Attacking", "My Drawings/Defending",
                              "My Drawings/Restarts", "My Templates", "undo"})
            if (QFileInfo(folder + QLatin1Char('/') + QString::fromLatin1(p)).isDir())
                present << QString::fromLatin1(p);
        EXPECT_EQ(present, c.present);
    }
}

TEST_F(DataFolderTest, CreatingTheDatabaseIsAllOrNothing) {
    QDir().mkpath(dataFolder());
    Database db(databasePath());
    ASSERT_TRUE(db.createDatabaseFile());
    // A table in the way makes one CREATE fail half-way through the schema.
    ASSERT_TRUE(db.execute(QStringLiteral("CREATE TABLE teams (x integer)")));
    // Afterwards the only table is the teams that was in the way, so nothing from the half-built
    // schema remains.
    EXPECT_FALSE(createthedatabase(db));
    EXPECT_EQ(db.tables(), std::optional<QStringList>(QStringList{QStringLiteral("teams")}));

    Database fresh(dataFolder() + QStringLiteral("/fresh.rdb"));
    ASSERT_TRUE(fresh.createDatabaseFile());
    EXPECT_TRUE(createthedatabase(fresh));
    EXPECT_EQ(fresh.tables(), std::optional<QStringList>(kTables));
}

TEST_F(DataFolderTest, TheBackupNameAvoidsOlderBackups) {
    QDir().mkpath(dataFolder());
    // A fixed day makes the backup name predictable.
    const QDate day(2024, 2, 9);
    EXPECT_EQ(damagedDatabaseBackupPath(databasePath(), day),
              databasePath() + QStringLiteral(".bak-20240209"));
    writeFile(databasePath() + QStringLiteral(".bak-20240209"), "older");
    writeFile(databasePath() + QStringLiteral(".bak-20240209-2"), "older still");
    // With the .bak-20240209 and .bak-20240209-2 files taken, the next free name is -3.
    EXPECT_EQ(damagedDatabaseBackupPath(databasePath(), day),
              databasePath() + QStringLiteral(".bak-20240209-3"));
}

namespace datafolder_test {

// A second program holding the database: an exclusive lock kept until it is destroyed.
struct LockHolder {
    Database db;
    explicit LockHolder(const QString& path) : db(path) {
        EXPECT_TRUE(db.connect());
        // Exclusive locking mode and BEGIN EXCLUSIVE make this connection hold the file. The
        // uncommitted insert keeps the transaction open until the commit near the end of the
        // block.
        EXPECT_TRUE(db.execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        EXPECT_TRUE(db.execute(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_TRUE(db.execute(QStringLiteral("INSERT INTO teams(name) VALUES('held')")));
    }
};

// Hidden and system files are included and sorted by name, so a journal or backup file would show
// up in the comparison.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace datafolder_test

TEST_F(DataFolderTest, ADatabaseHeldByAnotherProgramIsLeftAloneAndStartUpGivesUp) {
    QDir().mkpath(dataFolder());
    ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
    Module1().myrealdb->execute(QStringLiteral("INSERT INTO teams(name) VALUES('Coach data')"));
    resetModule1();
    // A short busy wait lets the start give up quickly while the file is locked. It is set back to
    // 5000 once the lock is gone.
    setDatabaseBusyWait(300);
    {
        LockHolder other(databasePath());
        const QStringList before = filesIn(dataFolder());
        const QByteArray bytes = readFile(databasePath());
        // The open transaction may leave a journal file. Its bytes are compared too, so the failed
        // start may not touch it.
        const QByteArray journal = readFile(databasePath() + QStringLiteral("-journal"));
        user->messages.clear();
        EXPECT_EQ(checkforfiles(), StartupOutcome::MustQuit);
        EXPECT_EQ(user->messages, QStringList{"Could not connect to the database."});
        resetModule1();
        EXPECT_EQ(filesIn(dataFolder()), before); // no backup, no new file
        EXPECT_EQ(readFile(databasePath()), bytes);
        EXPECT_EQ(readFile(databasePath() + QStringLiteral("-journal")), journal);
        // The other program's transaction still commits.
        EXPECT_TRUE(other.db.commit());
    }
    setDatabaseBusyWait(5000);
    // Released: the next start uses the coach's data.
    user->messages.clear();
    ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
    EXPECT_TRUE(user->messages.isEmpty());
    resetModule1();
    EXPECT_EQ(rowsOf(databasePath(), "teams"),
              (QList<QStringList>{{"1", "Team 1"}, {"2", "Coach data"}, {"3", "held"}}));
}

// Nine unrelated tables match the program's count but none of its names, and the file is still
// replaced, so the count alone does not decide.
TEST_F(DataFolderTest, ADatabaseWithNineOtherTablesIsDamaged) {
    QDir().mkpath(dataFolder());
    makeDatabaseWithTables(databasePath(), 9);
    const QByteArray old = readFile(databasePath());
    ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
    resetModule1();
    EXPECT_EQ(tablesOf(databasePath()), kTables);
    const QString backup = databasePath() + QStringLiteral(".bak-") +
                           QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_EQ(readFile(backup), old);
}

// Qt calls exit() when the display goes away: the open database is closed before Qt SQL's
// own statics are gone, and the program ends without a crash.
TEST_F(DataFolderTest, ExitWithTheDatabaseOpenEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, statics in start-up order
    // The child runs this test again: it works in this run's data folder.
    const char* const kShared = "DRILLYARD_TEST_EXIT_HOME";
    // The parent stores its home before the death test starts. The child, a fresh process running
    // this test again, inherits the variable and so works in the parent's folder.
    if (qEnvironmentVariableIsEmpty(kShared)) qputenv(kShared, home.path().toUtf8());
    const QByteArray shared = qgetenv(kShared);
    EXPECT_EXIT(
        {
            if (shared != home.path().toUtf8()) home.remove(); // the child's own, unused
            qputenv("XDG_DATA_HOME", shared);
            if (checkforfiles() != StartupOutcome::Ready) std::_Exit(3);
            Module1().myrealdb->execute(QStringLiteral("INSERT INTO teams(name) VALUES(?)"),
                                        {QStringLiteral("Reds")});
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // The variable is removed so that later tests, and their own children, do not reuse this home.
    qunsetenv(kShared);
    // The Reds row written by the child before std::exit(0) is in the file, so the database was
    // closed with its data intact.
    EXPECT_EQ(rowsOf(databasePath(), "teams"),
              (QList<QStringList>{{"1", "Team 1"}, {"2", "Reds"}}));
}

// Deleting a label list drops its item table: the database stays whole. Without one of the
// program's own tables it is damaged.
TEST_F(DataFolderTest, OnlyTheProgramsOwnTablesDecideWhetherTheDatabaseIsWhole) {
    struct Case {
        const char* name;
        std::function<bool(Database&)> change;
        bool whole;
    };
    // Each call gives a change that deletes the named label list through RosterStore, on the
    // connection it is handed.
    const auto deleteList = [](const char* list) {
        return
            [list](Database& db) { return RosterStore(db).deleteList(QString::fromLatin1(list)); };
    };
    const auto dropTable = [](const char* table) {
        return [table](Database& db) {
            return db.execute(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(table)));
        };
    };
    const Case cases[] = {
        {"delete Coaches", deleteList("Coaches"), true},
        {"delete Drills", deleteList("Drills"), true},
        {"delete Positions", deleteList("Positions"), true},
        {"delete every starter list",
         [&](Database& db) {
             return deleteList("Coaches")(db) && deleteList("Drills")(db) &&
                    deleteList("Positions")(db);
         },
         true},
        {"item table gone, row kept", dropTable("coaches"), true},
        {"no teams", dropTable("teams"), false},
        {"no players", dropTable("players"), false},
        {"no lists", dropTable("lists"), false},
        {"no colors", dropTable("colors"), false},
        {"no formations", dropTable("formations"), false},
        {"no settings", dropTable("settings"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty data folder, so the first opening below always creates
        // and seeds a new database.
        QDir(dataFolder()).removeRecursively();
        QDir().mkpath(dataFolder());
        {
            // The first opening sits in its own scope, so its connection is closed before the
            // tables, rows and bytes are read.
            DatabaseOpening first = openApplicationDatabase(databasePath());
            ASSERT_TRUE(first.database);
            ASSERT_TRUE(first.database->execute(QStringLiteral("INSERT INTO teams(name) VALUES(?)"),
                                                {QStringLiteral("Reds")}));
            ASSERT_TRUE(c.change(*first.database));
        }
        QStringList tables = tablesOf(databasePath());
        QMap<QString, QList<QStringList>> before;
        for (const QString& t : tables)
            if (!t.startsWith(QLatin1String("sqlite_"))) before[t] = rowsOf(databasePath(), t);
        const QByteArray bytes = readFile(databasePath());

        DatabaseOpening again = openApplicationDatabase(databasePath());
        ASSERT_TRUE(again.database);
        EXPECT_EQ(again.failure, QString());
        // The connection is closed before the files are checked, so the comparisons see the
        // finished file.
        again.database.reset();
        if (c.whole) {
            EXPECT_EQ(again.damagedKeptAs, QString());
            // A whole database leaves only drillyard.rdb in the folder: no backup and no new file.
            EXPECT_EQ(filesIn(dataFolder()), QStringList{"drillyard.rdb"});
            EXPECT_EQ(readFile(databasePath()), bytes);
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                EXPECT_EQ(rowsOf(databasePath(), it.key()), it.value()) << it.key().toStdString();
            EXPECT_EQ(rowsOf(databasePath(), "teams"),
                      (QList<QStringList>{{"1", "Team 1"}, {"2", "Reds"}}));
        } else {
            EXPECT_FALSE(again.damagedKeptAs.isEmpty());
            // damagedKeptAs is a file name inside the data folder, and that file holds the old
            // bytes unchanged.
            EXPECT_EQ(readFile(dataFolder() + QLatin1Char('/') + again.damagedKeptAs), bytes);
            EXPECT_EQ(tablesOf(databasePath()), kTables);
        }
    }
}

TEST_F(DataFolderTest, TwoFirstStartsAtOnceShareOneDatabase) {
    QDir().mkpath(dataFolder());
    // Six trials are run, because a clash between the two threads need not show on every run.
    for (int trial = 0; trial < 6; ++trial) {
        SCOPED_TRACE(trial);
        QDir(dataFolder()).removeRecursively();
        QDir().mkpath(dataFolder());
        QString used[2], failures[2];
        // Each thread opens its own connection. A failure is recorded, and without a database the
        // thread writes nothing.
        auto start = [&](int k) {
            DatabaseOpening opened = openApplicationDatabase(databasePath());
            failures[k] = opened.failure;
            if (!opened.database) return;
            used[k] = opened.database->filePath();
            // Each writes through its own connection to the one file.
            opened.database->execute(QStringLiteral("INSERT INTO teams(name) VALUES(?)"),
                                     {QStringLiteral("from %1").arg(k)});
        };
        std::thread a(start, 0), b(start, 1);
        a.join();
        b.join();
        EXPECT_EQ(failures[0], QString());
        EXPECT_EQ(failures[1], QString());
        EXPECT_EQ(used[0], databasePath());
        EXPECT_EQ(used[1], databasePath());
        EXPECT_EQ(filesIn(dataFolder()), QStringList{"drillyard.rdb"});
        // One seed team plus one row from each thread makes three, so both wrote to the same file
        // and it was seeded once.
        EXPECT_EQ(rowsOf(databasePath(), "teams").size(), 3); // the seed team and both
    }
}
