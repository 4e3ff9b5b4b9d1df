// A start stopped while it moved the coach's database out of the program's own folder (killed,
// crashed, the power cut) leaves a side file of SQLite's apart from the database it belongs to.
// The next start puts it back beside its database before anything opens either, so that the
// last committed transaction is kept and a half-written one rolls back; the notice names only
// files that exist.
#include "OldDataFolderFixture.h"
#include "app/App.h"
#include "app/MoveRecord.h"
#include "app/OldDataFolder.h"
#include "platform/MoveWithoutReplacing.h"
#include "support/QtPrinters.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace dy;
using namespace dy::test;

namespace stopped_move_test {

enum class LastChange {
    Committed,   // "Wolves" and two players committed to the write-ahead log, not yet written
                 // into the database
    HalfWritten, // every team and player deleted, the database half written, its journal hot
};

constexpr int kManyPlayers = 4000; // enough pages that a small cache spills them mid-transaction

QStringList playersOf(const QString& databasePath, const QString& team) {
    Database db(databasePath);
    if (!db.connect()) return {QStringLiteral("<no connection>")};
    auto rs =
        db.query(QStringLiteral("SELECT name FROM players WHERE team = ? ORDER BY serial"), {team});
    QStringList names;
    if (rs)
        for (const auto& row : rs->rows)
            names << row.value(0).toString();
    return names;
}

// A database with the team "Hawks" as a stopped run leaves it, copied while the run still had
// it open: to databasePath, and its side file (the log or the journal) to sidePath.
void plantStoppedDatabase(LastChange change, const QString& databasePath, const QString& sidePath) {
    QTemporaryDir work;
    const QString live = work.filePath(QStringLiteral("drillyard.rdb"));
    makeDatabaseWithTeam(live, QStringLiteral("Hawks"));
    Database db(live);
    ASSERT_TRUE(db.connect());
    if (change == LastChange::Committed) {
        ASSERT_TRUE(db.query(QStringLiteral("PRAGMA journal_mode=WAL")));
        ASSERT_TRUE(db.query(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
        ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO teams(name) VALUES('Wolves')")));
        for (const char* player : {"Ada Wolff", "Bo Wolff"})
            ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO players(name, team) VALUES(?, ?)"),
                                   {QString::fromLatin1(player), QStringLiteral("Wolves")}));
    } else {
        ASSERT_TRUE(db.beginTransaction());
        for (int i = 0; i < kManyPlayers; ++i)
            ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO players(name, team) VALUES(?, ?)"),
                                   {QStringLiteral("Player %1 with a name long enough").arg(i),
                                    QStringLiteral("Hawks")}));
        ASSERT_TRUE(db.commit());
        ASSERT_TRUE(db.execute(QStringLiteral("PRAGMA cache_size=10")));
        ASSERT_TRUE(db.beginTransaction());
        ASSERT_TRUE(db.execute(QStringLiteral("DELETE FROM players")));
        ASSERT_TRUE(db.execute(QStringLiteral("DELETE FROM teams")));
    }
    const QString side = live + (change == LastChange::Committed ? QStringLiteral("-wal")
                                                                 : QStringLiteral("-journal"));
    QDir().mkpath(QFileInfo(databasePath).path());
    QDir().mkpath(QFileInfo(sidePath).path());
    QFile::remove(databasePath);
    ASSERT_TRUE(QFile::copy(live, databasePath));
    ASSERT_TRUE(QFile::copy(side, sidePath));
    if (change == LastChange::HalfWritten) db.rollback();
}

struct Stopped {
    const char* name;
    LastChange change;
    const char* database; // where the stopped database is: "old/..." or "new/..."
    const char* sideFile; // where its side file is
    bool oldKeepsItsOwn;  // the old folder still holds its database (a plain one, "Lions")
    bool setAsideEarlier; // the data folder's own ("Eagles") was set aside as drillyard (2).rdb
    const char* endsAs;   // the stopped database's name in the data folder afterwards
    const char* keptAs;   // the set-aside database the notice names, or null
};

