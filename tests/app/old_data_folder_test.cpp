// An install to ~/.local puts the program's Resources in ~/.local/share/drillyard, beside the
// data folder ~/.local/share/Drillyard. The data folder is made apart from it, and the coach's
// files that older builds left in the program's folder are moved over, never replacing anything.
#include "OldDataFolderFixture.h"
#include "app/App.h"
#include "app/OldDataFolder.h"
#include "platform/Folders.h"
#include "platform/GuardFile.h"
#include "platform/NativeFileNames.h"
#include "support/FileSizeLimit.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace dy;
using namespace dy::test;

TEST_F(OldDataFolderTest, TheFirstStartMakesDrillyardAndWritesNothingIntoTheProgramsFolder) {
    const QStringList programBefore = treeOf(program);
    start();
    EXPECT_EQ(dy::dataFolder(), standard);
    EXPECT_EQ(Module1().solutionfolder, standard);
    EXPECT_TRUE(QFileInfo::exists(standard + QStringLiteral("/drillyard.rdb")));
    EXPECT_TRUE(QFileInfo::exists(standard + QStringLiteral("/drillyard.lock")));
    EXPECT_TRUE(QFileInfo(standard + QStringLiteral("/My Drawings/Attacking")).isDir());
    EXPECT_EQ(treeOf(program), programBefore);
    EXPECT_TRUE(user->messages.isEmpty()) << user->messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(OldDataFolderTest, TheCoachsFilesMoveOutOfTheProgramsFolderAndTheCoachIsToldOnce) {
    plantOldFiles();
    start();
    EXPECT_EQ(dy::dataFolder(), standard);
    EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard.rdb")),
              (QStringList{"Team 1", "Lions"}));
    EXPECT_EQ(readFile(standard + QStringLiteral("/My Drawings/Attacking/Overlap.dyx")), "overlap");
    EXPECT_EQ(readFile(standard + QStringLiteral("/My Drawings/Set pieces/Corner.dyx")), "corner");
    EXPECT_EQ(readFile(standard + QStringLiteral("/My Templates/Half pitch.dyx")), "template");
    EXPECT_EQ(readFile(standard + QStringLiteral("/drillyard.rdb.bak-20240301")), "damaged");
    EXPECT_EQ(readFile(standard + QStringLiteral("/helpfile.txt")), "help");
    EXPECT_TRUE(QFileInfo(standard + QStringLiteral("/My Drawings/Restarts")).isDir());
    EXPECT_TRUE(QFileInfo(standard + QStringLiteral("/undo")).isDir());
    // The program's own things stay: its Resources and the guard an older copy may hold.
    EXPECT_EQ(treeOf(program),
              (QStringList{"Resources/", "Resources/conemask.png", "drillyard.lock"}));
    ASSERT_EQ(user->messages.size(), 1);
    EXPECT_EQ(user->messages[0], movedNotice());

    // The next start finds nothing to move and says nothing.
    endStart();
    const QStringList after = treeOf(standard);
    start();
    EXPECT_EQ(treeOf(standard), after);
    EXPECT_TRUE(user->messages.isEmpty()) << user->messages.join(QLatin1Char('|')).toStdString();
}

