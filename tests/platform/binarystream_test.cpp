/*
 * Exercises BinaryStream over a memory block and over a read-only file. It writes big-endian
 * values and reads them back, and checks that a read past the end throws EndOfStream without
 * moving the position. A file stream is read side by side with a memory stream over the same
 * bytes, and a file's length is fixed when the stream is made. Writes to a memory block overwrite
 * in place, while a stream made over given bytes refuses writes.
 */
#include "platform/BinaryStream.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace dy;

TEST(BinaryStream, WritesBigEndianAndReadsBack) {
    BinaryStream out;
    out.writeInt32(0x01020304);
    out.writeDouble(1.0);
    out.writeBoolean(true);
    out.writeBytes("ab");
    const QByteArray bytes = out.data();
    // The double 1.0 is 3ff0000000000000, true is one byte 01, and "ab" goes out with no length
    // before it, so readUtf8 must be given the count 2.
    EXPECT_EQ(bytes.toHex(), QByteArray("01020304") + "3ff0000000000000" + "01" + "6162");
    BinaryStream in(bytes);
    EXPECT_EQ(in.readInt32(), 0x01020304);
    EXPECT_EQ(in.readDouble(), 1.0);
    EXPECT_TRUE(in.readBoolean());
    EXPECT_EQ(in.readUtf8(2), "ab");
    EXPECT_TRUE(in.atEnd());
}

TEST(BinaryStream, ReadingPastTheEndThrowsAndLeavesNothingHalfRead) {
    // Two bytes 00 01: readInt32 needs four and throws, yet the position stays 0, so the later
    // readInt16 still reads 0x0001, that is 1.
    BinaryStream in(QByteArray("\x00\x01", 2));
    EXPECT_THROW(in.readInt32(), EndOfStream);
    EXPECT_EQ(in.position(), 0);
    EXPECT_THROW(in.readBytes(-1), EndOfStream);
    EXPECT_THROW(in.readBytes(3), EndOfStream);
    EXPECT_EQ(in.readInt16(), 1);
}

namespace binarystream_test {

// 200,000 bytes of Longs 0, 1, 2, ... (more than three of the chunks a file is read in).
QByteArray countingBytes() {
    BinaryStream out;
    // Each Long is 4 bytes, so 50000 of them make 200,000 bytes, and the Long at offset 4*i holds
    // i, which the seeks below rely on.
    for (std::int32_t i = 0; i < 50000; ++i)
        out.writeInt32(i);
    return out.data();
}

} // namespace binarystream_test

using namespace binarystream_test;

TEST(BinaryStream, AReadOnlyFileReadsLikeItsBytesInMemory) {
    QTemporaryDir dir;
    const QString path = dir.filePath("counting");
    const QByteArray bytes = countingBytes();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    BinaryStream file(&f);
    BinaryStream memory(bytes);
    // Reads of every size, across the chunk borders; one longer than a chunk.
    const qint64 sizes[] = {1, 2, 4, 8, 3, 65536 + 5, 7, 4096, 1};
    while (memory.remaining() > 0) {
        for (qint64 n : sizes) {
            // Clamping to what is left keeps the last reads from throwing, so both streams reach
            // the end together.
            n = std::min(n, memory.remaining());
            ASSERT_EQ(file.readBytes(n), memory.readBytes(n)) << "at " << memory.position();
            ASSERT_EQ(file.position(), memory.position());
            ASSERT_EQ(file.remaining(), memory.remaining());
        }
    }
    EXPECT_TRUE(file.atEnd());
    EXPECT_THROW(file.readUInt8(), EndOfStream);
    // Back into an earlier chunk, and into the one held.
    ASSERT_TRUE(file.seek(4 * 7));
    EXPECT_EQ(file.readInt32(), 7);
    // 200,000 - 4 = 199,996, where the last Long, 49999, starts.
    ASSERT_TRUE(file.seek(bytes.size() - 4));
    EXPECT_EQ(file.readInt32(), 49999);
    EXPECT_FALSE(file.seek(bytes.size() + 1));
}

TEST(BinaryStream, AFileIsReadToTheLengthItHadWhenTheStreamWasMade) {
    QTemporaryDir dir;
    const QString path = dir.filePath("changing");
    const QByteArray bytes = countingBytes();
    for (const bool grows : {true, false}) {
        SCOPED_TRACE(grows ? "grows" : "shrinks");
        QFile w(path);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(w.write(bytes), bytes.size());
        // Flushed before the stream is made, so the stream takes the full 200,000 bytes as its
        // length.
        w.flush();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        BinaryStream in(&f);
        EXPECT_EQ(in.readInt32(), 0);
        if (grows) {
            w.write(QByteArray(1000, '\x01'));
            w.flush();
            ASSERT_TRUE(in.seek(bytes.size() - 4));
            EXPECT_EQ(in.readInt32(), 49999);
            EXPECT_TRUE(in.atEnd()); // what was added is not read
            EXPECT_THROW(in.readUInt8(), EndOfStream);
        } else {
            // Cut in the middle: the stream gives the bytes that are left, then EndOfStream,
            // never garbage.
            ASSERT_TRUE(w.resize(bytes.size() / 2));
            // Halving leaves 100,000 bytes, or 25000 Longs; 0 was read above, the loop matches 1
            // to 24999, so next stops at 25000 when the read at the cut throws.
            std::int32_t next = 1;
            bool ended = false;
            try {
                while (in.readInt32() == next)
                    ++next;
            } catch (const EndOfStream&) {
                ended = true;
            }
            EXPECT_TRUE(ended);
            EXPECT_EQ(next, 25000);
        }
    }
}

TEST(BinaryStream, AMemoryBlockIsWrittenInPlaceAndABlockToReadIsNotWritten) {
    BinaryStream out;
    out.writeInt32(1);
    out.writeInt32(2);
    // Offset 2 puts 0304 over the low half of the first Long, and the Int32 then fills bytes 4 to
    // 7, giving 00000304 05060708 with a length of 8.
    ASSERT_TRUE(out.seek(2));
    out.writeInt16(0x0304);
    out.writeInt32(0x05060708); // past the old end
    EXPECT_TRUE(out.ok());
    EXPECT_EQ(out.data().toHex(), QByteArray("0000030405060708"));
    EXPECT_EQ(out.length(), 8);

    BinaryStream in(QByteArray("abc"));
    // A stream made over given bytes is only for reading: the write clears ok() and leaves "abc"
    // unread at position 0.
    in.writeInt32(1);
    EXPECT_FALSE(in.ok());
    EXPECT_EQ(in.readUtf8(3), "abc");
}
