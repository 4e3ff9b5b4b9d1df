// Loading and saving the preferences over a real application database in a temporary data
// folder: the settings encodings, short and odd tables, and the one-transaction save.
#include "app/App.h"
#include "app/MenuTable.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/MenuModel.h"
#include "shapes/PreferencesModule.h"
#include "support/RosterFixture.h"
#include "windows/PreferencesStorage.h"

using namespace dy;
using dy::test::RosterDatabaseTest;

namespace preferences_storage_test {

// Each test starts from the reset defaults over the seeded database. Tear-down releases the menu
// bar and resets the defaults again, so no menu state or loaded value reaches the next test.
struct PreferencesStorageTest : RosterDatabaseTest {
    void SetUp() override {
        RosterDatabaseTest::SetUp();
        resetPreferenceDefaults();
    }
    void TearDown() override {
        Menu::release();
        resetPreferenceDefaults();
        RosterDatabaseTest::TearDown();
    }
    PreferenceValues& prefs() { return PreferencesModule(); }
    bool viewTargetsChecked() { return ViewTargets().checked(); }
    // Overwrites both columns of every settings row; a failed update stops the test.
    void setSettings(const QVariant& background, const QVariant& showtargets) {
        ASSERT_TRUE(db().execute("UPDATE settings SET background = ?, showtargets = ?",
                                 {background, showtargets}));
    }
    // Reads the named column of the first settings row as text, or an empty string when there is
    // no row.
    QString setting(const QString& name) {
        return column(QStringLiteral("SELECT %1 FROM settings").arg(name)).value(0);
    }
    // Reads the colors row with this serial; field(0, ...) takes its first result row.
    Color colourRow(int serial) {
        const auto r = db().query("SELECT red, green, blue FROM colors WHERE serial = ?", {serial});
        return Color(r->field(0, "red").toInt(), r->field(0, "green").toInt(),
                     r->field(0, "blue").toInt());
    }
    // Back to the defaults and the menu bar's Targets mark off, then load.
    void freshLoad() {
        resetPreferenceDefaults();
        // Turned off first, so a load that turns Show Targets on can be seen in the menu.
        ViewTargets().setChecked(false);
        loadpreferences();
    }
};

TEST_F(PreferencesStorageTest, SettingsEncodingsLoadAsStoredOldAndNewForms) {
    // background holds the field type, scheme, player theme and checker outline separated by bars,
    // or in the older form a single background name. showtargets holds the Targets flag and then
    // the palette tooltips flag. Traced from the rows below: "halffield" gives type 1 with scheme
    // 2 and theme 0, an unknown word or a bare "7" gives type 0, "14abc" takes its leading 14, and
    // an empty part after a bar, as in "1|", reads as false.
    struct Case {
        const char* background;
        const char* showtargets;
        int type, scheme, theme;
        bool outline, targets, tips;
    } cases[] = {
        {"0|1|1|0", "1", 0, 1, 1, false, true, true}, // the seed row
        {"halffield", "1|1", 1, 2, 0, false, true, true},
        {"PenaltyBoxVert", "0|0", 3, 2, 0, false, false, false},
        {"7", "1|", 0, 2, 0, false, true, false},
        {"banana", "2", 0, 2, 0, false, false, true},
        {"3|0", "0|1", 3, 0, 0, false, false, true},
        {"5|2|2|1", "1|1", 5, 2, 2, true, true, true},
        {"14abc|-1|x|1.9", "", 14, -1, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.background, c.showtargets).toStdString());
        setSettings(QString::fromUtf8(c.background), QString::fromUtf8(c.showtargets));
        freshLoad();
        EXPECT_EQ(prefs().preffieldtype, c.type);
        EXPECT_EQ(prefs().prefieldscheme, c.scheme);
        EXPECT_EQ(prefs().prefPlayerTheme, c.theme);
        EXPECT_EQ(prefs().prefOutlineCheckers, c.outline);
        EXPECT_EQ(prefs().prefShowTargets, c.targets);
        EXPECT_EQ(viewTargetsChecked(), c.targets);
        EXPECT_EQ(prefs().showdrawingpalettetooltips, c.tips);
        // Font and size come from the columns these updates leave as seeded.
        EXPECT_EQ(prefs().prefFont, QStringLiteral("Arial"));
        EXPECT_EQ(prefs().prefTextSize, 12);
    }
}

