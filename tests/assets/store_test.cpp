// The picture caches: lazy loading, retries, masks drawn once, shared mask items.
#include "AssetTestSupport.h"

#include "assets/PictureStore.h"

using namespace dy;

namespace store_test {

// Each test gets an empty temporary folder and a store whose folder function returns it; put
// copies one built picture in and is false if the copy fails.
class PictureStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    PictureStore store{test::folderAt(dir.path())};
    bool put(const char* file) { return test::copyResource(file, dir.path()); }
};

} // namespace store_test

using namespace store_test;

// This store's folder function reads a captured string that starts empty; the failed lookup is not
// remembered, so once the string names a folder holding the file the same store loads it.
TEST_F(PictureStoreTest, NoFolderGivesNilAndTriesAgain) {
    QString folder;
    PictureStore s([&folder] { return folder; });
    EXPECT_EQ(s.picture(PictureId::fullfield), nullptr);
    EXPECT_FALSE(s.isLoaded(PictureId::fullfield));
    folder = dir.path();
    ASSERT_TRUE(put("fullfield.png"));
    EXPECT_NE(s.picture(PictureId::fullfield), nullptr);
}

// Two misses in a row both give nil without caching the failure; once the file arrives it is read
// a single time, and removing it afterwards changes nothing.
TEST_F(PictureStoreTest, MissingFileGivesNilUntilItArrivesThenTheFileIsNotReadAgain) {
    EXPECT_EQ(store.picture(PictureId::BoldButton), nullptr);
    EXPECT_EQ(store.picture(PictureId::BoldButton), nullptr);
    ASSERT_TRUE(put("BoldButton.png"));
    const PicturePtr first = store.picture(PictureId::BoldButton);
    ASSERT_TRUE(first);
    ASSERT_TRUE(QFile::remove(dir.filePath("BoldButton.png")));
    EXPECT_EQ(store.picture(PictureId::BoldButton), first);
}

// A file that exists but is no picture fails like a missing one and leaves the entry unloaded.
TEST_F(PictureStoreTest, UnreadableFileGivesNil) {
    QFile junk(dir.filePath("dimple.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    EXPECT_EQ(store.picture(PictureId::dimple), nullptr);
    EXPECT_FALSE(store.isLoaded(PictureId::dimple));
}

// The ids drop the blanks that these file names keep, so each id must be matched to its file name
// as written.
TEST_F(PictureStoreTest, FileNamesWithBlanksLoad) {
    for (const char* f : {"half field.png", "Penalty Box.png", "Penalty Box vert.png"})
        ASSERT_TRUE(put(f));
    EXPECT_TRUE(store.picture(PictureId::halffield));
    EXPECT_TRUE(store.picture(PictureId::PenaltyBox));
    EXPECT_TRUE(store.picture(PictureId::PenaltyBoxvert));
}

// Asking for the mask item loads that item and not the picture it masks; the picture, asked for
// later, still arrives masked.
TEST_F(PictureStoreTest, AMaskItemAloneLoadsOnlyItself) {
    ASSERT_TRUE(put("modalicon.png") && put("modaliconmask.png"));
    EXPECT_TRUE(store.picture(PictureId::modaliconmask));
    EXPECT_FALSE(store.isLoaded(PictureId::modalicon));
    EXPECT_TRUE(store.picture(PictureId::modalicon)->hasMask());
}

// Loading GAMEBALL also loads its mask item and builds the mask; an edit to that mask is seen on
// the next lookup, so it is not rebuilt.
TEST_F(PictureStoreTest, MaskIsDrawnOnceAndAChangeToItStays) {
    ASSERT_TRUE(put("GAMEBALL.png") && put("gameballmask.png"));
    const PicturePtr ball = store.picture(PictureId::GAMEBALL);
    ASSERT_TRUE(ball && ball->hasMask());
    EXPECT_TRUE(store.isLoaded(PictureId::gameballmask));
    ball->mask().setPixel(0, 0, Color(0x123456));
    EXPECT_EQ(store.picture(PictureId::GAMEBALL)->mask().pixel(0, 0), Color(0x123456));
}

// Without a mask file the picture comes back unmasked and flagged pending; the next lookup after
// the file arrives masks the same object and clears the flag.
TEST_F(PictureStoreTest, AMissingMaskIsRetriedNotLeftOffForTheRun) {
    ASSERT_TRUE(put("attacker.png"));
    const PicturePtr pic = store.picture(PictureId::attacker);
    ASSERT_TRUE(pic);
    EXPECT_FALSE(pic->hasMask());
    EXPECT_TRUE(store.isMaskPending(PictureId::attacker));
    ASSERT_TRUE(put("attackermask.png"));
    EXPECT_EQ(store.picture(PictureId::attacker), pic); // the same object, now masked
    EXPECT_TRUE(pic->hasMask());
    EXPECT_FALSE(store.isMaskPending(PictureId::attacker));
    // Transparent around the figure, opaque on it.
    EXPECT_EQ(pic->mask().pixel(0, 0), Color(0xFFFFFF));
    EXPECT_EQ(pic->mask().pixel(5, 8), Color(0x000000));
}

// Two pictures naming one mask item each get a separate mask object with equal pixels, so an edit
// to one mask cannot reach the other.
TEST_F(PictureStoreTest, PicturesSharingAMaskItemEachGetTheirOwnCopy) {
    ASSERT_TRUE(put("ShiftKeyPic.png") && put("ShiftKeyPicDark.png") && put("ShiftKeyMask.png"));
    const PicturePtr light = store.picture(PictureId::ShiftKeyPic);
    const PicturePtr dark = store.picture(PictureId::ShiftKeyPicDark);
    ASSERT_TRUE(light && dark);
    EXPECT_NE(light->maskPtr(), dark->maskPtr());
    EXPECT_EQ(light->mask().image(), dark->mask().image());
    // The two hints show the same outline in different colours.
    EXPECT_NE(light->image(), dark->image());
}