const Stopped kStopped[] = {
    {"log in Drillyard, database in the old folder", LastChange::Committed, "old/drillyard.rdb",
     "new/drillyard.rdb-wal", false, false, "drillyard.rdb", nullptr},
    {"log in the old folder, database in Drillyard", LastChange::Committed, "new/drillyard.rdb",
     "old/drillyard.rdb-wal", false, false, "drillyard.rdb", nullptr},
    {"hot journal in Drillyard, database in the old folder", LastChange::HalfWritten,
     "old/drillyard.rdb", "new/drillyard.rdb-journal", false, false, "drillyard.rdb", nullptr},
    {"hot journal in the old folder, database in Drillyard", LastChange::HalfWritten,
     "new/drillyard.rdb", "old/drillyard.rdb-journal", false, false, "drillyard.rdb", nullptr},
    {"log in Drillyard after Drillyard's own was set aside", LastChange::Committed,
     "old/drillyard.rdb", "new/drillyard.rdb-wal", false, true, "drillyard.rdb",
     "drillyard (2).rdb"},
    {"Drillyard's own stopped while it was set aside: its log renamed, not it",
     LastChange::Committed, "new/drillyard.rdb", "new/drillyard (2).rdb-wal", true, false,
     "drillyard (2).rdb", "drillyard (2).rdb"},
    {"Drillyard's own journal renamed, not it", LastChange::HalfWritten, "new/drillyard.rdb",
     "new/drillyard (2).rdb-journal", true, false, "drillyard (2).rdb", "drillyard (2).rdb"},
};

class StoppedMoveTest : public OldDataFolderTest, public ::testing::WithParamInterface<Stopped> {
protected:
    QString at(const char* place) const {
        const QString where = QString::fromUtf8(place);
        return (where.startsWith(QLatin1String("old/")) ? program : standard) + where.mid(3);
    }
};

// Side files whose database is not beside them, in a folder.
QStringList sideFilesApart(const QString& folder) {
    static const QRegularExpression side(QStringLiteral("^(.*\\.rdb)-(journal|wal|shm)$"));
    QStringList apart;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        const auto match = side.match(name);
        if (match.hasMatch() && !QFileInfo::exists(QDir(folder).filePath(match.captured(1))))
            apart << name;
    }
    return apart;
}

} // namespace stopped_move_test

using namespace stopped_move_test;

TEST_P(StoppedMoveTest, TheNextStartPutsTheSideFileBackBeforeAnythingOpensTheDatabase) {
    const Stopped& c = GetParam();
    plantOldFiles(); // the old folder's database has the team "Lions"
    if (!c.oldKeepsItsOwn) QFile::remove(program + QStringLiteral("/drillyard.rdb"));
    if (c.setAsideEarlier)
        makeDatabaseWithTeam(standard + QStringLiteral("/drillyard (2).rdb"),
                             QStringLiteral("Eagles"));
    plantStoppedDatabase(c.change, at(c.database), at(c.sideFile));

    start();

    const QString database = standard + QLatin1Char('/') + QString::fromUtf8(c.endsAs);
    if (c.change == LastChange::Committed) {
        EXPECT_EQ(teamsIn(database), (QStringList{"Team 1", "Hawks", "Wolves"}));
        EXPECT_EQ(playersOf(database, QStringLiteral("Wolves")),
                  (QStringList{"Ada Wolff", "Bo Wolff"}));
    } else {
        EXPECT_EQ(teamsIn(database), (QStringList{"Team 1", "Hawks"}));
        EXPECT_EQ(playersOf(database, QStringLiteral("Hawks")).size(), kManyPlayers);
        EXPECT_EQ(playersOf(database, QStringLiteral("Team 1")).size(), 3);
    }
    if (c.oldKeepsItsOwn) {
        EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard.rdb")),
                  (QStringList{"Team 1", "Lions"}));
    }
    if (c.setAsideEarlier) {
        EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard (2).rdb")),
                  (QStringList{"Team 1", "Eagles"}));
    }
    EXPECT_TRUE(sideFilesApart(standard).isEmpty())
        << sideFilesApart(standard).join(' ').toStdString();
    EXPECT_EQ(treeOf(program),
              (QStringList{"Resources/", "Resources/conemask.png", "drillyard.lock"}));

    // The notice names the set-aside database, which exists, and no other.
    ASSERT_EQ(user->messages.size(), 1);
    const QString notice = user->messages[0];
    static const QRegularExpression keptAs(QStringLiteral("kept as \"([^\"]*)\""));
    const auto match = keptAs.match(notice);
    if (c.keptAs) {
        ASSERT_TRUE(match.hasMatch()) << notice.toStdString();
        EXPECT_EQ(match.captured(1), QString::fromUtf8(c.keptAs));
        EXPECT_TRUE(QFileInfo::exists(standard + QLatin1Char('/') + match.captured(1)));
    } else {
        EXPECT_FALSE(match.hasMatch()) << notice.toStdString();
    }
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Drillyard moved your files from")))
        << notice.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EachStop, StoppedMoveTest, ::testing::ValuesIn(kStopped),
                         [](const ::testing::TestParamInfo<Stopped>& info) {
                             return std::to_string(info.index);
                         });