TEST_F(PreferencesStorageTest, SizeFontAndSeedColoursLoad) {
    // A stored size of 0 loads as 12, while an empty font name stays empty.
    ASSERT_TRUE(db().execute("UPDATE settings SET preftextsize = 0, preffont = ''"));
    freshLoad();
    EXPECT_EQ(prefs().prefTextSize, 12);
    EXPECT_EQ(prefs().prefFont, QString());
    // Serials 1 to 3 of colors give the fill, border and text colours, and colorwell[n] comes from
    // serial n + 3, so colorwell[10] is serial 13.
    EXPECT_EQ(prefs().prefFillColor, Color(0xFF6666u));
    EXPECT_EQ(prefs().prefBorderColor, Color(0x000000u));
    EXPECT_EQ(prefs().prefTextColor, Color(0x444EECu));
    EXPECT_EQ(prefs().colorwell[1], Color(221, 239, 248));
    EXPECT_EQ(prefs().colorwell[5], Color(102, 102, 102));
    EXPECT_EQ(prefs().colorwell[10], Color(219, 218, 106));

    // A NULL font reads as an empty name, like the empty string above.
    ASSERT_TRUE(db().execute("UPDATE settings SET preftextsize = -3, preffont = NULL"));
    freshLoad();
    EXPECT_EQ(prefs().prefTextSize, 1); // brought into the size popup's range
    EXPECT_EQ(prefs().prefFont, QString());
}

