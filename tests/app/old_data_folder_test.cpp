// An install to ~/.local puts the program's Resources in ~/.local/share/drillyard, beside the
// data folder ~/.local/share/Drillyard. The data folder is made apart from it, and the coach's
// files that older builds left in the program's folder are moved over, never replacing anything.
#include "OldDataFolderFixture.h"
#include "app/App.h"
#include "app/OldDataFolder.h"
#include "platform/Folders.h"
#include "platform/GuardFile.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace dy;
using namespace dy::testing;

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
    EXPECT_EQ(user->messages[0],
              QStringLiteral("Drillyard moved your files from \"%1\", the program's own folder, "
                             "to \"%2\", where it keeps them from now on.")
                  .arg(program, standard));

    // The next start finds nothing to move and says nothing.
    releaseDataFolder();
    resetModule1();
    user->messages.clear();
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
        releaseDataFolder();
        resetModule1();
        user->messages.clear();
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
                           "(File name too long).")
                .arg(program, name)))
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
