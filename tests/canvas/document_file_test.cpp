// Saving into the bound document and opening a document file.
#include "canvas/DocumentCodec.h"
#include "canvas/DocumentFile.h"
#include "canvas/drawCanvasClass.h"
#include "document_support.h"
#include "platform/Graphics.h"
#include "platform/NativeFileNames.h"
#include "platform/Picture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dy;
using namespace dy::test;

namespace document_file_test {

// Gives an empty array when the file cannot be opened, so a missing file compares like an empty
// one instead of stopping the test.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A fatal assertion inside a void helper ends only this helper; the calling test goes on with
    // the failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Files named by raw bytes, which a QString cannot hold.
void writeNative(const QByteArray& path, const QByteArray& bytes) {
    // fopen takes the bytes as they are, so a name holding a byte that is not valid UTF-8 reaches
    // the file system unchanged.
    FILE* f = std::fopen(path.constData(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), f),
              std::size_t(bytes.size()));
    std::fclose(f);
}

QByteArray readNative(const QByteArray& path) {
    QByteArray out;
    // Like contentOf, a file that cannot be opened yields an empty array; fread returning zero, at
    // the end or on an error, ends the loop.
    if (FILE* f = std::fopen(path.constData(), "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            out.append(buffer, qsizetype(n));
        std::fclose(f);
    }
    return out;
}

// Empties a folder by raw names: QTemporaryDir cannot remove what a QString cannot name.
void removeContents(const QByteArray& folder) {
    // An entry that is not a folder fails opendir and returns here, which lets the loop below call
    // this on every entry alike.
    DIR* d = ::opendir(folder.constData());
    if (!d) return;
    // Names are gathered first and removed only after closedir, so deleting never disturbs the
    // readdir walk in progress.
    QByteArrayList entries;
    while (const dirent* e = ::readdir(d))
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
            entries << folder + '/' + e->d_name;
    ::closedir(d);
    for (const QByteArray& entry : entries) {
        removeContents(entry);
        // A file goes with unlink; for a folder unlink fails, and rmdir then removes it, already
        // emptied by the call above.
        if (::unlink(entry.constData()) != 0) ::rmdir(entry.constData());
    }
}

// A temporary folder that may hold names that are not valid UTF-8.
struct NativeTemporaryDir {
    // Declared before path, so the folder exists when path is encoded from it; the destructor body
    // empties it before this member's own destructor removes the folder.
    QTemporaryDir dir;
    QByteArray path = QFile::encodeName(dir.path());
    ~NativeTemporaryDir() { removeContents(path); }
};

QByteArrayList namesIn(const QByteArray& folder) {
    QByteArrayList names;
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                names << QByteArray(e->d_name);
        ::closedir(d);
    }
    // Sorting makes comparisons with literal lists independent of readdir's order; a folder that
    // cannot be opened gives an empty list.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace document_file_test

using namespace document_file_test;

// The old file is far longer than the new document, so any of its bytes left past the new end
// would show that saving did not cut the file to the new length.
TEST(DocumentFile, SaveWritesTheWholeDrawingOverTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("drill.dyx");
    writeFile(path, QByteArray(100000, 'x')); // longer than the new document

    ScopedCanvas canvas;
    buildEveryKindDrawing(*canvas);
    canvas->theDocument = path;
    ScopedScriptedUi ui;
    ASSERT_TRUE(saveFile(*canvas));
    // Comparing with documentBytes ties the saved file to the encoder itself: any extra or
    // leftover byte fails.
    EXPECT_EQ(contentOf(path), doc::documentBytes(*canvas));
    EXPECT_TRUE(ui->messages.isEmpty());
    // Saving again without changes gives the same bytes, and nothing is left beside it.
    ASSERT_TRUE(saveFile(*canvas));
    EXPECT_EQ(contentOf(path), doc::documentBytes(*canvas));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"drill.dyx"});
}

TEST(DocumentFile, ANameThatIsNotValidUtf8OpensThroughItsBytes) {
    // A file whose name holds the byte 0xFF, named as the command line hands it over:
    // absolute and relative to the working folder.
    NativeTemporaryDir dir;
    ScopedCanvas source;
    source->addObject(7, 10, 20, 30, 40);
    // dir.path is the folder in bytes; the paths below are joined as bytes, so the 0xFF in the
    // name is never decoded.
    const QByteArray folder = dir.path;
    const QByteArray name("drill\xff.dyx");
    writeNative(folder + '/' + name, doc::documentBytes(*source));
    // Decoding alone loses the byte: that name names no file.
    EXPECT_FALSE(QFile::exists(QFile::decodeName(folder + '/' + name)));

    // The working folder changes only while the two names are made and is restored before loading,
    // so the relative name must still reach the file afterwards.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.dir.path()));
    const QStringList paths{fileNameFromNative(folder + '/' + name), fileNameFromNative(name)};
    QDir::setCurrent(previous);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // A fresh canvas, host and UI for each name, so a title or message from the first load
        // cannot satisfy the checks for the second.
        ScopedCanvas canvas;
        RecordingDocumentHost host;
        ScopedScriptedUi ui;
        ASSERT_TRUE(loadFile(*canvas, path, host));
        EXPECT_EQ(canvas->objectCount(), 1);
        EXPECT_EQ(canvas->theDocument, path);
        // The title is the file's own name decoded for display, without its folder, for the
        // absolute and the relative form alike.
        EXPECT_EQ(host.titles, QStringList{QFile::decodeName(name)});
        EXPECT_TRUE(ui->messages.isEmpty());
    }
}