// A data folder that exists already keeps everything of its own: the old folder's entries join
// its folders, and one whose name is taken comes in under a numbered name. The old database,
// which the coach's earlier starts used, takes the database's place; the one there is kept.
TEST_F(OldDataFolderTest, NothingIsReplacedWhereTheDataFolderHasItemsOfTheSameName) {
    plantOldFiles();
    makeDatabaseWithTeam(standard + QStringLiteral("/drillyard.rdb"), QStringLiteral("Hawks"));
    writeFile(standard + QStringLiteral("/my drawings/Attacking/Overlap.dyx"), "newer overlap");
    writeFile(standard + QStringLiteral("/my drawings/Attacking/Overlap (2).dyx"), "second");
    start();
    EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard.rdb")),
              (QStringList{"Team 1", "Lions"}));
    EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard (2).rdb")),
              (QStringList{"Team 1", "Hawks"}));
    const QString attacking = standard + QStringLiteral("/my drawings/Attacking/");
    EXPECT_EQ(readFile(attacking + QStringLiteral("Overlap.dyx")), "newer overlap");
    EXPECT_EQ(readFile(attacking + QStringLiteral("Overlap (2).dyx")), "second");
    EXPECT_EQ(readFile(attacking + QStringLiteral("Overlap (3).dyx")), "overlap");
    EXPECT_EQ(readFile(standard + QStringLiteral("/my drawings/Set pieces/Corner.dyx")), "corner");
    EXPECT_FALSE(QFileInfo::exists(standard + QStringLiteral("/My Drawings"))); // one spelling
    EXPECT_EQ(treeOf(program),
              (QStringList{"Resources/", "Resources/conemask.png", "drillyard.lock"}));
    ASSERT_EQ(user->messages.size(), 1);
    EXPECT_TRUE(user->messages[0].endsWith(
        QStringLiteral(" The database that was there already is kept as \"drillyard (2).rdb\"."
                       " Where a name was taken, yours was kept as: "
                       "my drawings/Attacking/Overlap (3).dyx.")))
        << user->messages[0].toStdString();
}

// A copy runs on the old folder (an older build, still open) or on the data folder: nothing
// moves meanwhile, and this start goes to that copy as any later start would.
TEST_F(OldDataFolderTest, NothingMovesWhileACopyRunsOnEitherFolder) {
    plantOldFiles();
    const QStringList before = treeOf(program);
    for (const QString& folder : {program, standard}) {
        SCOPED_TRACE(folder.toStdString());
        QDir().mkpath(folder);
        GuardFile running(folder + QStringLiteral("/drillyard.lock"));
        ASSERT_EQ(running.take(), GuardFile::Take::Taken);
        ASSERT_TRUE(running.writeLine({})); // it takes no files
        EXPECT_EQ(claimDataFolder({}), DataFolderClaim::NoAnswer);
        EXPECT_EQ(treeOf(program), before);
        EXPECT_TRUE(coachItems(standard).isEmpty());
    }
}

// What cannot be moved is used where it is, and the coach hears where it is.
TEST_F(OldDataFolderTest, WhatCannotBeMovedStaysInUseAndIsTold) {
    plantOldFiles();
    {
        SCOPED_TRACE("no data folder can be made: the run keeps the old folder");
        writeFile(standard, "a file in the way");
        start();
        EXPECT_EQ(dy::dataFolder(), program);
        EXPECT_EQ(teamsIn(program + QStringLiteral("/drillyard.rdb")),
                  (QStringList{"Team 1", "Lions"}));
        ASSERT_EQ(user->messages.size(), 1);
        EXPECT_TRUE(user->messages[0].startsWith(
            QStringLiteral("Drillyard could not move your files from \"%1\"").arg(program)))
            << user->messages[0].toStdString();
        endStart();
        QFile::remove(standard);
    }
    {
        SCOPED_TRACE("a drawing whose numbered name is too long stays in the old folder");
        const QString name = QString(250, QLatin1Char('x')) + QStringLiteral(".dyx");
        writeFile(program + QStringLiteral("/My Templates/") + name, "old");
        writeFile(standard + QStringLiteral("/My Templates/") + name, "new");
        start();
        EXPECT_EQ(dy::dataFolder(), standard);
        EXPECT_EQ(readFile(standard + QStringLiteral("/My Templates/") + name), "new");
        EXPECT_EQ(readFile(program + QStringLiteral("/My Templates/") + name), "old");
        EXPECT_EQ(readFile(standard + QStringLiteral("/My Templates/Half pitch.dyx")), "template");
        ASSERT_EQ(user->messages.size(), 1);
        EXPECT_TRUE(user->messages[0].endsWith(
            QStringLiteral(" These could not be moved and are still in \"%1\": My Templates/%2 "
                           "(%3).")
                .arg(program, name, QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)))))
            << user->messages[0].toStdString();
    }
}

