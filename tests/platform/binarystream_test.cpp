#include "platform/BinaryStream.h"

#include <gtest/gtest.h>

using namespace dy;

TEST(BinaryStream, WritesBigEndianAndReadsBack) {
    BinaryStream out;
    out.writeInt32(0x01020304);
    out.writeDouble(1.0);
    out.writeBoolean(true);
    out.writeBytes("ab");
    const QByteArray bytes = out.data();
    EXPECT_EQ(bytes.toHex(), QByteArray("01020304") + "3ff0000000000000" + "01" + "6162");
    BinaryStream in(bytes);
    EXPECT_EQ(in.readInt32(), 0x01020304);
    EXPECT_EQ(in.readDouble(), 1.0);
    EXPECT_TRUE(in.readBoolean());
    EXPECT_EQ(in.readUtf8(2), "ab");
    EXPECT_TRUE(in.atEnd());
}

TEST(BinaryStream, ReadingPastTheEndThrowsAndLeavesNothingHalfRead) {
    BinaryStream in(QByteArray("\x00\x01", 2));
    EXPECT_THROW(in.readInt32(), EndOfStream);
    EXPECT_EQ(in.position(), 0);
    EXPECT_THROW(in.readBytes(-1), EndOfStream);
    EXPECT_THROW(in.readBytes(3), EndOfStream);
    EXPECT_EQ(in.readInt16(), 1);
}