TEST_F(PreferencesStorageTest, AStoredSizeLoadsWithinTheSizePopupsRange) {
    // A stored 0 or a non-number gives 12. Any other size is held to 1 through 1000, so -5 becomes
    // 1 and 99999 becomes 1000.
    const struct {
        const char* stored;
        int loaded;
    } cases[] = {{"0", 12},      {"1", 1},        {"-5", 1},   {"1000", 1000},
                 {"1001", 1000}, {"99999", 1000}, {"abc", 12}, {"24", 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(db().execute("UPDATE settings SET preftextsize = ?", {c.stored}));
        freshLoad();
        EXPECT_EQ(prefs().prefTextSize, c.loaded);
    }
}

TEST_F(PreferencesStorageTest, AnEmptySettingsTableReadsAndComesBackAsTheSeedRow) {
    const QString seedRow = column("SELECT background || '/' || preffont || '/' || "
                                   "preftextsize || '/' || showtargets FROM settings")
                                .value(0);
    // The seeded row is checked first, so the expectations after the delete are read against it.
    ASSERT_EQ(seedRow, "0|1|1|0/Arial/12/1");
    ASSERT_TRUE(db().execute("DELETE FROM settings"));
    // With no settings row, the load still ends with the seed row's values: Arial, 12, scheme 1,
    // theme 1 and Targets on.
    freshLoad();
    EXPECT_EQ(prefs().prefFont, QStringLiteral("Arial"));
    EXPECT_EQ(prefs().prefTextSize, 12);
    EXPECT_EQ(prefs().prefieldscheme, 1);
    EXPECT_EQ(prefs().prefPlayerTheme, 1);
    EXPECT_TRUE(prefs().prefShowTargets);

    prefs().prefTextSize = 18; // changed in this run
    // The save inserts one row, serial 1000, holding the seed encodings with only the size
    // changed. A load then reads that row back.
    savepreferences();
    EXPECT_TRUE(user->messages.isEmpty());
    EXPECT_EQ(column("SELECT serial FROM settings"), QStringList{"1000"});
    EXPECT_EQ(setting("background"), QStringLiteral("0|1|1|0"));
    EXPECT_EQ(setting("preffont"), QStringLiteral("Arial"));
    EXPECT_EQ(setting("preftextsize"), QStringLiteral("18"));
    EXPECT_EQ(setting("showtargets"), QStringLiteral("1|1"));
    freshLoad();
    EXPECT_EQ(prefs().prefTextSize, 18);
    EXPECT_EQ(prefs().prefFont, QStringLiteral("Arial"));
    EXPECT_EQ(prefs().prefieldscheme, 1);
}

TEST_F(PreferencesStorageTest, ShortEmptyAndUnorderedColourTablesNeverFail) {
    // With no colour rows, every colour loads as 0.
    ASSERT_TRUE(db().execute("DELETE FROM colors"));
    freshLoad();
    for (const Color* c : {&prefs().prefFillColor, &prefs().prefTextColor, &prefs().colorwell[10]})
        EXPECT_EQ(*c, Color(0u));

    // Red is serial * 10, so each colour shows which row it came from. Rows are taken in serial
    // order, 10 for the fill through 50 for colorwell[2], and colorwell[3], with no serial 6,
    // stays 0.
    for (int serial : {5, 3, 1, 4, 2}) // inserted out of serial order
        ASSERT_TRUE(db().execute("INSERT INTO colors(serial, red, green, blue) VALUES(?, ?, 7, 9)",
                                 {serial, serial * 10}));
    freshLoad();
    EXPECT_EQ(prefs().prefFillColor, Color(10, 7, 9));
    EXPECT_EQ(prefs().prefBorderColor, Color(20, 7, 9));
    EXPECT_EQ(prefs().prefTextColor, Color(30, 7, 9));
    EXPECT_EQ(prefs().colorwell[1], Color(40, 7, 9));
    EXPECT_EQ(prefs().colorwell[2], Color(50, 7, 9));
    EXPECT_EQ(prefs().colorwell[3], Color(0u));

    // Saving writes the five rows there are and inserts none.
    prefs().colorwell[2] = Color(0x0A0B0Cu);
    // colorwell[2] is written to serial 5, the last of the rows there are.
    savepreferences();
    EXPECT_EQ(colourRow(5), Color(0x0A0B0Cu));
    EXPECT_EQ(column("SELECT count(*) FROM colors"), QStringList{"5"});
    EXPECT_TRUE(user->messages.isEmpty());
}

TEST_F(PreferencesStorageTest, MissingColumnsOrRowsLeaveTheDefaults) {
    // The rebuilt table has only serial and background, so every other setting keeps what the
    // reset gave: size 0, tooltips on, and the Targets mark as freshLoad left it.
    ASSERT_TRUE(db().execute("DROP TABLE settings"));
    ASSERT_TRUE(db().execute("CREATE TABLE settings (serial integer, background Varchar(48))"));
    // Of serials 7 and 3 the load reads serial 3, whose "4|0|2|1" gives type 4 and theme 2.
    ASSERT_TRUE(db().execute("INSERT INTO settings VALUES(7, '2|1|0|0'), (3, '4|0|2|1')"));
    freshLoad();
    EXPECT_EQ(prefs().preffieldtype, 4); // the row with the lowest serial
    EXPECT_EQ(prefs().prefPlayerTheme, 2);
    EXPECT_EQ(prefs().prefTextSize, 0);
    EXPECT_TRUE(prefs().showdrawingpalettetooltips);
    EXPECT_FALSE(viewTargetsChecked());

    ASSERT_TRUE(db().execute("DROP TABLE settings"));
    ASSERT_TRUE(db().execute("DROP TABLE colors"));
    // Without either table the load still completes, leaving scheme 2 and a zero fill colour.
    freshLoad();
    EXPECT_EQ(prefs().prefieldscheme, 2);
    EXPECT_EQ(prefs().prefFillColor, Color(0u));
}

TEST_F(PreferencesStorageTest, LoadingWithoutAMenuBarStillLoads) {
    Menu::release();
    resetPreferenceDefaults();
    // The seed row is still read when no menu bar exists to receive the Targets mark.
    loadpreferences();
    EXPECT_TRUE(prefs().prefShowTargets);
    EXPECT_EQ(prefs().prefieldscheme, 1);
    EXPECT_EQ(prefs().prefTextSize, 12);
    EXPECT_FALSE(Menu::exists()); // loading makes no menu bar of its own
}

TEST_F(PreferencesStorageTest, AFreshModuleSavesTheCurrentForms) {
    // With the reset values, the save writes background "0|2|0|0", showtargets "0|1" and size 0
    // over the one seeded row, adding none.
    savepreferences();
    EXPECT_EQ(setting("background"), QStringLiteral("0|2|0|0"));
    EXPECT_EQ(setting("showtargets"), QStringLiteral("0|1"));
    EXPECT_EQ(setting("preftextsize"), QStringLiteral("0"));
    EXPECT_EQ(column("SELECT count(*) FROM settings"), QStringList{"1"});
}

TEST_F(PreferencesStorageTest, SaveStoresTheWindowColoursAndLoadGivesThemBack) {
    ScopedCanvas canvas;
    // The save reads the fill, border and text colours from this window.
    auto* w = new Window1();
    w->Timer2()->setEnabled(false);
    w->fillcolor = Color(0x123456u);
    w->bordercolor = Color(0x654321u);
    w->textcolor = Color(0x0000FFu);
    prefs().prefFillColor = Color(0xFFFFFFu); // never changed during a run: not what is saved
    prefs().colorwell[10] = Color(0x0F0E0Du);
    prefs().prefPlayerTheme = 1;
    prefs().prefTextSize = -5;
    // Quotes and a semicolon in the font name are stored and read back unchanged.
    prefs().prefFont = QStringLiteral("O'Neil Sans \"Bold\"; --");
    prefs().prefShowTargets = true;
    prefs().showdrawingpalettetooltips = false;
    prefs().prefOutlineCheckers = true;
    savepreferences();
    delete w;
    EXPECT_EQ(colourRow(1), Color(0x123456u));
    EXPECT_EQ(colourRow(2), Color(0x654321u));
    EXPECT_EQ(colourRow(3), Color(0x0000FFu));
    EXPECT_EQ(colourRow(13), Color(0x0F0E0Du));
    EXPECT_EQ(setting("preffont"), QStringLiteral("O'Neil Sans \"Bold\"; --"));
    // Targets on and tooltips off; then type 0, the reset scheme 2, theme 1 and outline on.
    EXPECT_EQ(setting("showtargets"), QStringLiteral("1|0"));
    EXPECT_EQ(setting("background"), QStringLiteral("0|2|1|1"));

    freshLoad();
    EXPECT_EQ(prefs().prefPlayerTheme, 1);
    EXPECT_EQ(prefs().prefTextSize, 1); // -5 comes back within the size popup's range
    EXPECT_EQ(prefs().prefFillColor, Color(0x123456u));
    EXPECT_EQ(prefs().prefTextColor, Color(0x0000FFu));
    EXPECT_EQ(prefs().prefFont, QStringLiteral("O'Neil Sans \"Bold\"; --"));
    EXPECT_TRUE(prefs().prefOutlineCheckers);
    EXPECT_FALSE(prefs().showdrawingpalettetooltips);
    EXPECT_TRUE(viewTargetsChecked());

    // A saved 0 loads as 12, the same as a stored 0.
    prefs().prefTextSize = 0;
    savepreferences();
    freshLoad();
    EXPECT_EQ(prefs().prefTextSize, 12);
    EXPECT_TRUE(user->messages.isEmpty());
}

TEST_F(PreferencesStorageTest, AFailingSaveRollsBackAndSaysSoOncePerQuit) {
    // The settings update fails after the colour rows were written.
    ASSERT_TRUE(db().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"));
    prefs().prefFillColor = Color(0x010203u);
    prefs().prefieldscheme = 0;
    // The whole save runs as one transaction, so the trigger's abort also undoes the colour rows.
    // Serial 1 keeps the seeded 0xFF6666 and background keeps the seed encoding, with one message.
    savepreferences();
    EXPECT_EQ(colourRow(1), Color(0xFF6666u));
    EXPECT_EQ(setting("background"), QStringLiteral("0|1|1|0"));
    EXPECT_EQ(user->messages, QStringList{"Sorry, couldn't save the preferences."});

    // Quit saves, then the window's close saves again: one message for both.
    user->messages.clear();
    // With quitting set, a second failed save in the same quit adds no message.
    App app(AppOptions{});
    app.quitting = true;
    savepreferences();
    savepreferences();
    EXPECT_EQ(user->messages.size(), 1);
}

} // namespace preferences_storage_test

using namespace preferences_storage_test;
