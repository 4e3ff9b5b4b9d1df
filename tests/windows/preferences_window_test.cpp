// The Preferences window over an offscreen main window and a real application database:
// how it is filled, what its controls change, and the player theme switch.
#include "app/App.h"
#include "app/MenuTable.h"
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "controls/TextControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Graphics.h"
#include "platform/MenuModel.h"
#include "platform/Placement.h"
#include "shapes/ObjectKind.h"
#include "shapes/PreferencesModule.h"
#include "shapes/boxes/TextLayout.h"
#include "support/RosterFixture.h"
#include "windows/Preferences.h"
#include "windows/PreferencesStorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <stdexcept>
#include <vector>

using namespace dy;
using dy::test::RosterDatabaseTest;

namespace preferences_window_test {

struct PreferencesWindowTest : RosterDatabaseTest {
    ScopedCanvas scoped;
    Window1* w = nullptr;

    void SetUp() override {
        RosterDatabaseTest::SetUp();
        resetPreferenceDefaults();
        ViewTargets().setChecked(false);
        loadpreferences(); // the seed rows
        w = new Window1();
        w->Timer2()->setEnabled(false);
        w->openWindow();
    }
    void TearDown() override {
        delete w; // and the Preferences window with it
        Menu::release();
        resetPreferenceDefaults();
        RosterDatabaseTest::TearDown();
    }
    drawCanvasClass& canvas() const { return w->Canvas1()->model(); }
    Preferences& open() {
        Menu::instance().choose(QStringLiteral("EditPreferences"));
        Preferences* p = Preferences::existing();
        if (!p) throw std::runtime_error("no Preferences window");
        return *p;
    }
    // Every stored value, for "nothing was written".
    QStringList storedRows() {
        return column("SELECT background || '/' || preffont || '/' || preftextsize || '/' || "
                      "showtargets FROM settings") +
               column("SELECT red || ',' || green || ',' || blue FROM colors ORDER BY serial");
    }
    // Counts the updates of the settings row from now on.
    void countSettingsUpdates() {
        ASSERT_TRUE(db().execute("CREATE TABLE updates(n integer)"));
        ASSERT_TRUE(db().execute("INSERT INTO updates VALUES(0)"));
        ASSERT_TRUE(db().execute("CREATE TRIGGER counting AFTER UPDATE ON settings BEGIN "
                                 "UPDATE updates SET n = n + 1; END"));
    }
    int settingsUpdates() { return column("SELECT n FROM updates").value(0).toInt(); }
};

TEST_F(PreferencesWindowTest, OpensFilledFromTheValuesAndChangesNothing) {
    PreferencesModule().prefPlayerTheme = 0; // the seed row's theme 1 leaves "Men" too
    canvas().fieldtype = 1;                  // View > Background > Half Field
    const QStringList before = storedRows();
    const PreferenceValues values = PreferencesModule();
    const int paints = w->Canvas1()->surfaceChanges();

    Preferences& p = open();
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(p.windowopen);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(p.size(), QSize(422, 290));
    EXPECT_EQ(p.pos(), centredOver(QGuiApplication::primaryScreen()->geometry(), p.size()));
    EXPECT_EQ(p.TabPanel1()->currentIndex(), 0);
    EXPECT_EQ(p.TabPanel1()->tabText(2), QStringLiteral("Palettes"));
    EXPECT_EQ(p.PopupMenu1()->currentText(), QStringLiteral("Half Field"));
    EXPECT_EQ(p.PopupMenu3()->currentText(), QStringLiteral("Green"));
    EXPECT_EQ(p.PopupMenu4()->currentText(), QStringLiteral("Men"));
    EXPECT_FALSE(p.CheckBox1()->isEnabled());
    EXPECT_TRUE(p.CheckBox2()->isChecked());
    EXPECT_TRUE(p.CheckBox3()->isChecked());
    EXPECT_EQ(p.EditField8()->text(), QStringLiteral("12"));
    // The stored name, as the Text panel shows it, though it is painted in Liberation Sans.
    EXPECT_EQ(w->PopupMenu2()->currentText(), QStringLiteral("Arial"));
    if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        EXPECT_EQ(p.PopupMenu2()->currentText(), QStringLiteral("Arial"));
        EXPECT_EQ(p.PopupMenu2()->findText(QStringLiteral("Arial")),
                  p.PopupMenu2()->currentIndex());
        EXPECT_GE(p.PopupMenu2()->findText(QStringLiteral("Liberation Sans")), 0);
    }

