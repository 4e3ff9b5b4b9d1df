// An install to any prefix finds its pictures: the Resources folder is looked for beside
// the installed program before the prefix the build was configured with.
#include "platform/Folders.h"
#include "platform/Picture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dy;

TEST(Install, AnInstallToATemporaryPrefixFindsItsPictures) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QProcess install;
    install.start(QStringLiteral("cmake"),
                  {QStringLiteral("--install"), QStringLiteral(DRILLYARD_TEST_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix.path()});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    const QString bin = prefix.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QFileInfo(bin + QStringLiteral("/drillyard")).isExecutable());
    // The first candidate that exists is the installed layout's.
    QString found;
    for (const QString& c : resourcesFolderCandidates(bin))
        if (folderExists(c)) {
            found = c;
            break;
        }
    EXPECT_EQ(found, prefix.filePath(QStringLiteral("share/drillyard/Resources")));
    const PicturePtr pic = Picture::open(found + QStringLiteral("/conemask.png"));
    ASSERT_TRUE(pic);
    EXPECT_GT(pic->width(), 0);
}

TEST(Install, CandidatesRunFromTheProgramOutwards) {
    const QStringList c = resourcesFolderCandidates(QStringLiteral("/opt/x/bin"));
    ASSERT_GE(c.size(), 3);
    EXPECT_EQ(c[0], QStringLiteral("/opt/x/bin/Resources"));
    EXPECT_EQ(c[1], QStringLiteral("/opt/x/share/drillyard/Resources"));
}