TEST(OldDataFolderItems, OnlyTheCoachsEntriesAreTaken) {
    QTemporaryDir dir;
    for (const char* name : {"drillyard.rdb", "Drillyard.rdb-journal", "drillyard.rdb.bak-20240301",
                             "MY DRAWINGS", "My Templates", "undo", "helpfile.txt",
                             "drillyard.lock", "Resources", "notes.txt", "drillyard.rdb.new-ab12"})
        QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    QStringList names;
    for (const QString& path : coachItems(dir.path()))
        names << QFileInfo(path).fileName();
    names.sort();
    EXPECT_EQ(names,
              (QStringList{"Drillyard.rdb-journal", "MY DRAWINGS", "My Templates", "drillyard.rdb",
                           "drillyard.rdb.bak-20240301", "helpfile.txt", "undo"}));
}

// A drawing given by its path in the program's folder (a double click, a "recent" entry) is
// opened from where the move put it, under the name it came in as; other paths stay.
TEST_F(OldDataFolderTest, ADrawingGivenInTheOldFolderIsOpenedFromItsNewPlace) {
    plantOldFiles();
    writeFile(standard + QStringLiteral("/My Drawings/Attacking/Overlap.dyx"), "newer overlap");
    const QString elsewhere = home.filePath(QStringLiteral("Drill.dyx"));
    const QStringList given{program + QStringLiteral("/My Drawings/Attacking/Overlap.dyx"),
                            program + QStringLiteral("/My Drawings/Set pieces/Corner.dyx"),
                            elsewhere};
    QStringList now;
    ASSERT_EQ(claimDataFolder(given, nullptr, &now), DataFolderClaim::Running);
    ASSERT_EQ(now, (QStringList{standard + QStringLiteral("/My Drawings/Attacking/Overlap (2).dyx"),
                                standard + QStringLiteral("/My Drawings/Set pieces/Corner.dyx"),
                                elsewhere}));
    EXPECT_EQ(readFile(now[0]), "overlap");
    EXPECT_EQ(readFile(now[1]), "corner");
}

// Copies keep starting and ending on the old folder: in every round this start finds its guard
// held, and free again by the time it would hand over. However the rounds end, the start never
// goes on without the guard of the folder it uses (with a socket to listen on or without one).
TEST_F(OldDataFolderTest, AStartContendedInEveryRoundNeverRunsWithoutItsGuard) {
    plantOldFiles();
    QTemporaryDir folders;
    const QString openRuntime = folders.filePath(QStringLiteral("run"));
    const QString openTemp = folders.filePath(QStringLiteral("tmp"));
    QDir().mkpath(openRuntime);
    QDir().mkpath(openTemp + QStringLiteral("/drillyard-%1").arg(::geteuid()));
    for (const QString& path :
         {openRuntime, openTemp + QStringLiteral("/drillyard-%1").arg(::geteuid())})
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther);
    for (const bool socket : {true, false}) {
        SCOPED_TRACE(socket ? "listening" : "alone: no folder of this user's own for a socket");
        EnvGuard runtime{"XDG_RUNTIME_DIR"}, temp{"TMPDIR"};
        if (!socket) {
            runtime.set(QFile::encodeName(openRuntime));
            temp.set(QFile::encodeName(openTemp));
        }
        std::unique_ptr<GuardFile> older;
        std::thread letGo;
        setClaimRoundHook([&] {
            if (letGo.joinable()) letGo.join();
            older = std::make_unique<GuardFile>(program + QStringLiteral("/drillyard.lock"));
            ASSERT_EQ(older->take(), GuardFile::Take::Taken);
            letGo = std::thread([&] {
                QThread::msleep(300); // while the start waits for it to name its socket
                older.reset();
            });
        });
        const DataFolderClaim claim = claimDataFolder({});
        setClaimRoundHook(nullptr);
        if (letGo.joinable()) letGo.join();
        if (claim == DataFolderClaim::Running) {
            GuardFile another(dy::dataFolder() + QStringLiteral("/drillyard.lock"));
            EXPECT_EQ(another.take(), GuardFile::Take::HeldElsewhere);
        } else {
            EXPECT_EQ(claim, DataFolderClaim::CannotRun);
            EXPECT_FALSE(takeDataFolderNotice().isEmpty());
        }
        releaseDataFolder();
    }
}

