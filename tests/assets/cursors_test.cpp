// The cursor store and the cursor accessors.
#include "AssetTestSupport.h"

#include "assets/AssetFiles.h"
#include "assets/Cursors.h"
#include "assets/HelpText.h"
#include "assets/Sound.h"

#include <QTextStream>
#include <set>

using namespace dy;

namespace cursors_test {

// Pairs each catalogue id with its accessor function, so one loop can test every cursor and still
// name the failing one through cursorItem(id).name.
struct CursorAccessor {
    CursorId id;
    CursorPtr (*get)();
};
// Expands CursorList.h with DY_CURSOR producing one {id, &accessor} entry per listed cursor; the
// macro is undefined right after so it does not reach later code.
const CursorAccessor kCursorAccessors[] = {
#define DY_CURSOR(name, id) {CursorId::name, &name},
#include "assets/CursorList.h"
#undef DY_CURSOR
};

// Each test gets an empty temporary folder and a CursorStore rooted there; the helpers write the
// table and picture into its kCursorFolder subfolder.
class CursorStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, and members are built in declaration order, so the folder path exists
    // when the store is made.
    CursorStore store{test::folderAt(dir.path())};
    QString cursorDir() const { return QDir(dir.path()).filePath(kCursorFolder); }
    // Creates the cursor folder if needed and writes text as the whole table; Truncate makes each
    // call replace the previous table rather than add to it.
    void writeTable(const QString& text) {
        QDir().mkpath(cursorDir());
        QFile f(QDir(cursorDir()).filePath(kCursorTable));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    // Copies a built cursor picture into the cursor folder and renames it c.png, so every table
    // row can name one file whatever picture backs it; false if either step fails.
    bool putImage(const char* file) {
        return test::copyResource(QString(kCursorFolder) + "/" + file, dir.path()) &&
               QFile::rename(QDir(cursorDir()).filePath(file), QDir(cursorDir()).filePath("c.png"));
    }
};

} // namespace cursors_test

using namespace cursors_test;

TEST(CursorCatalogue, IdsAreFixed) {
    // Indices 0 and 1 hold 168 and 169, and from index 2 on the id is 171 + i: index 5 gives 176
    // (Cursor2), index 12 gives 183 (Cursor9) and the last, index 24, gives 195.
    ASSERT_EQ(kCursorCount, 25u);
    EXPECT_EQ(cursorItem(CursorId::crosshairs).resourceId, 168);
    EXPECT_EQ(cursorItem(CursorId::whitecrosshairs).resourceId, 169);
    for (std::size_t i = 2; i < kCursorCount; ++i)
        EXPECT_EQ(kCursorCatalogue[i].resourceId, static_cast<int>(171 + i));
    EXPECT_EQ(cursorItem(CursorId::Cursor2).resourceId, 176);
    EXPECT_EQ(cursorItem(CursorId::Cursor9).resourceId, 183);
    EXPECT_EQ(cursorItem(CursorId::closepolygonwhite).resourceId, 195);
}

TEST(CursorAccessors, EveryCursorLoadsWithItsHotSpotAndStaysCached) {
    // The accessors read the built resources folder, so an empty path would fail every cursor for
    // an unrelated reason.
    ASSERT_FALSE(test::builtResources().isEmpty());
    for (const CursorAccessor& a : kCursorAccessors) {
        const CursorPtr c = a.get();
        ASSERT_TRUE(c) << cursorItem(a.id).name;
        EXPECT_EQ(c->id(), cursorItem(a.id).resourceId);
        EXPECT_EQ(c->image().size(), QSize(32, 32));
        EXPECT_TRUE(c->image().rect().contains(c->hotSpot()));
        // A second call returns the very same pointer, showing the cursor is kept rather than read
        // again.
        EXPECT_EQ(a.get(), c);
        EXPECT_EQ(c->cursor().hotSpot(), c->hotSpot());
    }
    // The pointing hand points with its hot spot; the cross-hairs aim at their centre.
    EXPECT_EQ(crosshairs()->hotSpot(), QPoint(15, 15));
    // A y below 8 puts the hot spot in the top quarter of the 32-pixel-high picture.
    EXPECT_LT(handpointer()->hotSpot().y(), 8);
}

