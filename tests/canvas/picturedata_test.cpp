/*
 * Turns a picture into bytes and back, and checks that no file stays in the temporary folder
 * whether the input is a null picture, a real picture or bytes that are no picture. The fixture
 * points TMPDIR at a fresh folder for each test, then restores the old value and clears the name
 * source hook. With that hook a test chooses the names drawn for the file, so a name that is
 * already taken can be forced.
 */
#include "canvas/PictureData.h"
#include "platform/Graphics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dy;

namespace picturedata_test {

// Points the temporary folder at a fresh folder for one test.
class PictureDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        saved_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp_.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("TMPDIR", saved_);
        detail::setPictureNameSource(nullptr);
    }
    // Only files are listed, so a folder in the temporary path would not count as a leftover.
    QStringList leftovers() const { return QDir(tmp_.path()).entryList(QDir::Files); }

    QTemporaryDir tmp_;
    QByteArray saved_;
};

} // namespace picturedata_test

using namespace picturedata_test;

TEST_F(PictureDataTest, NullPictureGivesNoBytesAndNoFile) {
    EXPECT_TRUE(getPictureData(nullptr).isEmpty());
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(PictureDataTest, RoundTripKeepsSizeAndPixelsAndLeavesNoFile) {
    auto pic = Picture::create(37, 21);
    pic->setPixel(3, 4, Color(0x123456));
    const QByteArray bytes = getPictureData(pic);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(leftovers().isEmpty());

    auto back = setPictureData(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 37);
    EXPECT_EQ(back->height(), 21);
    EXPECT_EQ(back->pixel(3, 4), Color(0x123456));
    EXPECT_EQ(back->pixel(0, 0), Color(0xFFFFFF));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(PictureDataTest, BytesThatAreNoPictureGiveNullAndLeaveNoFile) {
    EXPECT_EQ(setPictureData(QByteArray("not a picture")), nullptr);
    EXPECT_EQ(setPictureData(QByteArray()), nullptr);
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(PictureDataTest, ATakenNameIsSkippedAndTheExistingFileIsUntouched) {
    QFile taken(QDir(tmp_.path()).filePath("pictureA"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("keep me");
    taken.close();
    // pictureA already exists, so both draws of A are refused and the third draw, B, is used; that
    // is why three names are drawn. The B file is then gone, leaving only pictureA.
    QStringList names{"A", "A", "B"};
    int drawn = 0;
    detail::setPictureNameSource([&] { return names.at(drawn++); });

    ASSERT_FALSE(getPictureData(Picture::create(5, 5)).isEmpty());
    EXPECT_EQ(drawn, 3);
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("keep me"));
    EXPECT_EQ(leftovers(), QStringList{"pictureA"});
}

// Only checks that the name is non-empty and made of characters a printed number can hold: digits,
// '.', 'e' and '-'.
TEST(PictureDataName, FourNumbersBelowNine) {
    const QString s = generateRandomString();
    EXPECT_FALSE(s.isEmpty());
    for (QChar c : s)
        EXPECT_TRUE(c.isDigit() || c == '.' || c == 'e' || c == '-') << s.toStdString();
}