// Another program has the old database open and keeps its log from being written in: it is not
// moved apart from its log; the run uses it where it is, and the coach is told why.
TEST_F(OldDataFolderTest, ADatabaseThatCannotBeSettledStaysWithItsLog) {
    plantOldFiles();
    const QString database = program + QStringLiteral("/drillyard.rdb");
    Database other(database);
    ASSERT_TRUE(other.connect());
    ASSERT_TRUE(other.query(QStringLiteral("PRAGMA journal_mode=WAL")));
    ASSERT_TRUE(other.execute(QStringLiteral("INSERT INTO teams(name) VALUES('Wolves')")));
    ASSERT_TRUE(other.beginTransaction());
    ASSERT_TRUE(other.query(QStringLiteral("SELECT count(*) FROM teams"))); // a reader holds it

    start();

    EXPECT_EQ(dy::dataFolder(), program);
    EXPECT_TRUE(QFileInfo::exists(database + QStringLiteral("-wal")));
    EXPECT_FALSE(QFileInfo::exists(standard + QStringLiteral("/drillyard.rdb")));
    EXPECT_EQ(teamsIn(database), (QStringList{"Team 1", "Lions", "Wolves"}));
    ASSERT_EQ(user->messages.size(), 1);
    EXPECT_TRUE(user->messages[0].contains(QStringLiteral("(the database is in use)")))
        << user->messages[0].toStdString();
    other.rollback();
}

