// Damaged, truncated and foreign bytes are refused, and a refused document leaves the
// canvas as it was.
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"
#include "document_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dy;
using namespace dy::test;

namespace document_damage_test {

QByteArray everyKindDocument() {
    // The canvas is scoped, so building this drawing leaves the program's canvas alone.
    ScopedCanvas canvas;
    buildEveryKindDrawing(*canvas);
    return doc::documentBytes(*canvas);
}

bool refused(const QByteArray& bytes) {
    // A refusal shows as a parse result with no value.
    return !doc::parseDocument(bytes, plainMaker()).has_value();
}

// bytes is taken by value, so the document it came from stays whole for the next case; the 4 bytes
// at the offset are overwritten big-endian.
QByteArray withLong(QByteArray bytes, qsizetype at, std::int32_t v) {
    qToBigEndian<qint32>(v, bytes.data() + at);
    return bytes;
}

// A canvas with a drawing of its own, bound to a document and titled.
struct ShownDrawing {
    ShownDrawing() {
        canvas->fieldtype = 3;
        canvas->addObject(7, 1, 2, 3, 4);
        canvas->grouplist.append(std::make_shared<Groupclass>());
        canvas->markerlist.append(std::make_shared<Markerthreadclass>());
        canvas->theDocument = "/somewhere/mine.dyx";
        // The canvas's serialised bytes are recorded, so a later comparison catches any change to
        // objects, groups, markers or field settings.
        before = doc::documentBytes(*canvas);
    }
    void expectUnchanged() const {
        EXPECT_EQ(doc::documentBytes(*canvas), before);
        EXPECT_EQ(canvas->theDocument, "/somewhere/mine.dyx");
        // No title was recorded, so the refused load did not retitle the window.
        EXPECT_TRUE(host.titles.isEmpty());
    }
    ScopedCanvas canvas;
    QByteArray before;
    RecordingDocumentHost host;
    ScopedScriptedUi ui;
};

} // namespace document_damage_test

using namespace document_damage_test;

TEST(DocumentDamage, EveryTruncationIsRefused) {
    const QByteArray whole = everyKindDocument();
    // The whole document must parse, or every refusal below would prove nothing.
    ASSERT_FALSE(refused(whole));
    // Every byte boundary, so every field boundary among them.
    for (qsizetype n = 0; n < whole.size(); ++n)
        ASSERT_TRUE(refused(whole.left(n))) << "accepted the first " << n << " bytes";
}

TEST(DocumentDamage, CountsAndLengthsBeyondTheBytesAreRefused) {
    const QByteArray whole = everyKindDocument();
    // Offsets in the header: tag 4+7, version 4, background 4+17 ("quad - lower left").
    const qsizetype backgroundLength = 15;
    // The background text is 17 bytes, so the object count sits at 15 + 4 + 17 = 36, the group
    // count at 40 and the first object at 44.
    const qsizetype objectCount = 4 + 7 + 4 + 4 + 17;
    const qsizetype groupCount = objectCount + 4;
    const qsizetype firstObject = groupCount + 4;
    const qsizetype markerListCount =
        whole.size() - 4 - (4 + 12 + 4 + 4 + 12) - (4 + 12 + 4 + QByteArray("Blåue").size() + 12);
    // The two marker lists also give the value the "one too many" case raises to 3.
    ASSERT_EQ(whole.mid(markerListCount, 4).toHex(), "00000002");

    const std::int32_t huge = 0x7FFFFFFF;
    const struct {
        const char* what;
        qsizetype at;
        std::int32_t value;
    } cases[] = {
        {"background length", backgroundLength, huge},
        {"negative background length", backgroundLength, -1},
        {"object count", objectCount, huge},
        {"object count one too many", objectCount, 25},
        {"group count", groupCount, huge},
        {"group count one too many", groupCount, 3},
        {"marker-list count", markerListCount, huge},
        {"marker-list count one too many", markerListCount, 3},
        // The first object (a circle) has its group-id count at 20 + 4 + 12*2 + 4*3 + 1 + 16 + 1.
        {"group-id count", firstObject + 20 + 4 + 24 + 12 + 1 + 16 + 1, huge},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(refused(withLong(whole, c.at, c.value))) << c.what;
}

TEST(DocumentDamage, HugeTextLengthInsideARecordIsRefused) {
    Bytes b;
    // A document with one record whose text is "ab", then a final count of 0.
    b.S("Version").L(300).S("none").L(1).L(0).L(3).common().S("ab");
    b.L(0);
    ASSERT_FALSE(refused(b.data));
    // From the end: 4 bytes of the final count, 2 of "ab", then its 4-byte length field.
    const qsizetype textLength = b.data.size() - 4 - 2 - 4;
    EXPECT_TRUE(refused(withLong(b.data, textLength, 0x7FFFFFFF)));
    EXPECT_TRUE(refused(withLong(b.data, textLength, -2)));
    // 7 asks for more than the 6 bytes left after the length field.
    EXPECT_TRUE(refused(withLong(b.data, textLength, 7))); // runs into the next field
}

TEST(DocumentDamage, ForeignBytesAreRefused) {
    const QByteArray png =
        QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108");
    // Empty, short and zero-filled bytes, the start of an image file, plain text and a run of 0xff
    // bytes are all refused.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray(3, '\0'), QByteArray(64, '\0'), png,
          QByteArray("Drillyard drawing notes\nplayers: 11\n"), QByteArray(4096, '\xff')})
        EXPECT_TRUE(refused(bytes)) << bytes.left(16).toHex().toStdString();
}

