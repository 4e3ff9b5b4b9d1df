// Folder helpers: the data folder from XDG_DATA_HOME, the Resources folder's order of
// places, and finding children whatever the case of their names.
#include "platform/Folders.h"

#include "support/EnvGuard.h"
#include "support/QtPrinters.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dy;

using dy::test::EnvGuard;

TEST(Folders, DataFolderIsDrillyardUnderXdgDataHome) {
    QTemporaryDir home;
    EnvGuard env("XDG_DATA_HOME", home.path().toUtf8());
    EXPECT_EQ(applicationDataFolder(), home.path());
    EXPECT_EQ(dataFolder(), home.path() + QStringLiteral("/Drillyard"));
    // A folder spelled otherwise (an install's share/drillyard) is another folder.
    QDir(home.path()).mkdir(QStringLiteral("drillyard"));
    EXPECT_EQ(dataFolder(), home.path() + QStringLiteral("/Drillyard"));
    // Start-up's choice holds for the run.
    setDataFolder(home.path() + QStringLiteral("/drillyard"));
    EXPECT_EQ(dataFolder(), home.path() + QStringLiteral("/drillyard"));
    EXPECT_EQ(standardDataFolder(), home.path() + QStringLiteral("/Drillyard"));
    setDataFolder({});
    EXPECT_EQ(dataFolder(), home.path() + QStringLiteral("/Drillyard"));
}

TEST(Folders, ChildIgnoringCase) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("my drawings"));
    QFile(dir.filePath(QStringLiteral("Notes.TXT"))).open(QIODevice::WriteOnly);
    struct Case {
        const char* name;
        QString expected;
    } cases[] = {
        {"My Drawings", dir.filePath(QStringLiteral("my drawings"))},
        {"MY DRAWINGS", dir.filePath(QStringLiteral("my drawings"))},
        {"notes.txt", dir.filePath(QStringLiteral("Notes.TXT"))},
        {"undo", dir.filePath(QStringLiteral("undo"))}, // not there: the path to make
        {"", QString()},
        {"a/b", QString()},
        {"..", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(childIgnoringCase(dir.path(), QString::fromLatin1(c.name)), c.expected) << c.name;
    EXPECT_EQ(childIgnoringCase(QString(), QStringLiteral("x")), QString());
}

TEST(Folders, ResourcesFolderPrefersTheEnvironmentThenTheInstalledPlace) {
    {
        EnvGuard env("DRILLYARD_RESOURCES", "/somewhere/Resources/");
        EXPECT_EQ(resourcesFolder(), QStringLiteral("/somewhere/Resources"));
    }
    {
        EnvGuard env("DRILLYARD_RESOURCES", "");
        // No Resources beside the test program: the installed place.
        EXPECT_TRUE(resourcesFolder().endsWith(QStringLiteral("/share/drillyard/Resources")))
            << resourcesFolder().toStdString();
    }
}

TEST(Folders, CreateFolderReportsWhetherTheFolderIsThere) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a"));
    EXPECT_TRUE(createFolder(a));
    EXPECT_TRUE(createFolder(a));                                         // already there
    EXPECT_FALSE(createFolder(dir.filePath(QStringLiteral("x/y"))));      // no parent
    EXPECT_TRUE(createFolder(dir.filePath(QStringLiteral("x/y")), true)); // with parents
    QFile(dir.filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
    EXPECT_FALSE(createFolder(dir.filePath(QStringLiteral("file")))); // a file is in the way
    EXPECT_FALSE(createFolder(QString()));
}
