#pragma once
// The layout of an install to ~/.local for the tests of the coach's files found in the program's
// own folder: ~/.local/share/drillyard (the program's, with Resources) beside the data folder
// ~/.local/share/Drillyard.
#include "ShellFixture.h"
#include "app/DataFolder.h"
#include "app/RunningCopy.h"
#include "platform/Database.h"
#include "support/EnvGuard.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace dy::test {

// Every entry under a folder, relative to it, sorted; folders end with "/".
inline QStringList treeOf(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << QDir(folder).relativeFilePath(it.filePath()) +
                   (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    out.sort();
    return out;
}

inline QStringList teamsIn(const QString& databasePath) {
    Database db(databasePath);
    if (!db.connect()) return {QStringLiteral("<no connection>")};
    auto rs = db.query(QStringLiteral("SELECT name FROM teams ORDER BY serial"));
    QStringList names;
    if (rs)
        for (const auto& row : rs->rows)
            names << row.value(0).toString();
    return names;
}

inline void makeDatabaseWithTeam(const QString& path, const QString& team) {
    QDir().mkpath(QFileInfo(path).path());
    Database db(path);
    ASSERT_TRUE(db.createDatabaseFile());
    ASSERT_TRUE(db.connect());
    ASSERT_TRUE(createthedatabase(db));
    ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO teams(name) VALUES(?)"), {team}));
}

// The layout of an install to ~/.local, in a home of the test's own with XDG_DATA_HOME unset.
class OldDataFolderTest : public ShellTest {
protected:
    QString share, program, standard;
    EnvGuard homeVar_{"HOME"}, dataHome_{"XDG_DATA_HOME"};

    void SetUp() override {
        ShellTest::SetUp();
        homeVar_.set(QFile::encodeName(home.path()));
        dataHome_.unset();
        share = home.filePath(QStringLiteral(".local/share"));
        program = share + QStringLiteral("/drillyard");
        standard = share + QStringLiteral("/Drillyard");
        writeFile(program + QStringLiteral("/Resources/conemask.png"), "picture");
    }
    void TearDown() override {
        releaseDataFolder();
        ShellTest::TearDown();
    }

    // What an older build left in the program's folder: the guard, a database with a team, a
    // kept damaged one, drawings, a template, the undo folder and the help file.
    void plantOldFiles() {
        writeFile(program + QStringLiteral("/drillyard.lock"), "");
        makeDatabaseWithTeam(program + QStringLiteral("/drillyard.rdb"), QStringLiteral("Lions"));
        writeFile(program + QStringLiteral("/drillyard.rdb.bak-20240301"), "damaged");
        writeFile(program + QStringLiteral("/My Drawings/Attacking/Overlap.dyx"), "overlap");
        writeFile(program + QStringLiteral("/My Drawings/Set pieces/Corner.dyx"), "corner");
        QDir().mkpath(program + QStringLiteral("/My Drawings/Defending"));
        writeFile(program + QStringLiteral("/My Templates/Half pitch.dyx"), "template");
        QDir().mkpath(program + QStringLiteral("/undo"));
        writeFile(program + QStringLiteral("/helpfile.txt"), "help");
    }

    // Ends the start under test as the program's exit does, so another can follow.
    void endStart() {
        releaseDataFolder();
        resetModule1();
        user->messages.clear();
    }

    // The notice of a start that moved the files from the program's folder.
    QString movedNotice() const {
        return QStringLiteral("Drillyard moved your files from \"%1\", the program's own folder, "
                              "to \"%2\", where it keeps them from now on.")
            .arg(program, standard);
    }

    // The program's start: the claim of the data folder, then the data folder step.
    void start() {
        ASSERT_EQ(claimDataFolder({}), DataFolderClaim::Running);
        ASSERT_EQ(checkforfiles(), StartupOutcome::Ready);
    }
};

} // namespace dy::test