namespace old_data_folder_test {

// A guard that cannot be taken for a reason of its own, in a way that holds for every user.
struct Unlockable {
    const char* name;
    bool inProgramsFolder; // the old folder's guard, else the data folder's
    bool link;             // a link in the guard's place, else a folder
    bool oldFiles;         // the coach's files are in the program's folder
    bool runs; // on the old folder, holding its guard, without moving: the coach is told why
};

const Unlockable kUnlockable[] = {
    {"a folder in the data folder's guard's place", false, false, false, false},
    {"a link in the data folder's guard's place", false, true, false, false},
    {"a folder in the old folder's guard's place", true, false, true, false},
    {"the data folder's guard, with files to move", false, false, true, true},
};

class UnlockableGuardTest : public OldDataFolderTest,
                            public ::testing::WithParamInterface<Unlockable> {};

} // namespace old_data_folder_test

using namespace old_data_folder_test;

// Nothing is ever run on a folder whose guard this start does not hold: it ends with a word
// that names the guard, the reason and what the coach can do, before anything opens the
// database.
TEST_P(UnlockableGuardTest, AStartEndsWithAWordAndNeverRuns) {
    const Unlockable& c = GetParam();
    if (c.oldFiles) plantOldFiles();
    const QString guard =
        (c.inProgramsFolder ? program : standard) + QStringLiteral("/drillyard.lock");
    QFile::remove(guard);
    QDir().mkpath(QFileInfo(guard).path());
    if (c.link) {
        writeFile(home.filePath(QStringLiteral("elsewhere")), "");
        ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("elsewhere")), guard));
    } else {
        ASSERT_TRUE(QDir().mkpath(guard));
    }
    const QStringList programBefore = treeOf(program);

    if (c.runs) {
        start();
        EXPECT_EQ(dy::dataFolder(), program);
        EXPECT_EQ(teamsIn(program + QStringLiteral("/drillyard.rdb")),
                  (QStringList{"Team 1", "Lions"}));
        EXPECT_TRUE(coachItems(standard).isEmpty());
        GuardFile another(program + QStringLiteral("/drillyard.lock"));
        EXPECT_EQ(another.take(), GuardFile::Take::HeldElsewhere);
        ASSERT_EQ(user->messages.size(), 1);
        EXPECT_TRUE(user->messages[0].contains(
            QStringLiteral("(\"%1\" could not be locked: %2)")
                .arg(guard, QString::fromLocal8Bit(std::strerror(EISDIR)))))
            << user->messages[0].toStdString();
        return;
    }
    ASSERT_EQ(claimDataFolder({}), DataFolderClaim::CannotRun);
    releaseDataFolder();
    EXPECT_EQ(treeOf(program), programBefore);

    ::testing::internal::CaptureStderr();
    const int status = startProgram(AppOptions{-1, {}});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    ASSERT_EQ(user->messages.size(), 1);
    const QString word = user->messages[0];
    EXPECT_TRUE(word.startsWith(
        QStringLiteral("Drillyard could not lock \"%1\" (%2).")
            .arg(guard, QString::fromLocal8Bit(std::strerror(c.link ? ELOOP : EISDIR)))))
        << word.toStdString();
    EXPECT_TRUE(word.endsWith(QStringLiteral("then start Drillyard again."))) << word.toStdString();
    EXPECT_NE(said.find(word.toStdString()), std::string::npos) << said;
    EXPECT_EQ(App::existing(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(standard + QStringLiteral("/drillyard.rdb")));
    EXPECT_EQ(treeOf(program), programBefore);
}

