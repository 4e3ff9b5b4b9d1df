// The program's picture accessors over the build's Resources folder.
#include "AssetTestSupport.h"

#include "assets/PictureCatalogue.h"
#include "assets/Pictures.h"

#include <set>

using namespace dy;

namespace accessors_test {

// Pairs each catalogue id with the accessor function that loads its picture.
struct PictureAccessor {
    PictureId id;
    PicturePtr (*get)();
};

// Built from the PictureList.h list: each entry becomes one element in list order, and masked
// entries expand like plain ones. The mask test indexes this array by the numeric PictureId, so it
// relies on enum order matching list order.
const PictureAccessor kPictureAccessors[] = {
#define DY_PICTURE(name, ...) {PictureId::name, &x_##name},
#define DY_MASKED(name, ...) DY_PICTURE(name)
#include "assets/PictureList.h"
#undef DY_PICTURE
#undef DY_MASKED
};

} // namespace accessors_test

using namespace accessors_test;

TEST(PictureAccessors, EveryAccessorGivesItsPictureAndTheSameObjectAgain) {
    ASSERT_FALSE(test::builtResources().isEmpty());
    std::set<const Picture*> seen;
    for (const PictureAccessor& a : kPictureAccessors) {
        const PictureItem& item = pictureItem(a.id);
        const PicturePtr pic = a.get();
        ASSERT_TRUE(pic) << item.name;
        EXPECT_EQ(QSize(pic->width(), pic->height()), QSize(item.width, item.height)) << item.name;
        // A second call gives the same pointer. The set then checks that no two accessors share
        // one object.
        EXPECT_EQ(a.get(), pic) << item.name;
        EXPECT_TRUE(seen.insert(pic.get()).second) << item.name << " shares its picture";
    }
}

TEST(PictureAccessors, MaskedAccessorsCarryTheirMaskItemInTheirOwnMask) {
    for (const PictureAccessor& a : kPictureAccessors) {
        const PictureItem& item = pictureItem(a.id);
        if (!item.mask) continue;
        const PicturePtr pic = a.get();
        const PicturePtr maskItem = kPictureAccessors[static_cast<std::size_t>(*item.mask)].get();
        ASSERT_TRUE(pic && maskItem) << item.name;
        ASSERT_TRUE(pic->hasMask()) << item.name;
        // The mask is a separate object, so its pixels are compared one by one with the mask item
        // over the mask's size, stopping at the first difference.
        EXPECT_NE(pic->maskPtr(), maskItem) << item.name << ": the mask is a drawing, not the item";
        const Picture& m = pic->mask();
        bool same = true;
        for (int y = 0; y < m.height() && same; ++y)
            for (int x = 0; x < m.width() && same; ++x)
                same = m.pixel(x, y) == maskItem->pixel(x, y);
        EXPECT_TRUE(same) << item.name;
    }
}

TEST(PictureAccessors, OpaquePicturesHaveNoMask) {
    for (PicturePtr (*get)() : {&x_splash2, &x_fullfield, &x_halffield, &x_Whitebg, &x_neutralghost,
                                &x_goalie1aprint72, &x_Bibmap, &x_sliderpic, &x_rectsm20})
        EXPECT_FALSE(get()->hasMask());
}

// samePicture compares identity, and it is false whenever either side is null, even when both are.
TEST(PictureAccessors, StatesCompareByIdentityOnlyWhenBothExist) {
    EXPECT_TRUE(samePicture(x_BoldButtonToggled(), x_BoldButtonToggled()));
    EXPECT_FALSE(samePicture(x_BoldButton(), x_BoldButtonToggled()));
    EXPECT_FALSE(samePicture(nullptr, nullptr));
    EXPECT_FALSE(samePicture(nullptr, x_BoldButtonToggled()));
}
