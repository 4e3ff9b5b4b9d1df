// Moving to a name nobody has: nothing is ever replaced, and a name that already leads to the
// file being moved (a move stopped between its link and its unlink) only loses the old name;
// with no-replace renames and on a file system without them (a link, then an unlink).
#include "platform/MoveWithoutReplacing.h"
#include "support/FileBytes.h"

#include <QTemporaryDir>
#include <cerrno>
#include <unistd.h>

using namespace dy;
using dy::test::readFile;
using dy::test::writeFile;

TEST(MoveWithoutReplacing, ATakenNameIsKeptUnlessItIsTheFileItself) {
    enum class There { Nothing, TheSameFile, AnotherFile, AFolder };
    const struct {
        const char* name;
        There there;
        bool moved;
    } kCases[] = {
        {"a free name", There::Nothing, true},
        {"the file itself under the name", There::TheSameFile, true},
        {"another file", There::AnotherFile, false},
        {"a folder", There::AFolder, false},
    };
    for (const bool linking : {false, true})
        for (const auto& c : kCases) {
            SCOPED_TRACE(::testing::Message() << c.name << (linking ? ", by link and unlink" : ""));
            setLinkAndUnlinkHook(linking ? std::function<void()>([] {}) : nullptr);
            QTemporaryDir dir;
            const QString from = dir.filePath(QStringLiteral("drill.dyx"));
            const QString to = dir.filePath(QStringLiteral("moved/drill.dyx"));
            writeFile(from, "drill");
            QDir().mkpath(dir.filePath(QStringLiteral("moved")));
            if (c.there == There::TheSameFile) {
                ASSERT_EQ(
                    ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()),
                    0);
            }
            if (c.there == There::AnotherFile) writeFile(to, "other");
            if (c.there == There::AFolder) QDir().mkpath(to);

            errno = 0;
            EXPECT_EQ(moveWithoutReplacing(from, to), c.moved);
            if (c.moved) {
                EXPECT_FALSE(entryExists(from));
                EXPECT_EQ(readFile(to), "drill");
            } else {
                EXPECT_EQ(errno, EEXIST);
                EXPECT_EQ(readFile(from), "drill");
                EXPECT_EQ(readFile(to), c.there == There::AnotherFile ? "other" : "");
            }
        }
    setLinkAndUnlinkHook(nullptr);
}