// Compares every pair of the eight clock pictures, 28 comparisons, so any two identical frames
// fail.
TEST(CursorAccessors, TheEightClockCursorsDiffer) {
    std::vector<QImage> clocks;
    for (CursorPtr (*get)() :
         {&Cursor2, &Cursor3, &Cursor4, &Cursor5, &Cursor6, &Cursor7, &Cursor8, &Cursor9})
        clocks.push_back(get()->image());
    for (std::size_t i = 0; i < clocks.size(); ++i)
        for (std::size_t j = i + 1; j < clocks.size(); ++j)
            EXPECT_NE(clocks[i], clocks[j]);
}

// First no folder, then a table whose only row is for 169, which does not serve 168; nil results
// are not cached, so each call looks again until a row for 168 appears.
TEST_F(CursorStoreTest, AMissingCursorIsNilAndAskedForAgain) {
    CursorCache cache(store);
    EXPECT_EQ(cache.cursor(CursorId::crosshairs), nullptr); // no folder, no table
    writeTable("# id file x y\n169 c.png 15 15\n");
    ASSERT_TRUE(putImage("whitecrosshairs.png"));
    EXPECT_EQ(cache.cursor(CursorId::crosshairs), nullptr); // no row for 168
    EXPECT_FALSE(cache.isCached(CursorId::crosshairs));
    writeTable("168 c.png 15 15\n");
    const CursorPtr c = cache.cursor(CursorId::crosshairs);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->hotSpot(), QPoint(15, 15));
    QFile::remove(QDir(cursorDir()).filePath("c.png"));
    // c.png is gone, yet the cached pointer is returned: the file was read only on the first
    // successful lookup.
    EXPECT_EQ(cache.cursor(CursorId::crosshairs), c); // read once
    cache.release();
    EXPECT_FALSE(cache.isCached(CursorId::crosshairs));
    // After release the lookup reads the folder again and, with c.png deleted, finds nothing.
    EXPECT_EQ(cache.cursor(CursorId::crosshairs), nullptr);
}

// Each bad row is written alone as the whole table and must give nil for 173; the last, good row
// shows hand.png itself loads.
TEST_F(CursorStoreTest, RowsThatCannotBeReadGiveNil) {
    ASSERT_TRUE(putImage("hand.png"));
    const char* rows[] = {
        "173 c.png 40 3\n",      // hot spot outside the picture
        "173 c.png x 3\n",       // not a number
        "173 ../c.png 1 1\n",    // only files of the cursor folder
        "173 missing.png 1 1\n", // no such picture
        "173 c.png 1\n",         // a field short
    };
    for (const char* row : rows) {
        writeTable(row);
        EXPECT_EQ(store.getCursor(173), nullptr) << row;
    }
    writeTable("173 c.png 16 16\n");
    EXPECT_TRUE(store.getCursor(173));
}

// Loads every cursor, the chime and the help text, then checks releaseAssetCaches leaves no cursor
// cached and both other assets empty.
TEST(AssetShutdown, ReleasesTheSoundTheHelpTextAndEveryCursor) {
    for (const CursorAccessor& a : kCursorAccessors)
        a.get();
    x_ding(); // loaded once per run (unless an earlier test released them already)
    x_helpfile();
    releaseAssetCaches();
    for (const CursorAccessor& a : kCursorAccessors)
        EXPECT_FALSE(programCursors().isCached(a.id));
    // After release neither cache loads its file again, so the calls give nil and an empty string.
    EXPECT_EQ(x_ding(), nullptr);
    EXPECT_EQ(x_helpfile(), QString());
}