INSTANTIATE_TEST_SUITE_P(EachGuard, UnlockableGuardTest, ::testing::ValuesIn(kUnlockable),
                         [](const ::testing::TestParamInfo<Unlockable>& info) {
                             return std::to_string(info.index);
                         });

// A start stopped between the link and the unlink of a move (where the file system has no
// renames that refuse to replace) left an entry in both folders as one file: the next start
// only takes its old name away, and names nothing as renamed or set aside.
TEST_F(OldDataFolderTest, AnEntryInBothFoldersAsOneFileOnlyLosesItsOldName) {
    const struct {
        const char* path;
        QByteArray bytes; // what the data folder then holds at the path
    } kBoth[] = {
        {"drillyard.rdb", {}},
        {"helpfile.txt", "help"},
        {"My Drawings/Attacking/Overlap.dyx", "overlap"},
    };
    for (const auto& c : kBoth) {
        SCOPED_TRACE(c.path);
        endStart();
        QDir(standard).removeRecursively();
        plantOldFiles();
        const QString was = program + QLatin1Char('/') + QString::fromUtf8(c.path);
        const QString now = standard + QLatin1Char('/') + QString::fromUtf8(c.path);
        QDir().mkpath(QFileInfo(now).path());
        ASSERT_EQ(::link(QFile::encodeName(was).constData(), QFile::encodeName(now).constData()),
                  0);

        start();
        EXPECT_EQ(treeOf(program),
                  (QStringList{"Resources/", "Resources/conemask.png", "drillyard.lock"}));
        EXPECT_TRUE(treeOf(standard).filter(QStringLiteral(" (2)")).isEmpty())
            << treeOf(standard).join(' ').toStdString();
        if (c.bytes.isEmpty())
            EXPECT_EQ(teamsIn(now), (QStringList{"Team 1", "Lions"}));
        else
            EXPECT_EQ(readFile(now), c.bytes);
        ASSERT_EQ(user->messages.size(), 1);
        EXPECT_EQ(user->messages[0], movedNotice());
    }
}

// A drawing whose name is not valid UTF-8 moves as the bytes it is named by: under that name,
// numbered beside a namesake, or in its folder. Given by its path in the old folder (as the
// command line hands over its bytes), it is opened from its new place.
TEST_F(OldDataFolderTest, ANameThatIsNotTextIsMovedAsItsBytes) {
    const QByteArray name = "Pressing \xff\xfe.dyx";
    const struct {
        const char* name;
        bool folderThere;  // the data folder has the drawing's folder, which the old one joins
        bool taken;        // and a drawing of that name in it
        QByteArray endsAs; // the moved drawing's name in the data folder
    } kNames[] = {
        {"free", true, false, name},
        {"taken", true, true, "Pressing \xff\xfe (2).dyx"},
        {"in a folder that moves whole", false, false, name},
    };
    const QByteArray from = QFile::encodeName(program) + "/My Drawings/Attacking/";
    const QByteArray into = QFile::encodeName(standard) + "/My Drawings/Attacking/";
    const auto write = [](const QByteArray& path, const QByteArray& bytes) {
        QDir().mkpath(QFile::decodeName(path.left(path.lastIndexOf('/'))));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    };
    const auto read = [](const QByteArray& path) {
        QByteArray bytes(64, '\0');
        const int fd = ::open(path.constData(), O_RDONLY);
        if (fd < 0) return QByteArray("<none>");
        bytes.truncate(qsizetype(::read(fd, bytes.data(), size_t(bytes.size()))));
        ::close(fd);
        return bytes;
    };
    const auto removeMoved = [&] { // QDir cannot name them
        for (const auto& c : kNames)
            ::unlink((into + c.endsAs).constData());
    };
    for (const auto& c : kNames) {
        SCOPED_TRACE(c.name);
        endStart();
        removeMoved();
        QDir(standard).removeRecursively();
        plantOldFiles();
        write(from + name, "old");
        if (c.folderThere)
            writeFile(standard + QStringLiteral("/My Drawings/Attacking/Plan.dyx"), "plan");
        if (c.taken) write(into + name, "new");

        QStringList now;
        ASSERT_EQ(claimDataFolder({fileNameFromNative(from + name)}, nullptr, &now),
                  DataFolderClaim::Running);
        ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
        EXPECT_EQ(read(into + c.endsAs), "old");
        ASSERT_EQ(now.size(), 1);
        QFile opened;
        ASSERT_TRUE(openForReading(opened, now[0])) << now[0].toStdString();
        EXPECT_EQ(opened.readAll(), "old");
        if (c.taken) {
            EXPECT_EQ(read(into + name), "new");
        }
        EXPECT_EQ(treeOf(program),
                  (QStringList{"Resources/", "Resources/conemask.png", "drillyard.lock"}));
        ASSERT_EQ(user->messages.size(), 1);
        EXPECT_FALSE(user->messages[0].contains(QStringLiteral("could not be moved")))
            << user->messages[0].toStdString();
    }
    removeMoved();
}