// The log of the old database is in a data folder on another file system, where it cannot be
// put back beside its database: neither is opened, and the start ends with a word.
TEST_F(OldDataFolderTest, ASideFileThatCannotBePutBackEndsTheStart) {
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/drillyard-test-XXXXXX"));
    struct stat a {
    }, b{};
    if (!elsewhere.isValid() || ::stat(QFile::encodeName(elsewhere.path()).constData(), &a) != 0 ||
        ::stat(QFile::encodeName(home.path()).constData(), &b) != 0 || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system";
    plantOldFiles();
    ASSERT_TRUE(QFile::link(elsewhere.path(), standard));
    const QString database = program + QStringLiteral("/drillyard.rdb");
    plantStoppedDatabase(LastChange::Committed, database,
                         standard + QStringLiteral("/drillyard.rdb-wal"));
    const QByteArray bytes = readFile(database);

    EXPECT_EQ(claimDataFolder({}), DataFolderClaim::CannotRun);
    const QString word = takeDataFolderNotice();
    EXPECT_TRUE(word.endsWith(QStringLiteral("Drillyard must now quit."))) << word.toStdString();
    EXPECT_EQ(readFile(database), bytes);
    EXPECT_TRUE(QFileInfo::exists(standard + QStringLiteral("/drillyard.rdb-wal")));
    EXPECT_FALSE(QFileInfo::exists(standard + QStringLiteral("/drillyard.rdb")));
}

namespace stopped_move_test {

struct StopHere {}; // what the step hook throws: the start ends there, as if killed

// A start without documents, stopped before the first change of its move at which `here`
// holds, then ended; false when it was never stopped.
bool startStopped(const std::function<bool()>& here) {
    setMoveStepHook([&] {
        if (here()) throw StopHere{};
    });
    bool stopped = false;
    try {
        claimDataFolder({});
    } catch (const StopHere&) {
        stopped = true;
    }
    setMoveStepHook(nullptr);
    releaseDataFolder();
    resetModule1();
    return stopped;
}

} // namespace stopped_move_test

// A start is stopped before each change its move makes to a folder, between each link and its
// unlink on a file system without no-replace renames (a file then under its old and its new
// name, a numbered one too), after its last change (its notice not yet up; or it handed its
// documents to a later start, which runs), and while its notice is up. Whatever it did, the
// next start ends as a start that was never stopped: the same files in the same places, the
// same notice naming the set-aside database and the renamed drawing, and the drawing given by
// its old path opened from its new place.
TEST_F(OldDataFolderTest, AfterAStopAnywhereTheNextStartTellsWhatTheStoppedOneMoved) {
    const QString overlap = program + QStringLiteral("/My Drawings/Attacking/Overlap.dyx");
    const auto plant = [&] {
        endStart();
        QDir(standard).removeRecursively();
        QDir(program).removeRecursively();
        writeFile(program + QStringLiteral("/Resources/conemask.png"), "picture");
        plantOldFiles();
        makeDatabaseWithTeam(standard + QStringLiteral("/drillyard.rdb"), QStringLiteral("Hawks"));
        writeFile(standard + QStringLiteral("/My Drawings/Attacking/Overlap.dyx"), "newer");
    };
    const auto startWith = [&](QStringList* now) {
        ASSERT_EQ(claimDataFolder({overlap}, nullptr, now), DataFolderClaim::Running);
        ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
    };

    plant();
    QStringList expectedNow;
    startWith(&expectedNow);
    const QStringList expectedNotice = user->messages, expectedTree = treeOf(standard);
    ASSERT_EQ(expectedNow,
              QStringList{standard + QStringLiteral("/My Drawings/Attacking/Overlap (2).dyx")});
    ASSERT_EQ(expectedNotice.size(), 1);
    ASSERT_TRUE(expectedNotice[0].contains(QStringLiteral("kept as \"drillyard (2).rdb\"")));
    ASSERT_TRUE(
        expectedNotice[0].contains(QStringLiteral("My Drawings/Attacking/Overlap (2).dyx")));

    enum class Stop { BeforeAStep, BetweenALinkAndItsUnlink, AfterTheMove, WhileTheNoticeIsUp };
    for (Stop where : {Stop::BeforeAStep, Stop::BetweenALinkAndItsUnlink, Stop::AfterTheMove,
                       Stop::WhileTheNoticeIsUp}) {
        const bool atEach = where == Stop::BeforeAStep || where == Stop::BetweenALinkAndItsUnlink;
        for (int stop = 1;; ++stop) {
            SCOPED_TRACE(::testing::Message() << "stop " << int(where) << "/" << stop);
            plant();
            int steps = 0;
            const auto stopThere = [&] {
                if (++steps == stop) throw StopHere{};
            };
            if (where == Stop::BeforeAStep) setMoveStepHook(stopThere);
            if (where == Stop::BetweenALinkAndItsUnlink) setLinkAndUnlinkHook(stopThere);
            bool stopped = false;
            try {
                QStringList ignored;
                if (claimDataFolder({overlap}, nullptr, &ignored) == DataFolderClaim::Running &&
                    where == Stop::WhileTheNoticeIsUp) {
                    EXPECT_EQ(takeDataFolderNotice(), expectedNotice[0]);
                }
            } catch (const StopHere&) {
                stopped = true;
            }
            setMoveStepHook(nullptr);
            setLinkAndUnlinkHook(nullptr);
            if (atEach && !stopped) break; // past the last step
            releaseDataFolder();
            resetModule1();

            QStringList now;
            // On the same file system.
            if (where == Stop::BetweenALinkAndItsUnlink) setLinkAndUnlinkHook([] {});
            startWith(&now);
            setLinkAndUnlinkHook(nullptr);
            EXPECT_EQ(now, expectedNow);
            EXPECT_EQ(user->messages, expectedNotice);
            EXPECT_EQ(treeOf(standard), expectedTree);
            EXPECT_EQ(treeOf(program),
                      (QStringList{"Resources/", "Resources/conemask.png", "drillyard.lock"}));
            EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard.rdb")),
                      (QStringList{"Team 1", "Lions"}));
            EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard (2).rdb")),
                      (QStringList{"Team 1", "Hawks"}));

            // Told once: the start after that says nothing.
            endStart();
            start();
            EXPECT_TRUE(user->messages.isEmpty()) << user->messages.join('|').toStdString();
            if (!atEach) break;
        }
    }
}

