// The roster and value-list panels of the main window on a seeded database: the five
// fillers, the roster list's painting, dimming and drag, and the labels they place.
#include "assets/Pictures.h"
#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlEvents.h"
#include "controls/DrawingButtonClass.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "mainwindow/Window1.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/PreferencesModule.h"
#include "support/PaintedLines.h"
#include "support/RosterFixture.h"

#include <QImage>
#include <QPainter>

using namespace dy;
using dy::test::RosterWindowTest;

namespace roster_panels_test {

// Fixture on the seeded database: one team named "Team 1" with three players, and three value
// lists whose first ("Coaches") has four items. The fixture runs the four fillers that start-up
// runs before each test.
struct RosterPanelsTest : RosterWindowTest {
    void SetUp() override {
        RosterWindowTest::SetUp();
        // What the window's start-up runs.
        w->propagatelistnames();
        w->propagatelistitems();
        w->propagateroster();
        w->propagateteams();
    }
    // Reads one column of ListBox1 from top to bottom. Column 0 holds the names, and column 1
    // holds availability as "1" (available) or "0" (dimmed).
    QStringList roster(int column = 0) const {
        QStringList out;
        for (int r = 0; r < w->ListBox1()->rowCount(); ++r)
            out.append(w->ListBox1()->cell(r, column));
        return out;
    }
    // Replaces the whole selection with exactly the rows given, so earlier selections never carry
    // over.
    void selectRows(std::initializer_list<int> which) {
        w->ListBox1()->clearSelection();
        for (int r : which)
            w->ListBox1()->item(r, 0)->setSelected(true);
    }
    // Width and height of a text as the labels measure it.
    static std::pair<int, int> measure(const QString& text, double size) {
        // The scratch image only hosts a painter; the result depends on the font and size alone,
        // not on the 10 × 10 image.
        QImage img(10, 10, QImage::Format_RGB32);
        QPainter p(&img);
        Graphics g(&p, 10, 10);
        g.setTextFont(PreferencesModule().prefFont);
        g.setTextSize(size);
        return {g.stringWidth(text), g.textHeight()};
    }
    // objectList counts from 1, so index objectCount() is the object added last.
    shapeClass& last() const { return *canvas->objectList[canvas->objectCount()]; }
};

// The seeded team's players, in roster order.
const QStringList kPlayers{"Milo Fenwick", "Otto Brandvik", "Jasper Quillon"};

TEST_F(RosterPanelsTest, AFreshStartFillsEveryPanel) {
    EXPECT_EQ(rows(w->PopupMenu3()), QStringList{"Team 1"});
    EXPECT_EQ(w->PopupMenu3()->currentIndex(), 0);
    EXPECT_EQ(roster(), kPlayers);
    EXPECT_EQ(roster(1), (QStringList{"1", "1", "1"}));
    EXPECT_TRUE(w->ListBox1()->selectedItems().isEmpty());
    EXPECT_EQ(rows(w->PopupMenu5()), (QStringList{"Coaches", "Drills", "Positions"}));
    EXPECT_EQ(rows(w->PopupMenu6()),
              (QStringList{"Select Item", "Coach 1", "Coach 2", "Coach 3", "Coach 4"}));
    EXPECT_EQ(w->PopupMenu6()->currentIndex(), 0);
    // PopupMenu4 is filled by its Open handler, which puts a "Select Player" prompt row ahead of
    // the players.
    EXPECT_EQ(rows(w->PopupMenu4()), QStringList{"Select Player"} + kPlayers); // its Open
    EXPECT_EQ(w->PopupMenu4()->currentIndex(), 0);
    // Refilling the panels places no label on the canvas.
    EXPECT_EQ(canvas->objectCount(), 0); // no refill placed a label
}

TEST_F(RosterPanelsTest, ChoosingAListRefillsTheItems) {
    // List index 1 is "Drills", which has one seeded item.
    w->PopupMenu5()->setListIndex(1);
    EXPECT_EQ(rows(w->PopupMenu6()), (QStringList{"Select Item", "Drill 1"}));
    ASSERT_TRUE(db().execute("DELETE FROM drills"));
    w->propagatelistitems();
    EXPECT_EQ(rows(w->PopupMenu6()), QStringList{"Select Item"});
    // Once the table is empty, only the prompt row is left and there is no current row (-1).
    EXPECT_EQ(w->PopupMenu6()->currentIndex(), -1);
    EXPECT_EQ(canvas->objectCount(), 0);
}

// While Module1().Closing is set, every filler leaves the panels as they were, even though the
// tables are now empty. Once it is cleared, loadplayerlist empties PopupMenu4 completely, prompt
// included, and propagateteams empties the roster.
TEST_F(RosterPanelsTest, FillersTouchNothingWhileClosing) {
    ASSERT_TRUE(db().execute("DELETE FROM players"));
    ASSERT_TRUE(db().execute("DELETE FROM lists"));
    Module1().Closing = true;
    w->propagateteams();
    w->propagateroster();
    w->propagatelistnames();
    w->propagatelistitems();
    w->loadplayerlist();
    EXPECT_EQ(roster(), kPlayers);
    EXPECT_EQ(w->PopupMenu5()->count(), 3);
    EXPECT_EQ(w->PopupMenu4()->count(), 4);
    Module1().Closing = false;
    w->loadplayerlist();
    EXPECT_EQ(w->PopupMenu4()->count(), 0); // no players: not even the prompt
    w->propagateteams();
    EXPECT_EQ(roster(), QStringList());
}

// A team name that contains apostrophes must still find its players when the team is chosen; index
// 1 is the new team after "Team 1".
TEST_F(RosterPanelsTest, ATeamNameWithAnApostropheFindsItsPlayers) {
    ASSERT_TRUE(db().insertRecord("teams", {{"name", "O'Neil's"}}));
    ASSERT_TRUE(db().insertRecord("players", {{"name", "Cal"}, {"team", "O'Neil's"}}));
    w->propagateteams();
    w->PopupMenu3()->setListIndex(1);
    EXPECT_EQ(roster(), QStringList{"Cal"});
}

// BevelButton1 flips availability on each selected row, one row at a time. Row 0 is dimmed by the
// second click and undimmed by the third, and row 2 is dimmed once, leaving "1","1","0". A refill
// sets every row back to "1".
TEST_F(RosterPanelsTest, DimmingTogglesEachSelectedRowAndARefillUndims) {
    w->BevelButton1()->click(); // nothing selected
    EXPECT_EQ(roster(1), (QStringList{"1", "1", "1"}));
    selectRows({0});
    w->BevelButton1()->click();
    selectRows({0, 2});
    w->BevelButton1()->click();
    EXPECT_EQ(roster(1), (QStringList{"1", "1", "0"}));
    w->propagateteams();
    EXPECT_EQ(roster(1), (QStringList{"1", "1", "1"}));
}

TEST_F(RosterPanelsTest, TheDragCarriesTheLastSelectedAvailableName) {
    // The two new players are appended, which makes the roster five rows with the second new
    // player at row 4.
    ASSERT_TRUE(db().insertRecord("players", {{"name", "Dex"}, {"team", "Team 1"}}));
    ASSERT_TRUE(db().insertRecord("players", {{"name", "Eli"}, {"team", "Team 1"}}));
    w->propagateroster();
    // The name dragged comes from the selection, not from the row in the event: the last selected
    // row that is still available wins. With rows 1 and 4 selected, row 4 is used first; once it
    // is dimmed, row 1 is used; once both are dimmed, the text is empty.
    const auto drag = [&] {
        EventArgs a;
        a.row = 1;
        EXPECT_TRUE(w->ListBox1()->raiseEvent("DragRow", a));
        return a.dragText;
    };
    selectRows({1, 4});
    EXPECT_EQ(drag(), "Eli");
    w->ListBox1()->setCell(4, 1, "0");
    EXPECT_EQ(drag(), "Otto Brandvik");
    w->ListBox1()->setCell(1, 1, "0");
    EXPECT_EQ(drag(), "");

    // A cell click stores where in the cell the press fell, which is the offset used when the drag
    // is placed.
    EventArgs click;
    click.x = 17;
    click.y = 5;
    w->ListBox1()->raiseEvent("CellClick", click);
    EXPECT_EQ(Module1().dragplayerdeltax, 17);
    EXPECT_EQ(Module1().dragplayerdeltay, 5);
}

// paintCell chooses colours from the row's state. Unselected rows get a 0xDDEFF8 background with
// black text, or grey 200 text when dimmed. The selected row gets the palette highlight with white
// text. A row past the last one gets 0xA3A3A3 and no text, so its text case simply matches the
// background.
TEST_F(RosterPanelsTest, CellsArePaintedByRowAndAvailability) {
    Listbox* list = w->ListBox1();
    selectRows({1});
    list->setCell(2, 1, "0");
    struct Case {
        int row;
        bool selected;
        Color background; // the list's own white where the handler paints nothing
        Color text;
    } cases[] = {
        {0, false, Color(0xDDEFF8u), Color(0u)},
        {1, true, Color::fromQColor(list->palette().highlight().color()), Color(0xFFFFFFu)},
        {2, false, Color(0xDDEFF8u), Color(200, 200, 200)},
        {3, false, Color(0xA3A3A3u), Color(0xA3A3A3u)}, // below the last row: no text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        QImage img(160, 18, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        list->paintCell(p, img.rect(), c.row, 0, c.selected);
        p.end();
        // (150, 2) lies right of any name and above it, so it samples the background only.
        EXPECT_EQ(Color::fromQRgb(img.pixel(150, 2)), c.background);
        // The text is smoothed: some pixel comes close to its colour.
        int nearest = 3 * 255;
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 17; ++y) {
                const Color p = Color::fromQRgb(img.pixel(x, y));
                nearest = std::min(nearest, std::abs(p.red() - c.text.red()) +
                                                std::abs(p.green() - c.text.green()) +
                                                std::abs(p.blue() - c.text.blue()));
            }
        EXPECT_LE(nearest, 30);
    }
}