// The record of the move is the program's own file: a link in its place or in its temporary
// file's place is replaced, never written through, so what the link leads to outside the data
// folders stays as it was (a dangling link's target is not made), and the move happens.
TEST_F(OldDataFolderTest, ALinkInTheRecordsPlaceIsReplacedNotWrittenThrough) {
    const struct {
        const char* name;
        const char* place; // of the link, in the data folder
        bool dangling;
    } kLinks[] = {
        {"a link to a file in the record's place", "drillyard.moved", false},
        {"a dangling link in the record's place", "drillyard.moved", true},
        {"a link to a file in its temporary file's place", ".drillyard.moved.new", false},
        {"a dangling link in its temporary file's place", ".drillyard.moved.new", true},
    };
    const QString outside = home.filePath(QStringLiteral("Notes"));
    const QString plan = outside + QStringLiteral("/plan.txt");
    for (const auto& c : kLinks) {
        SCOPED_TRACE(c.name);
        endStart();
        QDir(standard).removeRecursively();
        QDir(outside).removeRecursively();
        plantOldFiles();
        QDir().mkpath(outside);
        if (!c.dangling) writeFile(plan, "the coach's plan");
        QDir().mkpath(standard);
        const QString link = standard + QLatin1Char('/') + QLatin1String(c.place);
        ASSERT_TRUE(QFile::link(plan, link));
        const QStringList before = treeOf(outside);

        start();
        EXPECT_EQ(treeOf(outside), before);
        if (!c.dangling) {
            EXPECT_EQ(readFile(plan), "the coach's plan");
        }
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard.rdb")),
                  (QStringList{"Team 1", "Lions"}));
        EXPECT_EQ(treeOf(program),
                  (QStringList{"Resources/", "Resources/conemask.png", "drillyard.lock"}));
        ASSERT_EQ(user->messages.size(), 1);
        EXPECT_EQ(user->messages[0], movedNotice());
    }
}

