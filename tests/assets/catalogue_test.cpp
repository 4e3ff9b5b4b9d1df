// The picture catalogue and the files the artwork generator wrote for it.
#include "AssetTestSupport.h"

#include "assets/PictureCatalogue.h"

#include <QImage>
#include <map>
#include <set>
#include <string>

using namespace dy;

namespace catalogue_test {

// The substring "host" catches names containing "Ghost" or "ghost", and one print mask is added by
// its full name.
bool isGhostMask(const std::string& name) {
    return name.find("host") != std::string::npos || name == "StarplayerLargePrintMask";
}

// Collects the names of items used as masks. The set counts a shared mask once, which is why 45
// masked items use only 29 masks.
std::set<std::string> maskItems() {
    std::set<std::string> masks;
    for (const PictureItem& item : kPictureCatalogue)
        if (item.mask) masks.insert(pictureItem(*item.mask).name);
    return masks;
}

// Loads the item's file from the built Resources folder. The QImage is null if the file is missing
// or unreadable.
QImage fileOf(const PictureItem& item) {
    return QImage(QDir(test::builtResources()).filePath(QString::fromUtf8(item.file)));
}

} // namespace catalogue_test

using namespace catalogue_test;

TEST(PictureCatalogue, HoldsTheAccessorsOfEveryGroup) {
    EXPECT_EQ(kPictureCount, 184u);
    std::map<PictureGroup, int> groups;
    int masked = 0;
    std::set<std::string> names, files;
    for (const PictureItem& item : kPictureCatalogue) {
        ++groups[item.group];
        // has_value() adds 0 or 1.
        masked += item.mask.has_value();
        EXPECT_TRUE(names.insert(item.name).second) << item.name;
        EXPECT_TRUE(files.insert(item.file).second) << item.file;
    }
    EXPECT_EQ(masked, 45);
    EXPECT_EQ(maskItems().size(), 29u);
    // The five group counts are 23, 44, 32, 48 and 37, which sum to 184, equal to kPictureCount.
    // So no item belongs to any other group.
    EXPECT_EQ(groups[PictureGroup::Window] + groups[PictureGroup::Pitch], 23);
    EXPECT_EQ(groups[PictureGroup::ScreenFigure], 44);
    EXPECT_EQ(groups[PictureGroup::PrintFigure], 32);
    EXPECT_EQ(groups[PictureGroup::Palette], 48);
    EXPECT_EQ(groups[PictureGroup::Panel], 37);
}

TEST(PictureCatalogue, FileIsTheItemNameExceptThreePitches) {
    const std::map<std::string, std::string> withBlanks = {
        {"halffield", "half field.png"},
        {"PenaltyBox", "Penalty Box.png"},
        {"PenaltyBoxvert", "Penalty Box vert.png"}};
    for (const PictureItem& item : kPictureCatalogue) {
        const auto odd = withBlanks.find(item.name);
        // Every file is the item name plus ".png", except the three names mapped above to files
        // with spaces.
        EXPECT_EQ(item.file,
                  odd != withBlanks.end() ? odd->second : std::string(item.name) + ".png");
    }
    EXPECT_EQ(findPicture("LinechoiceButton"), PictureId::LinechoiceButton);
    // The lookup is exact and case-sensitive, and it gives nullopt when nothing matches.
    EXPECT_EQ(findPicture("LineChoiceButton"), std::nullopt); // letter case counts
}

TEST(PictureCatalogue, MasksServeTheirPicturesAsTheCatalogueSays) {
    const std::map<std::string, std::vector<std::string>> shared = {
        {"Starplayer1Mask", {"Starplayer1", "Neutralplayer"}},
        {"goalie1aMask", {"goalie1a", "goalie1b"}},
        {"goalie1aGhostMask", {"goalie1aghost", "goalie1bghost"}},
        {"flagmask", {"Flag", "FlagWhite"}},
        {"ShiftKeyMask", {"ShiftKeyPic", "ShiftKeyPicDark"}},
        {"controlkeymask", {"controlkeypic", "controlkeypicdark"}},
        {"flagprint72Mask", {"flagprint72", "flagprint72white"}},
    };
    for (const auto& [mask, pictures] : shared)
        for (const std::string& pic : pictures)
            EXPECT_EQ(pictureItem(*findPicture(pic)).mask, findPicture(mask)) << pic;
    // One mask, footprintMask, serves ten items.
    int footprints = 0;
    for (const PictureItem& item : kPictureCatalogue)
        footprints += item.mask == PictureId::footprintMask;
    EXPECT_EQ(footprints, 10);
    // The plain figure pictures whose painters mask them.
    for (const char* plain : {"neutralghost", "goalie1aprint72", "flagprint", "conemask"})
        EXPECT_FALSE(pictureItem(*findPicture(plain)).mask) << plain;
}