TEST_F(RosterPanelsTest, ADoubleClickPlacesTheCurrentNameCentred) {
    // A selected object placed beforehand shows that the new label takes the selection from it.
    canvas->addObject(7, 10, 10, 20, 20);
    canvas->objectList[1]->selected = true;
    // Adds "14" to the size popup when it is missing, so the label's size is 14 whatever the popup
    // held.
    if (w->PopupMenu1()->findText("14") < 0) w->PopupMenu1()->addItem("14");
    w->PopupMenu1()->setCurrentIndex(w->PopupMenu1()->findText("14"));
    w->ListBox1()->setCurrentCell(1, 0);
    PreferencesModule().prefFont = QStringLiteral("DejaVu Serif");
    // The measurement uses the same font and size as the label, so the expected width and centre
    // can be derived from it.
    const auto [sw, th] = measure("Otto Brandvik", 14);
    w->ListBox1()->raiseEvent("DoubleClick");

    ASSERT_EQ(canvas->objectCount(), 2);
    const shapeClass& label = last();
    EXPECT_EQ(label.kindCode(), 5);
    EXPECT_EQ(label.text, "Otto Brandvik");
    EXPECT_EQ(label.width, sw + 2);
    EXPECT_EQ(label.wrapwidth, sw + 2);
    // The label is centred on (306, 395.5) and is the measured width plus 2 wide; left and top are
    // half the width and half the height back from that point, rounded by toInt32.
    EXPECT_EQ(label.left, toInt32(306 - (sw + 2) / 2.0));
    EXPECT_EQ(label.top, toInt32(395.5 - th / 2.0));
    EXPECT_EQ(label.fontsize, 14);
    // Drawn in the preferred font it was measured in.
    EXPECT_EQ(label.textfont, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(label.font, label.textfont);
    EXPECT_TRUE(label.pictureobject);
    EXPECT_TRUE(label.selected);
    EXPECT_FALSE(canvas->objectList[1]->selected);
}

// The label's text colour is kept in fillclr. A white fill well gives black text, so the text
// stays visible; any other fill well gives the colour of the text well (Colorcanvas3). Bold
// follows the bold button's backdrop.
TEST_F(RosterPanelsTest, ALabelTakesTheTextPanelsStyleAndColour) {
    struct Case {
        const char* name;
        Color fillWell;
        bool bold;
        Color expected;
    } cases[] = {
        {"white fill well gives black text", Color(0xFFFFFFu), true, Color(0u)},
        {"another fill well gives the text well's colour", Color(0x0000FFu), false,
         Color(0xFF0000u)},
    };
    w->Colorcanvas3()->wellcolor = Color(0xFF0000u);
    w->ListBox1()->setCurrentCell(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->colorcanvas1()->wellcolor = c.fillWell;
        // The bold state is read from the button's picture, so setting the backdrop is enough to
        // toggle it.
        w->BoldButtonCanvas()->setBackdrop(c.bold ? x_BoldButtonToggled() : x_BoldButton());
        w->ListBox1()->raiseEvent("DoubleClick");
        EXPECT_EQ(last().fillclr, c.expected);
        EXPECT_EQ(last().bold, c.bold);
        EXPECT_FALSE(last().italic);
        EXPECT_FALSE(last().underline);
    }
}

// A slanted name's last glyph reaches past its advance: the label is made wide enough that
// the name stays on one line, on screen and in print, by a double click and from the popup.
TEST_F(RosterPanelsTest, AnItalicNameStaysOnOneLine) {
    if (w->PopupMenu1()->findText("24") < 0) w->PopupMenu1()->addItem("24");
    w->PopupMenu1()->setCurrentIndex(w->PopupMenu1()->findText("24"));
    w->ItalicButtonCanvas()->setBackdrop(x_ItalicButtonToggled());
    PreferencesModule().prefFont = QStringLiteral("system");
    // The plain measurement is the lower bound; an italic label must be wider than it, because the
    // slant reaches past the advance.
    const auto [sw, th] = measure("Otto Brandvik", 24);
    (void)th;
    w->ListBox1()->setCurrentCell(1, 0);
    w->ListBox1()->raiseEvent("DoubleClick");
    ASSERT_EQ(last().text, "Otto Brandvik");
    EXPECT_TRUE(last().italic);
    EXPECT_GT(last().width, sw + 2);
    // Index 2 of PopupMenu4 is the same player as roster row 1, because row 0 is the prompt.
    w->PopupMenu4()->setListIndex(2); // "Otto Brandvik"
    ASSERT_EQ(canvas->objectCount(), 2);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        shapeClass& label = *canvas->objectList[i];
        EXPECT_EQ(label.wrapwidth, label.width);
        // Checks the line count twice: with false for the screen and with true for print.
        EXPECT_EQ(dy::test::paintedLines(label, false), 1);
        EXPECT_EQ(dy::test::paintedLines(label, true), 1);
    }
}