// A start killed while it writes the record (here: at its first write past a file size limit,
// at each record write in turn) leaves, in a whole write of it, the write's hidden temporary
// file in the data folder, and an earlier build left one of another name. The next start,
// which holds the data folder's guard, removes them, whether it moves the rest or the old
// folder has gone meanwhile (a reinstall).
TEST_F(OldDataFolderTest, WhatAStoppedWriteOfTheRecordLeftIsRemovedByTheNextStart) {
    const auto leftOver = [&] {
        return QDir(standard).entryList({QStringLiteral(".drillyard*")},
                                        QDir::AllEntries | QDir::Hidden | QDir::System);
    };
    for (const bool reinstalled : {false, true}) {
        int stops = 0, leftBehind = 0;
        for (rlim_t limit = 1;; limit += 64) {
            SCOPED_TRACE(::testing::Message() << (reinstalled ? "reinstalled, " : "")
                                              << "files of at most " << limit << " bytes");
            endStart();
            QDir(standard).removeRecursively();
            QDir(program).removeRecursively();
            writeFile(program + QStringLiteral("/Resources/conemask.png"), "picture");
            plantOldFiles();
            const QByteArray child = inChildWithFileSizeLimit(
                limit,
                [&] {
                    moveCoachItems(program, standard);
                    return QByteArray("moved");
                },
                OverLimit::Kills);
            if (child == "moved") break; // every write of the record fitted
            ASSERT_EQ(child, "child failed");
            ++stops;
            // Killed in a whole write of the record (an addition at its end leaves none).
            if (!leftOver().isEmpty()) ++leftBehind;
            writeFile(standard + QStringLiteral("/.drillyard-Ab3dE5gH7j"), "an earlier build's");
            if (reinstalled) QDir(program).removeRecursively();

            start();
            EXPECT_TRUE(leftOver().isEmpty()) << leftOver().join(' ').toStdString();
            if (reinstalled) continue;
            EXPECT_EQ(treeOf(program),
                      (QStringList{"Resources/", "Resources/conemask.png", "drillyard.lock"}));
            EXPECT_EQ(teamsIn(standard + QStringLiteral("/drillyard.rdb")),
                      (QStringList{"Team 1", "Lions"}));
            ASSERT_EQ(user->messages.size(), 1);
            EXPECT_EQ(user->messages[0], movedNotice());
        }
        EXPECT_GT(stops, 1);
        EXPECT_GT(leftBehind, 0);
    }
}

// A damaged record of what moves did names paths that lead out of the data folder: through
// "..", or through a link to a folder elsewhere. They are no set-aside databases, renamed
// drawings or moved entries of the coach's, and the notice names only the database it kept.
TEST_F(OldDataFolderTest, NamesInARecordThatLeadOutOfTheDataFolderAreDropped) {
    const auto fields = [](std::initializer_list<QByteArray> values) {
        QByteArray out;
        for (const QByteArray& value : values)
            out += value + '\0';
        return out;
    };
    const QString victim = home.filePath(QStringLiteral("victim/important.txt"));
    writeFile(victim, "the coach's");
    makeDatabaseWithTeam(standard + QStringLiteral("/drillyard (2).rdb"), QStringLiteral("Hawks"));
    ASSERT_TRUE(QDir().mkpath(standard + QStringLiteral("/undo")));
    ASSERT_TRUE(
        QFile::link(home.filePath(QStringLiteral("victim")), standard + QStringLiteral("/Links")));
    const QByteArray outside = QFile::encodeName(QDir(standard).relativeFilePath(victim));
    const QByteArray kNames[] = {outside, "Links/important.txt", "undo/../" + outside};
    for (const QByteArray& name : kNames) {
        const QByteArray kEntries[] = {fields({"aside", name}), fields({"renamed", name}),
                                       fields({"place", "My Drawings/Plan.dyx", name})};
        for (const QByteArray& entry : kEntries) {
            SCOPED_TRACE(entry.toStdString());
            endStart();
            writeFile(standard + QStringLiteral("/drillyard.moved"),
                      fields({"dy-moved1", "from", QFile::encodeName(program)}) + entry +
                          fields({"aside", "drillyard (2).rdb"}));
            start();
            ASSERT_EQ(user->messages.size(), 1);
            EXPECT_EQ(
                user->messages[0],
                QStringLiteral("Drillyard began to move your files from \"%1\", the "
                               "program's own folder, to \"%2\", and moved none. The database "
                               "that was there already is kept as \"drillyard (2).rdb\".")
                    .arg(program, standard));
        }
    }
    EXPECT_EQ(readFile(victim), "the coach's");
}
