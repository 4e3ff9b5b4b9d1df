// Writing a file safely: the old bytes stay until the new ones are on disk, on a full disk
// (a file size limit) as on any other failure; any name can be saved; the file keeps its
// owner, group and permissions where the saver may set them.
#include "platform/NativeFileNames.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dy;
using dy::test::entriesOf;
using dy::test::inChildWithFileSizeLimit;
using dy::test::OverLimit;

namespace safewrite_test {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void writePlain(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The names in a folder that a file manager shows (no leading dot).
QStringList visibleEntriesOf(const QString& folder) {
    QStringList names = entriesOf(folder);
    names.removeIf([](const QString& n) { return n.startsWith(QLatin1Char('.')); });
    return names;
}

// A write that fails removes its temporary file; a save killed mid-write leaves one, but
// hidden, so nothing new shows beside the drawing.
TEST(SafeWrite, AFileThatCannotGrowKeepsItsOldBytesAndNoVisibleFile) {
    const struct {
        const char* what;
        rlim_t limit;
        qsizetype size;
        OverLimit overLimit;
    } cases[] = {
        {"nothing fits", 0, 300, OverLimit::Fails},
        {"the first 16 KB fit", 20000, 48000, OverLimit::Fails},
        {"killed mid-write", 20000, 48000, OverLimit::Kills},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("drill.dyx");
        writePlain(path, "old bytes");
        const QByteArray bytes(c.size, 'n');
        const QByteArray report = inChildWithFileSizeLimit(
            c.limit, [&] { return QByteArray::number(int(writeFileSafely(path, bytes))); },
            c.overLimit);
        const bool killed = c.overLimit == OverLimit::Kills;
        EXPECT_EQ(report, killed ? QByteArray("child failed")
                                 : QByteArray::number(int(SafeWrite::NotWritten)));
        EXPECT_EQ(contentOf(path), QByteArray("old bytes"));
        EXPECT_EQ(visibleEntriesOf(dir.path()), QStringList{"drill.dyx"});
        EXPECT_EQ(entriesOf(dir.path()).size(), killed ? 2 : 1);
    }
}

// Every name the folder takes can be saved, new or replaced: the temporary file's name
// does not grow with the target's (255 bytes is the longest a Linux file system takes).
TEST(SafeWrite, WritesUnderEveryNameTheFolderTakes) {
    const QString longest = QString(125, QChar(0x0434)) + QStringLiteral("a.dyx");
    ASSERT_EQ(QFile::encodeName(longest).size(), 255);
    const struct {
        QString name;
        bool exists;
    } cases[] = {
        {QStringLiteral("drill.dyx"), false},
        {longest, false},
        {longest, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 bytes, exists %2")
                         .arg(QFile::encodeName(c.name).size())
                         .arg(c.exists)
                         .toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        if (c.exists) writePlain(path, "old bytes");
        EXPECT_EQ(writeFileSafely(path, "new bytes"), SafeWrite::Written);
        EXPECT_EQ(contentOf(path), QByteArray("new bytes"));
        EXPECT_EQ(entriesOf(dir.path()), QStringList{c.name});
    }
}

// A drawing in a shared folder (2001:3000, 0664) keeps its owner and group when the saver
// may set them, its group when another member of the group saves it, and a saver who may
// set neither still saves. The savers are made by dropping root's rights in a child.
TEST(SafeWrite, KeepsTheOwnerAndGroupWhereTheSaverMaySetThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving files other owners needs root";
    const struct {
        const char* what;
        uid_t saver; // 0: root itself
        gid_t groups[1];
        int groupCount;
        mode_t mode; // before and after; the saver may write it
        uid_t uid;   // afterwards
        gid_t gid;
    } cases[] = {
        {"root", 0, {0}, 0, 0664, 2001, 3000},
        {"another member of the group", 2002, {3000}, 1, 0664, 2002, 3000},
        {"a saver outside the group", 2002, {0}, 0, 0666, 2002, 2002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QString path = dir.filePath("drill.dyx");
        const QByteArray native = QFile::encodeName(path);
        writePlain(path, "old bytes");
        ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
        ASSERT_EQ(::chown(native.constData(), 2001, 3000), 0);
        ASSERT_EQ(::chmod(native.constData(), c.mode), 0);
        const QByteArray report = inChildWithFileSizeLimit(RLIM_INFINITY, [&] {
            if (c.saver != 0 && (::setgroups(std::size_t(c.groupCount), c.groups) != 0 ||
                                 ::setgid(c.saver) != 0 || ::setuid(c.saver) != 0))
                return QByteArray("rights not dropped");
            return QByteArray::number(int(writeFileSafely(path, "new bytes")));
        });
        EXPECT_EQ(report, QByteArray::number(int(SafeWrite::Written)));
        EXPECT_EQ(contentOf(path), QByteArray("new bytes"));
        struct stat st {};
        ASSERT_EQ(::stat(native.constData(), &st), 0);
        EXPECT_EQ(st.st_uid, c.uid);
        EXPECT_EQ(st.st_gid, c.gid);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(entriesOf(dir.path()), QStringList{"drill.dyx"});
    }
}

TEST(SafeWrite, WritesThroughALinkAndKeepsThePermissions) {
    QTemporaryDir dir;
    const QString file = dir.filePath("real.txt");
    const QString link = dir.filePath("link.txt");
    writePlain(file, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(writeFileSafely(link, "new bytes"), SafeWrite::Written);
    EXPECT_EQ(contentOf(file), QByteArray("new bytes"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{"link.txt", "real.txt"}));
}

TEST(SafeWrite, WhatCannotBeWrittenIsNotCreated) {
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath("gone/drill.dyx");
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_EQ(writeFileSafely(missingFolder, "x"), SafeWrite::NotCreated);
    EXPECT_EQ(writeFileSafely(folder, "x"), SafeWrite::NotCreated);
    EXPECT_EQ(writeFileSafely(QString(), "x"), SafeWrite::NotCreated);
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"folder"});
    EXPECT_TRUE(entriesOf(folder).isEmpty());
}

// A file of the program's own in its folder: a folder in its place is not replaced, and no
// temporary file stays. What stopped writes left in the folder is removed: the file's own
// temporary file and the hidden ones of writeFileSafely, only those, and only as themselves.
TEST(SafeWrite, AFileOfTheProgramsOwnIsWrittenInPlaceAndItsStoppedWritesGo) {
    QTemporaryDir dir;
    const QString own = dir.filePath("drillyard.moved");
    ASSERT_TRUE(QDir(dir.path()).mkdir("drillyard.moved"));
    EXPECT_EQ(writeOwnFile(own, "record"), SafeWrite::NotWritten);
    EXPECT_EQ(entriesOf(dir.path()), QStringList{"drillyard.moved"});
    ASSERT_TRUE(QDir(dir.path()).rmdir("drillyard.moved"));

    writePlain(dir.filePath("elsewhere.txt"), "the coach's");
    for (const char* name : {".drillyard.moved.new", ".drillyard-Ab3dE5gH7j",
                             ".drillyard-Ab3dE5gH7", ".drillyard-Ab3dE5gH7j.dyx", "Drill.dyx"})
        writePlain(dir.filePath(name), "stopped");
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere.txt"), dir.filePath(".drillyard-Zz9Yy8Xx7W")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    writePlain(dir.filePath("sub/.drillyard-Ab3dE5gH7j"), "a save of its own");
    removeStoppedWrites(own);
    EXPECT_EQ(entriesOf(dir.path()),
              (QStringList{".drillyard-Ab3dE5gH7", ".drillyard-Ab3dE5gH7j.dyx",
                           ".drillyard-Zz9Yy8Xx7W", "Drill.dyx", "elsewhere.txt", "sub"}));
    EXPECT_EQ(entriesOf(dir.filePath("sub")), QStringList{".drillyard-Ab3dE5gH7j"});
    EXPECT_EQ(contentOf(dir.filePath("elsewhere.txt")), QByteArray("the coach's"));
}

} // namespace safewrite_test

using namespace safewrite_test;
