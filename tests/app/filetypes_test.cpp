// The file type table: names, extensions and the uses by name.
#include "app/FileTypes.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace dy;

// The table holds eleven entries; the loop checks the first ten names in table order, starting
// with the catch-all "any".
TEST(FileTypes, ElevenTypesInTableOrderWithTheirCodes) {
    FileTypes::_Initialize();
    const auto& all = FileTypes::all();
    ASSERT_EQ(all.size(), 11u);
    const char* names[] = {"any",        "image/gif",  "Drillyard", "text",      "image/jpeg",
                           "image/tiff", "image/pict", "image/bmp", "image/png", "application/pdf"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(all[size_t(i)].name, QString::fromLatin1(names[i]));
    // Lookup by name ignores case, so the lowercase "drillyard" finds the "Drillyard" entry.
    const FileType* dy = FileTypes::byName(QStringLiteral("drillyard")); // ignoring case
    ASSERT_NE(dy, nullptr);
    EXPECT_EQ(dy->macType, QStringLiteral("Drly"));
    EXPECT_EQ(dy->macCreator, QStringLiteral("SDRY"));
    EXPECT_EQ(FileTypes::byName(QStringLiteral("image/bmp"))->macType, QStringLiteral("BMP"));
    // A type with no creator code yields an empty string, and an unknown name yields null rather
    // than a default entry.
    EXPECT_EQ(FileTypes::byName(QStringLiteral("image/jpeg"))->macCreator, QString());
    EXPECT_EQ(FileTypes::byName(QStringLiteral("nothing")), nullptr);
    // Releasing empties the shared table, which is why each test here fills it with _Initialize
    // first.
    FileTypes::release();
    EXPECT_TRUE(FileTypes::all().empty());
}

TEST(FileTypes, FiltersAndMatchingByExtension) {
    FileTypes::_Initialize();
    // The filter is the type name followed by its extensions as wildcards in parentheses; "any"
    // lists the single wildcard "*".
    EXPECT_EQ(FileTypes::nameFilter(QStringLiteral("Drillyard")),
              QStringLiteral("Drillyard (*.dy *.dyx)"));
    EXPECT_EQ(FileTypes::nameFilter(QStringLiteral("any")), QStringLiteral("any (*)"));
    struct Case {
        const char* file;
        const char* type;
        bool matches;
    } cases[] = {
        {"drill.dyx", "Drillyard", true},      {"DRILL.DY", "drillyard", true},
        {"drill.dyx.txt", "Drillyard", false}, {"notes.txt", "Drillyard", false},
        {".dy", "Drillyard", false},           {"shot.png", "image/pict", true},
        {"shot.png", "image/png", true},       {"photo.jpeg", "image/jpeg", true},
        {"x.pdf", "nothing", false},
    };
    // Matching looks only at the last extension and ignores case in both file and type. A bare
    // ".dy" with nothing before the dot is rejected. One extension may belong to several types, so
    // png counts for image/png and image/pict. An unknown type never matches.
    for (const auto& c : cases)
        EXPECT_EQ(FileTypes::fileIsOfType(QString::fromLatin1(c.file), QString::fromLatin1(c.type)),
                  c.matches)
            << c.file << " " << c.type;
}