TEST(DocumentDamage, RefusedFilesLeaveTheCanvasUnchangedWithOneMessage) {
    QTemporaryDir dir;
    const QByteArray whole = everyKindDocument();
    const QByteArray samples[] = {whole.left(whole.size() / 2), whole.left(40),
                                  withLong(whole, 36, 0x7FFFFFFF), QByteArray("plain text")};
    for (const QByteArray& bytes : samples) {
        // A fresh drawing per sample, so a change left by one sample cannot pass for the next
        // one's state.
        ShownDrawing shown;
        const QString path = dir.filePath("bad.dyx");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();

        EXPECT_FALSE(loadFile(*shown.canvas, path, shown.host));
        shown.expectUnchanged();
        // The message ends with the path, and comes with one beep.
        EXPECT_EQ(shown.ui->messages,
                  QStringList{"Sorry, couldn't read the file: it is damaged or is not a Drillyard "
                              "drawing.\n" +
                              path});
        EXPECT_EQ(shown.ui->beeps, 1);
    }
}

TEST(DocumentDamage, WhatIsNoFileChangesNothingAndSaysWhichPath) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.dyx");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A missing file, a directory, a named pipe and a device each fail to open.
    const QStringList paths = {dir.filePath("gone.dyx"), dir.path(), fifo,
                               QStringLiteral("/dev/null")};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        ShownDrawing shown;
        EXPECT_FALSE(loadFile(*shown.canvas, path, shown.host)); // never blocks on the pipe
        shown.expectUnchanged();
        EXPECT_EQ(shown.ui->messages, QStringList{"Sorry, couldn't open the file.\n" + path});
        EXPECT_EQ(shown.ui->beeps, 1);
    }
    ShownDrawing shown;
    // An empty path fails without a message.
    EXPECT_FALSE(loadFile(*shown.canvas, QString(), shown.host)); // no path: nothing to say
    EXPECT_TRUE(shown.ui->messages.isEmpty());
}

TEST(DocumentDamage, ANameThatIsNotUtf8IsNotPassedOverInSilence) {
    // Qt decodes file names as UTF-8: such a name cannot be reached through a QString, but
    // the user is told which file could not be opened.
    QTemporaryDir dir;
    // The name's bytes are not valid UTF-8, so decodeName cannot give back the same bytes and the
    // open through a QString fails.
    const QByteArray name = QFile::encodeName(dir.path()) + "/drill\xff\xfe.dyx";
    FILE* f = std::fopen(name.constData(), "wb");
    ASSERT_TRUE(f);
    std::fclose(f);
    ShownDrawing shown;
    const QString path = QFile::decodeName(name);
    EXPECT_FALSE(loadFile(*shown.canvas, path, shown.host));
    EXPECT_EQ(shown.ui->messages, QStringList{"Sorry, couldn't open the file.\n" + path});
    // Nor can QTemporaryDir remove it: by its bytes, or its folder stays behind.
    EXPECT_EQ(std::remove(name.constData()), 0);
}

TEST(DocumentDamage, UnreadableFileChangesNothingWithOneMessage) {
    // The test skips as root, because the permission change below would not stop reads.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.dyx");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(everyKindDocument());
    f.close();
    // Write permission only: the file exists but cannot be read.
    f.setPermissions(QFileDevice::WriteOwner);

    ShownDrawing shown;
    EXPECT_FALSE(loadFile(*shown.canvas, path, shown.host));
    shown.expectUnchanged();
    EXPECT_EQ(shown.ui->messages, QStringList{"Sorry, couldn't open the file.\n" + path});
}

TEST(DocumentDamage, AFileOfManyReadChunksOpensWholeAndIsRefusedWhereverItIsCut) {
    // Files are read in chunks of 64 KiB: a document of several, with a text longer than
    // one, cut at and around the chunk borders, inside the long text and before its end.
    QByteArray whole;
    {
        ScopedCanvas source;
        buildEveryKindDrawing(*source);
        for (int i = 0; i < 1500; ++i) {
            // 1500 players with their own texts push the document past three 64 KiB chunks.
            source->addObject(7, i % 500, i % 700, 10, 24); // a field player in the theme's box
            source->objectList[source->objectCount()]->text = QStringLiteral("Player %1").arg(i);
        }
        source->addObject(5, 10, 10, 200, 100);
        // A 100000-character text is longer than one chunk, so it must be read across a border.
        source->objectList[source->objectCount()]->text = QString(100000, QLatin1Char('w'));
        whole = doc::documentBytes(*source);
    }
    // Without this size the cuts at the chunk borders would not test what they aim to.
    ASSERT_GT(whole.size(), 3 * 65536);
    QTemporaryDir dir;
    const QString path = dir.filePath("big.dyx");
    auto store = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };

    // Whole, and with bytes after the last marker list: the same drawing.
    for (const QByteArray& bytes : {whole, whole + QByteArray(70000, '\x07')}) {
        store(bytes);
        ShownDrawing shown;
        ASSERT_TRUE(loadFile(*shown.canvas, path, shown.host));
        EXPECT_EQ(doc::documentBytes(*shown.canvas), whole);
        EXPECT_TRUE(shown.ui->messages.isEmpty());
    }

    // The first run of 1000 'w's marks a point inside the long text; 70000 further on still lies
    // inside its 100000 characters.
    const qsizetype longText = whole.indexOf(QByteArray(1000, 'w'));
    for (const qsizetype n : {qsizetype(65535), qsizetype(65536), qsizetype(65537),
                              qsizetype(2 * 65536), longText, longText + 70000, whole.size() - 1}) {
        SCOPED_TRACE(n);
        store(whole.left(n));
        ShownDrawing shown;
        EXPECT_FALSE(loadFile(*shown.canvas, path, shown.host));
        shown.expectUnchanged();
        EXPECT_EQ(shown.ui->messages.size(), 1);
    }
}