// An earlier build's start set the data folder's own database aside ("Eagles", as drillyard
// (2).rdb) and was stopped before the old one took its place; it kept no record. The start that
// finds it is stopped in turn, before each change of its move: the next start still names it.
TEST_F(OldDataFolderTest, ADatabaseAnEarlierBuildSetAsideIsNamedAfterAnotherStop) {
    for (int stop = 1;; ++stop) {
        SCOPED_TRACE(::testing::Message() << "stop " << stop);
        endStart();
        QDir(standard).removeRecursively();
        plantOldFiles();
        makeDatabaseWithTeam(standard + QStringLiteral("/drillyard (2).rdb"),
                             QStringLiteral("Eagles"));
        int steps = 0;
        if (!startStopped([&] { return ++steps == stop; })) break; // past the last step

        start();
        ASSERT_EQ(user->messages.size(), 1);
        EXPECT_TRUE(user->messages[0].startsWith(movedNotice())) << user->messages[0].toStdString();
        EXPECT_TRUE(user->messages[0].contains(QStringLiteral(
            "The database that was there already is kept as \"drillyard (2).rdb\".")))
            << user->messages[0].toStdString();
        EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard (2).rdb")),
                  (QStringList{"Team 1", "Eagles"}));
        endStart();
        start();
        EXPECT_TRUE(user->messages.isEmpty()) << user->messages.join('|').toStdString();
    }
}

// A start stopped once the data folder's own database ("Hawks") was set aside, before the old
// one took its place; then the program's folder goes (a reinstall). The next start makes a new
// database, and tells where the coach's was kept, once.
TEST_F(OldDataFolderTest, ADatabaseSetAsideBeforeTheOldFolderWentIsNamed) {
    plantOldFiles();
    makeDatabaseWithTeam(standard + QStringLiteral("/drillyard.rdb"), QStringLiteral("Hawks"));
    const QString aside = standard + QStringLiteral("/drillyard (2).rdb");
    ASSERT_TRUE(startStopped([&] { return QFileInfo::exists(aside); }));
    ASSERT_TRUE(QFileInfo::exists(program + QStringLiteral("/drillyard.rdb")));
    ASSERT_TRUE(QDir(program).removeRecursively());

    start();
    EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard.rdb")), QStringList{"Team 1"});
    EXPECT_EQ(teamsIn(aside), (QStringList{"Team 1", "Hawks"}));
    ASSERT_EQ(user->messages.size(), 1);
    EXPECT_EQ(user->messages[0],
              QStringLiteral("Drillyard began to move your files from \"%1\", the program's own "
                             "folder, to \"%2\", and moved none. The database that was there "
                             "already is kept as \"drillyard (2).rdb\".")
                  .arg(program, standard));
    endStart();
    start();
    EXPECT_TRUE(user->messages.isEmpty()) << user->messages.join('|').toStdString();
}