TEST_F(RosterPanelsTest, ADoubleClickWithoutACurrentRowPlacesNothing) {
    // (-1, -1) leaves no current row, so the double click has no name to place.
    w->ListBox1()->setCurrentCell(-1, -1);
    w->ListBox1()->raiseEvent("DoubleClick");
    EXPECT_EQ(canvas->objectCount(), 0);
    EXPECT_TRUE(user->messages.isEmpty());
}

// Labels placed from the popups go in a fixed 100-wide box at (150, 250). They take their colour
// from w->textcolor rather than from the wells, are not selected, and each popup is reset to its
// prompt row afterwards.
TEST_F(RosterPanelsTest, ChoosingAnItemOrAPlayerPlacesALabel) {
    canvas->addObject(7, 10, 10, 20, 20);
    canvas->objectList[1]->selected = true;
    w->textcolor = Color(0x00FF00u);
    w->colorcanvas1()->wellcolor = Color(0x0000FFu);

    w->PopupMenu6()->setListIndex(2); // "Coach 2"
    ASSERT_EQ(canvas->objectCount(), 2);
    // The expected height is measured at the size the size popup currently shows.
    const auto [cw, ch] = measure("Coach 2", Val(w->PopupMenu1()->currentText()));
    (void)cw;
    EXPECT_EQ(last().text, "Coach 2");
    EXPECT_EQ(last().left, 150);
    EXPECT_EQ(last().top, 250);
    EXPECT_EQ(last().width, 100);
    EXPECT_EQ(last().wrapwidth, 100);
    EXPECT_EQ(last().height, ch);
    EXPECT_EQ(last().fillclr, Color(0x00FF00u));
    EXPECT_FALSE(canvas->objectList[1]->selected);
    EXPECT_FALSE(last().selected);
    EXPECT_EQ(w->PopupMenu6()->currentIndex(), 0);

    w->PopupMenu4()->setListIndex(3); // "Jasper Quillon"
    ASSERT_EQ(canvas->objectCount(), 3);
    const auto [pw, ph] = measure("Jasper Quillon", Val(w->PopupMenu1()->currentText()));
    // A player label is the measured width plus 4 wide, not the fixed 100 of an item label.
    EXPECT_EQ(last().width, pw + 4);
    EXPECT_EQ(last().height, ph);
    EXPECT_EQ(last().left, 150);
    EXPECT_EQ(w->PopupMenu4()->currentIndex(), 0);

    // Row 0 is the prompt, so choosing it places nothing.
    w->PopupMenu4()->setListIndex(0); // the prompt row places nothing
    w->propagatelistnames();          // nor does a refill
    EXPECT_EQ(canvas->objectCount(), 3);
}

} // namespace roster_panels_test

using namespace roster_panels_test;