    // Nothing changed in memory, on the canvas or in the database.
    const PreferenceValues& now = PreferencesModule();
    EXPECT_EQ(now.prefFont, QStringLiteral("Arial"));
    EXPECT_EQ(now.preffieldtype, values.preffieldtype);
    EXPECT_EQ(now.prefieldscheme, values.prefieldscheme);
    EXPECT_EQ(now.prefPlayerTheme, 0);
    EXPECT_EQ(now.prefTextSize, values.prefTextSize);
    EXPECT_EQ(now.prefShowTargets, values.prefShowTargets);
    EXPECT_EQ(now.showdrawingpalettetooltips, values.showdrawingpalettetooltips);
    EXPECT_EQ(canvas().fieldtype, 1);
    EXPECT_EQ(w->Canvas1()->surfaceChanges(), paints);
    EXPECT_EQ(storedRows(), before);

    p.TabPanel1()->setCurrentIndex(2);
    EXPECT_EQ(&open(), &p); // shown again, not rebuilt
    EXPECT_EQ(p.TabPanel1()->currentIndex(), 2);
}

TEST_F(PreferencesWindowTest, CheckersAndUnknownValuesFillTheWindow) {
    PreferencesModule().prefPlayerTheme = 2;
    PreferencesModule().prefOutlineCheckers = true;
    PreferencesModule().prefTextSize = 14;
    PreferencesModule().prefFont = QStringLiteral("No Such Font 123");
    PreferencesModule().showdrawingpalettetooltips = false;
    Preferences& p = open();
    EXPECT_EQ(p.PopupMenu4()->currentText(), QStringLiteral("Checkers"));
    EXPECT_TRUE(p.CheckBox1()->isEnabled());
    EXPECT_TRUE(p.CheckBox1()->isChecked());
    EXPECT_EQ(p.EditField8()->text(), QStringLiteral("14"));
    EXPECT_EQ(p.PopupMenu2()->currentIndex(), p.PopupMenu2()->count() - 1);
    EXPECT_EQ(PreferencesModule().prefFont, QStringLiteral("No Such Font 123"));
    EXPECT_FALSE(p.CheckBox3()->isChecked());

    // Closed and opened again: a new window, on the first tab, filled anew.
    p.TabPanel1()->setCurrentIndex(1);
    p.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Preferences::existing(), nullptr);
    PreferencesModule().prefPlayerTheme = 0;
    Preferences& again = open();
    EXPECT_EQ(again.TabPanel1()->currentIndex(), 0);
    EXPECT_EQ(again.PopupMenu4()->currentText(), QStringLiteral("Men"));
    EXPECT_FALSE(again.CheckBox1()->isEnabled());
}