// A start is stopped while it adds an entry's move to the record: the record ends anywhere.
// What the next start reads of it names only what the whole record names, and every entry the
// cut left whole: the set-aside database, the renamed drawing and each place, whether the cut
// falls right after an entry or inside a later one.
TEST_F(OldDataFolderTest, ARecordCutAnywhereNamesEveryEntryItKeptWholeAndNothingElse) {
    plantOldFiles();
    makeDatabaseWithTeam(standard + QStringLiteral("/drillyard.rdb"), QStringLiteral("Hawks"));
    writeFile(standard + QStringLiteral("/My Drawings/Attacking/Overlap.dyx"), "newer");
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running); // its notice not yet shown
    releaseDataFolder();
    const QString record = standard + QStringLiteral("/drillyard.moved");
    const QByteArray whole = readFile(record);
    QString from;
    const DataFolderMove all = unannouncedMove(standard, &from);
    ASSERT_EQ(all.renamed, QStringList{"My Drawings/Attacking/Overlap (2).dyx"});
    ASSERT_EQ(all.databasesSetAside, QStringList{"drillyard (2).rdb"});
    ASSERT_GT(all.places.size(), 1);

    // Each entry of the whole record: where it ends there, and whether a reading names it.
    struct Entry {
        std::string what;
        qsizetype end = 0;
        std::function<bool(const DataFolderMove&)> named;
    };
    std::vector<Entry> entries;
    const auto add = [&](const QList<QByteArray>& fields,
                         std::function<bool(const DataFolderMove&)> named) {
        const QByteArray bytes = '\0' + fields.join('\0') + '\0';
        const qsizetype at = whole.indexOf(bytes);
        ASSERT_GE(at, 0) << bytes.toStdString();
        entries.push_back({fields.join(' ').toStdString(), at + bytes.size(), std::move(named)});
    };
    for (const QString& name : all.databasesSetAside)
        add({"aside", name.toUtf8()},
            [name](const DataFolderMove& m) { return m.databasesSetAside.contains(name); });
    for (const QString& path : all.renamed)
        add({"renamed", path.toUtf8()},
            [path](const DataFolderMove& m) { return m.renamed.contains(path); });
    const QByteArray inStandard = QFile::encodeName(standard) + '/';
    for (const auto& place : all.places)
        add({"place", place.first, place.second.mid(inStandard.size())},
            [place](const DataFolderMove& m) { return m.places.contains(place); });

    for (qsizetype size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(::testing::Message() << "cut at " << size);
        writeFile(record, whole.left(size));
        const DataFolderMove cut = unannouncedMove(standard, &from);
        EXPECT_EQ(cut.moved, cut.places.size());
        for (const QString& name : cut.databasesSetAside)
            EXPECT_TRUE(all.databasesSetAside.contains(name)) << name.toStdString();
        for (const QString& path : cut.renamed)
            EXPECT_TRUE(all.renamed.contains(path)) << path.toStdString();
        for (const auto& place : cut.places)
            EXPECT_TRUE(all.places.contains(place)) << place.second.toStdString();
        for (const Entry& entry : entries)
            EXPECT_TRUE(size < entry.end || entry.named(cut)) << entry.what;
        if (HasFailure()) break; // the first cut that fails tells enough
    }
}

namespace stopped_move_test {

// The warnings logged while it is in scope.
class LoggedWarnings {
public:
    LoggedWarnings() : before_(qInstallMessageHandler(&LoggedWarnings::take)) { current() = this; }
    ~LoggedWarnings() {
        qInstallMessageHandler(before_);
        current() = nullptr;
    }
    QStringList lines;

private:
    QtMessageHandler before_;
    static LoggedWarnings*& current() {
        static LoggedWarnings* logged = nullptr;
        return logged;
    }
    static void take(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg && current()) current()->lines << text;
    }
};

} // namespace stopped_move_test

// The end of a move cannot sync what it added to the record: the coach is told, the record
// stays and the log says so; the next start tells of the move again, the one after it nothing.
TEST_F(OldDataFolderTest, ARecordThatCannotBeSyncedStaysForTheNextStart) {
    plantOldFiles();
    writeFile(standard + QStringLiteral("/My Drawings/Attacking/Overlap.dyx"), "newer");
    const QString record = standard + QStringLiteral("/drillyard.moved");
    int syncs = 0;
    setRecordSyncHook([&](int) {
        ++syncs;
        errno = EIO;
        return -1;
    });
    QStringList logged;
    {
        const LoggedWarnings warnings;
        start();
        logged = warnings.lines;
    }
    setRecordSyncHook(nullptr);
    EXPECT_EQ(syncs, 1);
    ASSERT_EQ(user->messages.size(), 1);
    const QString told = user->messages[0];
    EXPECT_TRUE(told.startsWith(movedNotice())) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("My Drawings/Attacking/Overlap (2).dyx")))
        << told.toStdString();
    EXPECT_TRUE(QFileInfo::exists(record));
    const QStringList aboutRecord = logged.filter(record);
    ASSERT_EQ(aboutRecord.size(), 1) << logged.join('|').toStdString();
    EXPECT_TRUE(aboutRecord[0].contains(QString::fromLocal8Bit(std::strerror(EIO))))
        << aboutRecord[0].toStdString();

    endStart();
    start();
    EXPECT_EQ(user->messages, QStringList{told});
    EXPECT_FALSE(QFileInfo::exists(record));
    endStart();
    start();
    EXPECT_TRUE(user->messages.isEmpty()) << user->messages.join('|').toStdString();
}
