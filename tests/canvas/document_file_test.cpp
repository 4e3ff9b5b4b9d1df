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
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace dy;
using namespace dy::testing;

namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(DocumentFile, SaveWritesTheWholeDrawingOverTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("drill.dyx");
    writeFile(path, QByteArray(100000, 'x')); // longer than the new document

    ScopedCanvas canvas;
    buildEveryKindDrawing(*canvas);
    canvas->theDocument = path;
    ScopedScriptedUi ui;
    ASSERT_TRUE(saveFile(*canvas));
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
    QTemporaryDir dir;
    ScopedCanvas source;
    source->addObject(7, 10, 20, 30, 40);
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray name("drill\xff.dyx");
    {
        const QByteArray bytes = doc::documentBytes(*source);
        FILE* f = std::fopen((folder + '/' + name).constData(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), f),
                  std::size_t(bytes.size()));
        std::fclose(f);
    }
    // Decoding alone loses the byte: that name names no file.
    EXPECT_FALSE(QFile::exists(QFile::decodeName(folder + '/' + name)));

    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QStringList paths{fileNameFromNative(folder + '/' + name), fileNameFromNative(name)};
    QDir::setCurrent(previous);
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        ScopedCanvas canvas;
        RecordingDocumentHost host;
        ScopedScriptedUi ui;
        ASSERT_TRUE(loadFile(*canvas, path, host));
        EXPECT_EQ(canvas->objectCount(), 1);
        EXPECT_EQ(canvas->theDocument, path);
        EXPECT_EQ(host.titles, QStringList{QFile::decodeName(name)});
        EXPECT_TRUE(ui->messages.isEmpty());
    }
}

TEST(DocumentFile, SaveWithoutADocumentDoesNothing) {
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
    canvas->theDocument = notAFolder + "/drill.dyx";
    ScopedScriptedUi ui;
    EXPECT_FALSE(saveFile(*canvas));
    EXPECT_EQ(contentOf(notAFolder), QByteArray("old content"));
    EXPECT_EQ(ui->messages, QStringList{kCouldNotCreateMessage});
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
    canvas->fieldtype = 0;
    canvas->fieldscheme = 1;
    canvas->currentmarkerlist = 1;
    canvas->addObject(7, 1, 2, 3, 4);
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
    EXPECT_EQ(canvas->objectCount(), 24); // nothing of the old drawing remains
    EXPECT_EQ(canvas->grouplist.ubound(), 2);
    EXPECT_EQ(canvas->markerlist.ubound(), 2);
    EXPECT_EQ(canvas->currentObject, nullptr);
    EXPECT_EQ(canvas->fieldtype, 6);
    EXPECT_EQ(canvas->fieldscheme, 1);
    EXPECT_EQ(canvas->currentmarkerlist, 1);
    EXPECT_EQ(canvas->theDocument, path);
    EXPECT_EQ(host.titles, QStringList{"Corner drill.dyx"});
    EXPECT_TRUE(ui->messages.isEmpty());
}