TEST_F(PreferencesWindowTest, SizeFieldTakesTheLeadingNumberAndKeysEndTheEditing) {
    Preferences& p = open();
    p.TabPanel1()->setCurrentIndex(2);
    QLineEdit* size = p.EditField8();
    // Typed into the emptied field one key at a time, in this order: a text without a
    // number keeps the size that was there.
    const struct {
        const char* typed;
        int size;
        const char* shown; // after the edit ends
    } cases[] = {{"14abc", 14, "14"},     {"", 14, "14"},          {"x9", 14, "14"},
                 {"-3", 1, "1"},          {"0", 1, "1"},           {"9.7", 9, "9"},
                 {"1e3", 1000, "1000"},   {"abc", 1000, "1000"},   {"5.5", 5, "5"},
                 {"99999", 1000, "1000"}, {"1e999", 1000, "1000"}, {"-1e999", 1, "1"},
                 {"1000", 1000, "1000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        size->setFocus();
        size->selectAll();
        QTest::keyClick(size, Qt::Key_Backspace);
        QTest::keyClicks(size, QString::fromLatin1(c.typed));
        EXPECT_EQ(PreferencesModule().prefTextSize, c.size);
        QTest::keyClick(size, Qt::Key_Return);
        EXPECT_EQ(size->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(PreferencesModule().prefTextSize, c.size);
    }
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}) {
        size->setFocus();
        ASSERT_TRUE(size->hasFocus());
        QTest::keyClick(size, key);
        EXPECT_EQ(QApplication::focusWidget(), nullptr) << key;
    }
    // A click on the window's background ends the editing too.
    size->setFocus();
    ASSERT_TRUE(size->hasFocus());
    QTest::mouseClick(p.TabPanel1()->currentWidget(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// Chosen in Preferences, a font and size reach the Text panel and every new text box at
// once, without a restart; the box is drawn in the font it was measured in.
TEST_F(PreferencesWindowTest, FontAndSizeReachNewTextAtOnce) {
    const QStringList families = QFontDatabase::families();
    QString narrow = QStringLiteral("Nimbus Sans Narrow");
    if (!families.contains(narrow)) {
        const QStringList found = families.filter(QStringLiteral("Narrow"));
        if (found.isEmpty()) GTEST_SKIP() << "no narrow font installed";
        narrow = found.first();
    }
    Preferences& p = open();
    p.TabPanel1()->setCurrentIndex(2);
    p.PopupMenu2()->setCurrentIndex(p.PopupMenu2()->findText(narrow));
    EXPECT_EQ(PreferencesModule().prefFont, narrow);
    EXPECT_EQ(w->PopupMenu2()->currentText(), narrow);
    // Typed key by key, through sizes on the way: the panel keeps no row for them.
    const QStringList sizesBefore = [&] {
        QStringList rows;
        for (int i = 0; i < w->PopupMenu1()->count(); ++i)
            rows << w->PopupMenu1()->itemText(i);
        return rows;
    }();
    QLineEdit* size = p.EditField8();
    for (const char* typed : {"13", "24"}) {
        size->setFocus();
        size->selectAll();
        QTest::keyClick(size, Qt::Key_Backspace);
        QTest::keyClicks(size, QString::fromLatin1(typed));
        EXPECT_EQ(w->PopupMenu1()->currentText(), QString::fromLatin1(typed));
    }
    QTest::keyClick(size, Qt::Key_Return);
    EXPECT_EQ(PreferencesModule().prefTextSize, 24);
    QStringList sizesNow;
    for (int i = 0; i < w->PopupMenu1()->count(); ++i)
        sizesNow << w->PopupMenu1()->itemText(i);
    EXPECT_EQ(sizesNow, sizesBefore); // 24 is a standard size; 1 and 13 came and went
    EXPECT_EQ(w->fontsizes.ubound(), w->PopupMenu1()->count());

    // A text box selected meanwhile keeps its own size and font.
    canvas().addObject(ObjectKind::text, 10, 10, 100, 20);
    shapeClass& before = *canvas().objectList[1];
    before.fontsize = 12;
    before.textfont = QStringLiteral("system");
    before.selected = true;
    size->setFocus();
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("24"));
    EXPECT_EQ(before.fontsize, 12);
    EXPECT_EQ(before.textfont, QStringLiteral("system"));

    w->addtextfrompalette();
    w->ListBox1()->deleteAllRows();
    w->ListBox1()->addRow({QStringLiteral("Milo Fenwick"), QStringLiteral("1")});
    w->ListBox1()->setCurrentCell(0, 0);
    w->ListBox1()->raiseEvent("DoubleClick");
    ASSERT_EQ(canvas().objectCount(), 3);
    const shapeClass& box = *canvas().objectList[2];
    shapeClass& label = *canvas().objectList[3];
    const std::int32_t oneLine = label.height;
    w->Canvas1()->redraw(); // painting lays the label out and sets its height
    EXPECT_EQ(label.height, oneLine);
    EXPECT_EQ(breakTextLines(label.text, label.wrapwidth,
                             makeFont(label.textfont, label.fontsize, label.bold, label.italic,
                                      label.underline))
                  .size(),
              1);

    // Saved so: the drawing's bytes carry the font and size.
    const auto saved =
        doc::parseDocument(doc::documentBytes(canvas()), doc::canvasObjectMaker(canvas()));
    ASSERT_TRUE(saved);
    for (std::int32_t i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(saved->objects[i]->textfont, narrow);
        EXPECT_EQ(saved->objects[i]->fontsize, 24);
    }
    EXPECT_EQ(box.text, QStringLiteral("Text"));
}

TEST_F(PreferencesWindowTest, ControlsApplyAtOnceAndOnlyTheToolTipsBoxSaves) {
    countSettingsUpdates();
    canvas().fieldtype = 1; // Half Field
    Preferences& p = open();
    int paints = w->Canvas1()->surfaceChanges();

    w->havedragged = false;
    p.PopupMenu1()->setCurrentIndex(8); // None
    EXPECT_EQ(PreferencesModule().preffieldtype, 8);
    EXPECT_EQ(canvas().fieldtype, 8);
    EXPECT_TRUE(w->havedragged);        // the drawing's pitch changed
    p.PopupMenu3()->setCurrentIndex(0); // White
    EXPECT_EQ(PreferencesModule().prefieldscheme, 0);
    EXPECT_EQ(canvas().fieldscheme, 0);
    EXPECT_GT(w->Canvas1()->surfaceChanges(), paints);
    const int font = p.PopupMenu2()->currentIndex() == 0 ? 1 : 0;
    paints = w->Canvas1()->surfaceChanges();
    p.PopupMenu2()->setCurrentIndex(font);
    EXPECT_EQ(PreferencesModule().prefFont, p.PopupMenu2()->itemText(font));
    EXPECT_GT(w->Canvas1()->surfaceChanges(), paints); // checker labels are drawn in it

    p.TabPanel1()->setCurrentIndex(1);
    paints = w->Canvas1()->surfaceChanges();
    p.CheckBox2()->click(); // Show Targets off: the View menu follows, the canvas at once
    EXPECT_FALSE(PreferencesModule().prefShowTargets);
    EXPECT_FALSE(ViewTargets().checked());
    EXPECT_GT(w->Canvas1()->surfaceChanges(), paints);
    p.CheckBox2()->click();
    EXPECT_TRUE(PreferencesModule().prefShowTargets);
    EXPECT_TRUE(ViewTargets().checked());
    EXPECT_EQ(settingsUpdates(), 0);

    p.TabPanel1()->setCurrentIndex(2);
    p.CheckBox3()->click();
    EXPECT_FALSE(PreferencesModule().showdrawingpalettetooltips);
    EXPECT_EQ(column("SELECT showtargets FROM settings"), QStringList{"1|0"});
    EXPECT_EQ(column("SELECT background FROM settings"), QStringList{"8|0|1|0"});
    EXPECT_EQ(settingsUpdates(), 1);
    p.CheckBox3()->click();
    EXPECT_EQ(column("SELECT showtargets FROM settings"), QStringList{"1|1"});
    EXPECT_EQ(settingsUpdates(), 2);
}

TEST_F(PreferencesWindowTest, ThemeSwitchResizesFieldPlayersOnly) {
    const std::int32_t kinds[] = {ObjectKind::attacker, ObjectKind::defender, ObjectKind::neutral,
                                  ObjectKind::goalie, ObjectKind::marker};
    for (std::int32_t kind : kinds) {
        canvas().addObject(kind, 100, 100, 10, 24);
        shapeClass& o = *canvas().objectList[canvas().objectCount()];
        o.width = 10;
        o.height = 24;
    }
    auto boxes = [&] {
        std::vector<QRect> out;
        for (std::int32_t i = 1; i <= canvas().objectCount(); ++i) {
            const shapeClass& o = *canvas().objectList[i];
            out.emplace_back(o.left, o.top, o.width, o.height);
        }
        return out;
    };
    const QRect man(100, 100, 10, 24), checker(100, 100, 24, 24);

    PreferencesModule().prefPlayerTheme = 0;
    Preferences& p = open();
    EXPECT_EQ(boxes(), (std::vector<QRect>(5, man))); // opening resized nothing
    EXPECT_FALSE(p.CheckBox1()->isEnabled());
    w->resetUndoHistory(); // the men are the step Undo returns to
    const int paints = w->Canvas1()->surfaceChanges();

    p.PopupMenu4()->setCurrentIndex(1);
    EXPECT_EQ(PreferencesModule().prefPlayerTheme, 2);
    EXPECT_EQ(boxes(), (std::vector<QRect>{checker, checker, checker, man, man}));
    EXPECT_TRUE(p.CheckBox1()->isEnabled());
    EXPECT_TRUE(w->havedragged); // the next undo step records the new boxes
    EXPECT_GT(w->Canvas1()->surfaceChanges(), paints);

    // Undo puts the drawing back, not the theme: the players keep the checker box.
    w->_EditUndo_Action();
    EXPECT_EQ(w->undocurrentposition, 2);
    EXPECT_EQ(boxes(), (std::vector<QRect>{checker, checker, checker, man, man}));

    p.CheckBox1()->click();
    EXPECT_TRUE(PreferencesModule().prefOutlineCheckers);

    p.PopupMenu4()->setCurrentIndex(0);
    EXPECT_EQ(PreferencesModule().prefPlayerTheme, 0);
    EXPECT_EQ(boxes(), (std::vector<QRect>(5, man)));
    EXPECT_FALSE(p.CheckBox1()->isEnabled());
}

// A switch that resizes nobody is no change of the drawing.
TEST_F(PreferencesWindowTest, ThemeSwitchWithoutFieldPlayersIsNoChange) {
    canvas().addObject(ObjectKind::goalie, 100, 100, 10, 24);
    PreferencesModule().prefPlayerTheme = 0;
    Preferences& p = open();
    w->havedragged = false;
    p.PopupMenu4()->setCurrentIndex(1);
    EXPECT_EQ(PreferencesModule().prefPlayerTheme, 2);
    EXPECT_FALSE(w->havedragged);
}

} // namespace preferences_window_test

using namespace preferences_window_test;