TEST(PictureFiles, EveryItemWasWrittenAtItsSize) {
    ASSERT_FALSE(test::builtResources().isEmpty());
    for (const PictureItem& item : kPictureCatalogue) {
        const QImage img = fileOf(item);
        ASSERT_FALSE(img.isNull()) << item.file;
        EXPECT_EQ(img.size(), QSize(item.width, item.height)) << item.file;
        // A masked picture's file must have the same size as its mask item, since the two are laid
        // over each other.
        if (item.mask) {
            const PictureItem& mask = pictureItem(*item.mask);
            EXPECT_EQ(QSize(mask.width, mask.height), img.size())
                << item.name << " / " << mask.name;
        }
    }
}

TEST(PictureFiles, SizesThatTheUsersFix) {
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {
        {"splash2", 477, 360},
        {"marbleschessboard", 315, 300},
        {"modalicon", 128, 128},
        {"helpbanner", 100, 47},
        {"markersheader", 151, 17},
        {"targetsample", 71, 65},
        {"dimple", 4, 4},
        {"fullfield", 612, 791},
        {"Starplayer1", 10, 24},
        {"attacker", 10, 24},
        {"Neutralplayer", 10, 24},
        {"goalie1a", 23, 30},
        {"GAMEBALL", 10, 10},
        {"ballbunch", 29, 16},
        {"conemask", 10, 10},
        {"markermask", 16, 16},
        {"Flag", 10, 16},
        {"attackerPrint96", 40, 96},
        {"Starplayerprint", 40, 96},
        {"goalie1aprint72", 92, 120},
        {"ballprint72", 40, 40},
        {"AttackerButton", 32, 32},
        {"PolygonChoiceButton", 32, 96},
        {"LinechoiceButton", 32, 64},
        {"AlignUpper", 123, 24},
        {"MoveBack", 123, 24},
        {"LockedButton", 32, 32},
        {"BoldButtonToggled", 33, 28},
        {"textalignright", 73, 20},
        {"sliderpic", 109, 26},
        {"SliderThumb", 12, 26},
        {"rectbg32", 32, 32},
        {"rectsm20", 20, 20},
    };
    // These sizes are read from the written files, not from the catalogue fields checked
    // elsewhere.
    for (const Case& c : cases)
        EXPECT_EQ(fileOf(pictureItem(*findPicture(c.name))).size(), QSize(c.w, c.h)) << c.name;
}

TEST(PictureFiles, PrintPicturesAreFourTimesTheirScreenBox) {
    const std::pair<const char*, const char*> pairs[] = {
        {"attackerPrint96", "attacker"},
        {"Starplayerprint", "Starplayer1"},
        {"Starplayerlarge", "Starplayerghost"},
        {"Neutralplayerprint72", "Neutralplayer"},
        {"goalie1aprint72", "goalie1a"},
        {"goalie1bghostprint", "goalie1bghost"},
        {"ballprint72", "GAMEBALL"},
        {"ballbunchprint", "ballbunch"},
        {"flagprint72", "Flag"},
        {"shotballprint", "shotballdraw"},
    };
    for (const auto& [print, screen] : pairs) {
        const PictureItem& p = pictureItem(*findPicture(print));
        const PictureItem& s = pictureItem(*findPicture(screen));
        // Both sides scale by four. For example, Starplayer1 at 10 by 24 gives Starplayerprint at
        // 40 by 96, matching the file sizes listed above.
        EXPECT_EQ(QSize(p.width, p.height), QSize(s.width, s.height) * 4) << print;
    }
    // The bib fits the neutral print figure at (7, 15).
    const PictureItem& bib = pictureItem(PictureId::Bibmap);
    EXPECT_LE(7 + bib.width, 40);
    EXPECT_LE(15 + bib.height, 96);
}

TEST(PictureFiles, MasksAreGreyShowingTheFigureAndGhostMasksHalfSo) {
    for (const std::string& name : maskItems()) {
        const QImage m = fileOf(pictureItem(*findPicture(name)));
        int darkest = 255, lightest = 0;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) {
                const QRgb c = m.pixel(x, y);
                // Every pixel must be grey; the first coloured one stops this mask's check.
                ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << name;
                darkest = std::min(darkest, qRed(c));
                lightest = std::max(lightest, qRed(c));
            }
        // Ghost masks have their darkest value between 120 and 140, about half of 255. Other masks
        // reach 0 somewhere, so part of the figure shows fully.
        if (isGhostMask(name)) {
            // Translucent everywhere: at most about half of the figure shows.
            EXPECT_GE(darkest, 120) << name;
            EXPECT_LE(darkest, 140) << name;
        } else {
            EXPECT_EQ(darkest, 0) << name;
        }
        EXPECT_EQ(lightest, 255) << name; // something is cut away
    }
}

TEST(PictureFiles, ThePrintFlagCarriesItsOwnTransparency) {
    // The print flag has its own alpha. Its bottom-right corner is fully transparent, while the
    // pixel three columns in at mid-height is nearly opaque.
    const QImage flag = fileOf(pictureItem(PictureId::flagprint));
    ASSERT_TRUE(flag.hasAlphaChannel());
    EXPECT_EQ(qAlpha(flag.pixel(flag.width() - 1, flag.height() - 1)), 0);
    EXPECT_GT(qAlpha(flag.pixel(3, flag.height() / 2)), 200); // the pole
}
