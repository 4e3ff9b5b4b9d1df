// The chime and the help text: one attempt per run, their files' formats.
#include "AssetTestSupport.h"

#include "assets/AssetFiles.h"
#include "assets/HelpText.h"
#include "assets/Sound.h"

#include <QRegularExpression>
#include <set>

using namespace dy;

namespace sound_help_test {

// Returns an empty array when the file cannot be opened, so the size assertions that follow report
// the failure.
QByteArray readBuilt(const char* name) {
    QFile f(QDir(test::builtResources()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Four bytes, low byte first; 36 becomes 24 00 00 00.
QByteArray le32(quint32 v) {
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xff));
    return b;
}

// Minimal WAVE: the RIFF size counts 36 header bytes plus the data actually appended, and the data
// chunk's declared length is given apart from its real byte count, so a test can declare more data
// than is present.
QByteArray wav(quint16 format, quint32 dataLength, int dataBytes) {
    QByteArray b = "RIFF" + le32(36 + dataBytes) + "WAVE" + "fmt " + le32(16);
    // The two-byte format code goes low byte first, like every other number here.
    b += static_cast<char>(format & 0xff);
    b += static_cast<char>(format >> 8);
    // The other fmt fields, 14 fixed bytes that with the format code fill the 16 bytes the fmt
    // chunk declares.
    b += QByteArray::fromHex("0100"
                             "44ac0000"
                             "88580100"
                             "0200"
                             "1000");
    b += "data" + le32(dataLength) + QByteArray(dataBytes, '\0');
    return b;
}

// The help file read the way the help window reads it: topic lines and detail lines,
// prefixes compared without letter case, the character after the colon dropped.
struct Help {
    // Filled in file order; a subtopic is stored with three leading blanks, which is how the tests
    // tell it from a main topic.
    std::vector<QString> topics, details;
    // Lines matching none of the three prefixes; the built file must have none.
    int otherLines = 0;
};
// Compares the first 11, 9 or 7 characters with the prefix ignoring case and keeps the text from
// one past the colon: "Subtopic: Saving" gives "   Saving"; in details each '|' becomes a carriage
// return.
Help parseHelp(const QString& text) {
    Help h;
    for (const QString& line : text.split('\n')) {
        if (line.left(11).compare("MAIN TOPIC:", Qt::CaseInsensitive) == 0)
            h.topics.push_back(line.mid(12));
        else if (line.left(9).compare("SUBTOPIC:", Qt::CaseInsensitive) == 0)
            h.topics.push_back("   " + line.mid(10));
        else if (line.left(7).compare("DETAIL:", Qt::CaseInsensitive) == 0)
            h.details.push_back(line.mid(8).replace('|', '\r'));
        else
            ++h.otherLines;
    }
    return h;
}

} // namespace sound_help_test

using namespace sound_help_test;

TEST(Chime, TheBuiltFileIsAShortPcmWave) {
    const QByteArray bytes = readBuilt(kSoundFile);
    // 44 bytes is the plainest RIFF, fmt and data header, so more than that means some sample data
    // follows.
    ASSERT_GT(bytes.size(), 44);
    EXPECT_EQ(bytes.left(4), "RIFF");
    EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
    const auto f = parseWav(bytes);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->channels, 1);
    EXPECT_EQ(f->bitsPerSample, 16);
    EXPECT_GE(f->sampleRate, 8000);
    // The data chunk must end exactly at the file's end, with nothing after it.
    EXPECT_EQ(f->dataOffset + f->dataSize, bytes.size());
    // The RIFF size field counts every byte after the first eight.
    EXPECT_EQ(bytes.mid(4, 4), le32(static_cast<quint32>(bytes.size() - 8)));
    // Data bytes over bytes per second, 2 bytes per 16-bit sample: 44100 bytes at 22050 Hz mono is
    // one second.
    const double seconds = double(f->dataSize) / (f->sampleRate * f->channels * 2);
    EXPECT_GT(seconds, 0.1);
    EXPECT_LT(seconds, 1.5);
}

// The first wave is the good baseline; each rejected one differs from it in one way.
TEST(Chime, ParseRejectsWhatIsNotAReadablePcmWave) {
    EXPECT_TRUE(parseWav(wav(1, 8, 8)));
    EXPECT_FALSE(parseWav(QByteArray()));
    EXPECT_FALSE(parseWav(wav(3, 8, 8)));                       // floating point samples
    EXPECT_FALSE(parseWav(wav(1, 800, 8)));                     // data runs past the end
    EXPECT_FALSE(parseWav(wav(1, 8, 8).replace(0, 4, "RIFX"))); // not RIFF
    // wav(1, 8, 8) is 52 bytes, 44 of header and 8 of data; the first 30 end inside the fmt chunk,
    // which runs from byte 20 to 36.
    EXPECT_FALSE(parseWav(wav(1, 8, 8).left(30)));              // cut in the header
}

