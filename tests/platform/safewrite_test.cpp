// Writing a file safely: the old bytes stay until the new ones are on disk, on a full disk
// (a file size limit) as on any other failure.
#include "platform/NativeFileNames.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dy;
using dy::testing::entriesOf;
using dy::testing::inChildWithFileSizeLimit;

namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void writePlain(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(SafeWrite, AFileThatCannotGrowKeepsItsOldBytesAndNoTemporaryFile) {
    const struct {
        const char* what;
        rlim_t limit;
        qsizetype size;
    } cases[] = {
        {"nothing fits", 0, 300},
        {"the first 16 KB fit", 20000, 48000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("drill.dyx");
        writePlain(path, "old bytes");
        const QByteArray bytes(c.size, 'n');
        const QByteArray report = inChildWithFileSizeLimit(
            c.limit, [&] { return QByteArray::number(int(writeFileSafely(path, bytes))); });
        EXPECT_EQ(report, QByteArray::number(int(SafeWrite::NotWritten)));
        EXPECT_EQ(contentOf(path), QByteArray("old bytes"));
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

} // namespace