TEST(DocumentFile, ADrawingOpenedThroughItsBytesIsSavedIntoTheSameFile) {
    NativeTemporaryDir dir;
    const QByteArray folder = dir.path;
    const QByteArray file = folder + "/drill\xff.dyx";
    // A second name that decodes alike must stay untouched.
    const QByteArray twin = folder + "/drill\xfe.dyx";
    ScopedCanvas source;
    source->addObject(7, 10, 20, 30, 40);
    writeNative(file, doc::documentBytes(*source));
    // The twin holds text that is not a document, so any write that reached it would change the
    // bytes checked below.
    writeNative(twin, "other drawing");
    // Setting 0640 here and checking st_mode after saving shows the saved file keeps the
    // permissions it had.
    ASSERT_EQ(::chmod(file.constData(), 0640), 0);

    ScopedCanvas canvas;
    RecordingDocumentHost host;
    ScopedScriptedUi ui;
    ASSERT_TRUE(loadFile(*canvas, fileNameFromNative(file), host));
    canvas->addObject(4, 100, 120, 30, 40);
    ASSERT_TRUE(saveFile(*canvas));
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(readNative(file), doc::documentBytes(*canvas));
    EXPECT_EQ(readNative(twin), QByteArray("other drawing"));
    // Exactly the two original names: the twin was not written in place of the file, and no extra
    // file stays behind.
    EXPECT_EQ(namesIn(folder), (QByteArrayList{"drill\xfe.dyx", "drill\xff.dyx"}));
    struct stat st {};
    ASSERT_EQ(::stat(file.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // Reopened, the file holds both objects.
    ScopedCanvas reopened;
    // Reading the file back through its byte name shows the saved document parses, not only that
    // its bytes match.
    ASSERT_TRUE(loadFile(*reopened, fileNameFromNative(file), host));
    EXPECT_EQ(reopened->objectCount(), 2);
}

TEST(DocumentFile, SavingThroughALinkNamedByBytesUpdatesTheFileItNames) {
    NativeTemporaryDir dir;
    const QByteArray link = dir.path + "/drill\xff.dyx";
    ScopedCanvas source;
    source->addObject(7, 10, 20, 30, 40);
    writeNative(dir.path + "/plan.dyx", doc::documentBytes(*source));
    ASSERT_EQ(::symlink("plan.dyx", link.constData()), 0);

    ScopedCanvas canvas;
    RecordingDocumentHost host;
    ScopedScriptedUi ui;
    ASSERT_TRUE(loadFile(*canvas, fileNameFromNative(link), host));
    canvas->addObject(4, 100, 120, 30, 40);
    ASSERT_TRUE(saveFile(*canvas));
    EXPECT_EQ(readNative(dir.path + "/plan.dyx"), doc::documentBytes(*canvas));
    struct stat st {};
    // lstat looks at the link itself rather than what it names, so this shows saving left a link
    // in place instead of a regular file.
    ASSERT_EQ(::lstat(link.constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // No third name, so no temporary file stays beside the link and its target.
    EXPECT_EQ(namesIn(dir.path), (QByteArrayList{"drill\xff.dyx", "plan.dyx"}));
}

TEST(DocumentFile, AFailedSaveThroughRememberedBytesLeavesTheFileAsItWas) {
    struct Case {
        const char* what;
        bool nilObject;     // writing fails part-way
        bool folderRemoved; // the temporary file cannot be made
        QStringList messages;
    };
    const Case cases[] = {
        {"write fails", true, false, {"savefile Nil Object"}},
        {"folder gone", false, true, {kCouldNotCreateMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NativeTemporaryDir dir;
        // The folder's own name also holds 0xFF, so the temporary file must be made inside a
        // folder named only by bytes.
        const QByteArray folder = dir.path + "/plans\xff";
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
        const QByteArray file = folder + "/drill\xff.dyx";
        ScopedCanvas source;
        source->addObject(7, 10, 20, 30, 40);
        const QByteArray old = doc::documentBytes(*source);
        writeNative(file, old);

        ScopedCanvas canvas;
        RecordingDocumentHost host;
        ScopedScriptedUi ui;
        ASSERT_TRUE(loadFile(*canvas, fileNameFromNative(file), host));
        canvas->addObject(4, 100, 120, 30, 40);
        if (c.nilObject) canvas->objectList.append(nullptr);
        if (c.folderRemoved) {
            ASSERT_EQ(::unlink(file.constData()), 0);
            // The file goes first, since rmdir removes only an empty folder.
            ASSERT_EQ(::rmdir(folder.constData()), 0);
        }
        EXPECT_FALSE(saveFile(*canvas));
        EXPECT_EQ(ui->messages, c.messages);
        if (c.folderRemoved) {
            // namesIn gives an empty list for a folder that cannot be opened, so this shows the
            // save did not make the folder again.
            EXPECT_EQ(namesIn(dir.path), QByteArrayList{});
        } else {
            EXPECT_EQ(readNative(file), old);
            // The file keeps its old bytes and no partly written temporary file stays next to it.
            EXPECT_EQ(namesIn(folder), QByteArrayList{"drill\xff.dyx"});
        }
    }
}

TEST(DocumentFile, SaveWithoutADocumentDoesNothing) {
    // theDocument stays as a new canvas has it, so saveFile has nowhere to write and must tell the
    // user nothing.
    ScopedCanvas canvas;
    ScopedScriptedUi ui;
    EXPECT_FALSE(saveFile(*canvas));
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(ui->beeps, 0);
}

TEST(DocumentFile, SaveThatCannotCreateItsFileSaysSo) {
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("notes");
    writeFile(notAFolder, "old content");

    ScopedCanvas canvas;
    canvas->addObject(4, 1, 2, 3, 4);
    // Putting the document below a regular file makes creating any file in that place fail.
    canvas->theDocument = notAFolder + "/drill.dyx";
    ScopedScriptedUi ui;
    EXPECT_FALSE(saveFile(*canvas));
    EXPECT_EQ(contentOf(notAFolder), QByteArray("old content"));
    EXPECT_EQ(ui->messages, QStringList{kCouldNotCreateMessage});
    // One beep goes with the message, unlike the silent case with no document bound.
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"notes"});
}

TEST(DocumentFile, FailureWhileWritingLeavesTheOldFileAndNamesTheFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath("drill.dyx");
    writeFile(path, "old content");

    ScopedCanvas canvas;
    canvas->addObject(4, 1, 2, 3, 4);
    canvas->objectList.append(nullptr);
    canvas->theDocument = path;
    ScopedScriptedUi ui;
    EXPECT_FALSE(saveFile(*canvas));
    EXPECT_EQ(contentOf(path), QByteArray("old content"));
    EXPECT_EQ(ui->messages, QStringList{"savefile Nil Object"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"drill.dyx"});
}

TEST(DocumentFile, OpenReplacesTheDrawingBindsTheFileAndTitlesTheWindow) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Corner drill.dyx");
    {
        ScopedCanvas source;
        buildEveryKindDrawing(*source);
        writeFile(path, doc::documentBytes(*source));
    }
    ScopedCanvas canvas;
    // Each of these is state the opened document must replace or clear; the checks after loading
    // show which.
    canvas->fieldtype = 0;
    canvas->fieldscheme = 1;
    canvas->currentmarkerlist = 1;
    canvas->addObject(7, 1, 2, 3, 4);
    // objectList is indexed from 1, as ubound counts.
    canvas->currentObject = canvas->objectList[1];
    canvas->grouplist.append(std::make_shared<Groupclass>());
    canvas->markerlist.append(std::make_shared<Markerthreadclass>());
    auto surface = Picture::create(612, 791);
    canvas->plainHost().surface = &surface->graphics();
    RecordingDocumentHost host;
    ScopedScriptedUi ui;

    ASSERT_TRUE(loadFile(*canvas, path, host));
    EXPECT_EQ(canvas->plainHost().surfaceChanges, 1); // repainted once
    EXPECT_EQ(doc::documentBytes(*canvas), contentOf(path));
    // The source drawing has 24 objects; one more would mean the object added before loading
    // survived.
    EXPECT_EQ(canvas->objectCount(), 24); // nothing of the old drawing remains
    // Two groups and two marker lists, as the document holds, not three with the ones appended
    // before loading.
    EXPECT_EQ(canvas->grouplist.ubound(), 2);
    EXPECT_EQ(canvas->markerlist.ubound(), 2);
    // The current object belonged to the replaced list, so it is cleared rather than left pointing
    // at an object no longer in the drawing.
    EXPECT_EQ(canvas->currentObject, nullptr);
    // fieldtype comes from the document, replacing the 0 set before loading.
    EXPECT_EQ(canvas->fieldtype, 6);
    EXPECT_EQ(canvas->fieldscheme, 1);
    EXPECT_EQ(canvas->currentmarkerlist, 1);
    EXPECT_EQ(canvas->theDocument, path);
    EXPECT_EQ(host.titles, QStringList{"Corner drill.dyx"});
    EXPECT_TRUE(ui->messages.isEmpty());
}