// A cache that found no file once keeps answering nil after the file appears; a fresh cache finds
// it and hands back one sound on every call.
TEST(Chime, OneAttemptPerRunAndPlayingGoesThroughThePlayer) {
    QTemporaryDir dir;
    SoundCache missing(test::folderAt(dir.path()));
    EXPECT_EQ(missing.ding(), nullptr);
    ASSERT_TRUE(test::copyResource(kSoundFile, dir.path()));
    EXPECT_EQ(missing.ding(), nullptr); // not looked for again

    SoundCache present(test::folderAt(dir.path()));
    const SoundPtr sound = present.ding();
    ASSERT_TRUE(sound);
    EXPECT_EQ(present.ding(), sound);

    int played = 0;
    sound->play(); // no player: silent
    // Counts a call only when given this very sound; the plays before installing it and after
    // clearing it with an empty function do not reach it, so played ends at 1.
    setSoundPlayer([&](const Sound& s) { played += &s == sound.get(); });
    sound->play();
    setSoundPlayer({});
    sound->play();
    EXPECT_EQ(played, 1);

    // As after a failed first try, the released cache does not read the file again.
    present.release();
    EXPECT_EQ(present.ding(), nullptr);
}

// Reads the built help text as the help window does and checks its shape: only topic and detail
// lines, unique non-empty names, a long detail for each, several subtopics.
TEST(HelpText, TheBuiltFileReadsAsTopicsEachWithItsDetail) {
    const QString text = QString::fromUtf8(readBuilt(kHelpFile));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains('\r'));
    // A trailing newline would make split('\n') yield an empty last line, counted in otherLines.
    EXPECT_FALSE(text.endsWith('\n'));
    const Help h = parseHelp(text);
    EXPECT_EQ(h.otherLines, 0);
    ASSERT_EQ(h.topics.size(), h.details.size());
    EXPECT_GE(h.topics.size(), 15u);
    EXPECT_FALSE(h.topics.front().startsWith("   ")); // opens with a main topic
    std::set<QString> names;
    int subtopics = 0;
    for (std::size_t i = 0; i < h.topics.size(); ++i) {
        EXPECT_TRUE(names.insert(h.topics[i].trimmed()).second) << h.topics[i].toStdString();
        EXPECT_FALSE(h.topics[i].trimmed().isEmpty());
        EXPECT_GT(h.details[i].size(), 40) << h.topics[i].toStdString();
        subtopics += h.topics[i].startsWith("   ");
    }
    EXPECT_GT(subtopics, 5);
    // Topic lines come right before their details, as the help window writes them.
    const QStringList lines = text.split('\n');
    // Topics sit on even lines and each detail on the next; indexing lines[i + 1] relies on topic
    // and detail lines pairing up, as checked above.
    for (int i = 0; i < lines.size(); i += 2)
        EXPECT_TRUE(lines[i + 1].startsWith("DETAIL: "));
    // Each feature word must appear within some main topic or subtopic name.
    for (const char* feature : {"Formations", "Printing", "Saving", "Arrows", "Players"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString& n) {
            return n.contains(feature);
        })) << feature;
}

// The same single attempt as the chime; in addition, text once read survives removal of its file,
// and an empty file reads as an empty string, like a missing one.
TEST(HelpText, ReadOncePerRunAndEmptyWhenMissing) {
    QTemporaryDir dir;
    HelpTextCache missing(test::folderAt(dir.path()));
    EXPECT_EQ(missing.text(), QString());
    ASSERT_TRUE(test::copyResource(kHelpFile, dir.path()));
    EXPECT_EQ(missing.text(), QString()); // not looked for again

    HelpTextCache present(test::folderAt(dir.path()));
    const QString text = present.text();
    EXPECT_TRUE(text.startsWith("MAIN TOPIC: "));
    QFile::remove(dir.filePath(kHelpFile));
    EXPECT_EQ(present.text(), text);

    QFile empty(dir.filePath(kHelpFile));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(HelpTextCache(test::folderAt(dir.path())).text(), QString());
}
