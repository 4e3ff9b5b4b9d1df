// The main window's opening (height and place, preferences carried in, first marker list,
// font popup), its own presses, the marker panel's hit test and its closing.
#include "canvas/drawCanvasClass.h"
#include "controls/Colorwellclass.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/MarkerCanvasClass.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowPlacement.h"
#include "mainwindow/WindowTimer.h"
#include "shapes/PreferencesModule.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace dy;

namespace open_close_test {

// The height is the canvas plus 34, at most 824 and at most the available height less 60, with a
// floor: 791 with 883 available gives 823, with 800 gives 740, and with 120 gives 100.
TEST(WindowPlacement, HeightFromCanvasAndScreen) {
    struct Case {
        int canvas, available, height;
    } cases[] = {
        {791, 1024, 824}, // a big screen: canvas + 34 is 825, the window's most is 824
        {791, 885, 824},  {791, 884, 824},  {791, 883, 823}, {791, 800, 740}, // available - 60
        {791, 768, 708},  {791, 600, 540},  // a short screen: the content scrolls
        {791, 120, 100},  {700, 1024, 734}, // never under the least view
    };
    for (const Case& c : cases)
        EXPECT_EQ(mainWindowContentHeight(c.canvas, c.available), c.height)
            << c.canvas << " " << c.available;
}

// The width is 1001 when the whole height fits. When the content scrolls up and down it grows by
// the 15-pixel scroll bar to 1016, unless the area is narrower: 800 wide gives 800 and scrolls
// both ways.
TEST(WindowPlacement, ViewSizeLeavesRoomForTheScrollBar) {
    struct Case {
        QRect available;
        QSize view;
    } cases[] = {
        {{0, 0, 1920, 1050}, {1001, 824}}, // everything shows: no scroll bar
        {{0, 0, 1366, 768}, {1016, 708}},  // scrolls up and down; the full width shows
        {{0, 28, 1024, 740}, {1016, 680}},
        {{0, 0, 800, 600}, {800, 540}}, // scrolls both ways
    };
    for (const Case& c : cases)
        EXPECT_EQ(mainWindowViewSize(791, c.available, 15), c.view) << c.available.width();
}

// x centres the frame across the screen and rounds down: (1366 - 1001) / 2 gives 182. The laid-out
// top is pulled inside the area: 40 + 733 passes the bottom at 740, so it becomes 7; a top of 0
// under a 28-pixel panel becomes 28; a frame taller than the area keeps the area's top.
TEST(WindowPlacement, InsideTheAvailableAreaNeverAboveIt) {
    struct Case {
        QRect screen, available;
        QSize frame;
        int laidOutTop;
        QPoint at;
    } cases[] = {
        // 1024x768 with a 28-pixel top panel: the laid-out top 0 moves below the panel.
        {{0, 0, 1024, 768}, {0, 28, 1024, 740}, {1001, 730}, 0, {11, 28}},
        {{0, 0, 1280, 800}, {0, 0, 1280, 800}, {1001, 790}, 0, {139, 0}},
        {{0, 0, 1366, 768}, {0, 0, 1366, 740}, {1001, 733}, 40, {182, 7}},
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1050}, {1001, 870}, 30, {459, 30}},
        // Taller than the area: its top stays at the area's top.
        {{0, 0, 1024, 600}, {0, 0, 1024, 600}, {1001, 700}, -50, {11, 0}},
        // A second screen to the right.
        {{1920, 0, 1280, 1024}, {1920, 0, 1280, 1000}, {1001, 870}, 0, {2059, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mainWindowPosition(c.screen, c.available, c.frame, c.laidOutTop), c.at)
            << c.screen.width() << "x" << c.screen.height();
}

// Counts the style panel's reset, so the press test sees it.
class CountingWindow : public Window1 {
public:
    int clears = 0;
    // Counts the calls instead of resetting the style panel.
    void Clearbuttonsnfields() override { ++clears; }
};

struct WindowTest : ::testing::Test {
    ScopedCanvas canvas;
    CountingWindow* w = nullptr;
    // Preferences are reset before and after each test, so the values one test sets never reach
    // the next.
    void SetUp() override {
        resetPreferenceDefaults();
        w = new CountingWindow();
        // The timer is turned off so no tick changes the window during a test.
        w->Timer2()->setEnabled(false);
    }
    void TearDown() override {
        delete w;
        resetPreferenceDefaults();
    }
};

TEST_F(WindowTest, OpeningCarriesThePreferencesIn) {
    PreferenceValues& p = PreferencesModule();
    p.preffieldtype = 3;
    p.prefieldscheme = 1;
    p.prefFillColor = Color(0x112233u);
    p.prefBorderColor = Color(0x445566u);
    p.prefTextColor = Color(0x778899u);
    // Each of the ten wells gets its own grey, 0x010101 times its number, so a well that picks up
    // the wrong colour shows.
    for (int i = 1; i <= 10; ++i)
        p.colorwell[i] = Color(0x010101u * unsigned(i));
    p.prefFont = QStringLiteral("O'Neil Sans");

    w->show();

    EXPECT_EQ(canvas->fieldtype, 3);
    EXPECT_EQ(canvas->fieldscheme, 1);
    EXPECT_EQ(w->fillcolor, Color(0x112233u));
    EXPECT_EQ(w->colorcanvas1()->wellcolor, Color(0x112233u));
    EXPECT_EQ(w->Colorcanvas2()->wellcolor, Color(0x445566u));
    EXPECT_EQ(w->Colorcanvas3()->wellcolor, Color(0x778899u));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(w->member<Colorwellclass>(QStringLiteral("Colorwellclass%1").arg(i))->wellcolor,
                  Color(0x010101u * unsigned(i)))
            << i;
    // The font popup holds only the preferred font, its apostrophe kept as it was.
    ASSERT_EQ(w->PopupMenu2()->count(), 1);
    EXPECT_EQ(w->PopupMenu2()->currentText(), QStringLiteral("O'Neil Sans"));
    EXPECT_FALSE(w->Timer4()->enabled());
    EXPECT_TRUE(w->hasOpened());

    // A canvas with no marker list is given one on opening, named "Markers 1", with count 0, and
    // it becomes the current list.
    ASSERT_EQ(canvas->markerlist.ubound(), 1);
    const Markerthreadclass& first = *canvas->markerlist[1];
    EXPECT_EQ(first.givenname, QStringLiteral("Markers 1"));
    EXPECT_EQ(first.dotcolor, Color(0x787878u));
    EXPECT_EQ(first.textcolor, Color(0xFFFFFFu));
    EXPECT_EQ(first.count, 0);
    EXPECT_EQ(canvas->currentmarkerlist, 1);
    // The content fits in kHeight and the frame's top is never above the screen.
    EXPECT_LE(w->content()->height(), Window1::kHeight);
    EXPECT_GE(w->frameGeometry().top(), 0);
}

// Lists that are already there are kept in their order, and so is the current index.
TEST_F(WindowTest, ACanvasWithMarkerListsKeepsThem) {
    for (const char* name : {"Reds", "Blues"}) {
        auto m = std::make_shared<Markerthreadclass>();
        m->givenname = QString::fromLatin1(name);
        canvas->markerlist.append(m);
    }
    canvas->currentmarkerlist = 2;
    w->show();
    ASSERT_EQ(canvas->markerlist.ubound(), 2);
    EXPECT_EQ(canvas->markerlist[1]->givenname, QStringLiteral("Reds"));
    EXPECT_EQ(canvas->currentmarkerlist, 2);
}

// The canvas starts at (195, 18) in window coordinates. Its left column and top row count as
// beside it, as do the column and row just past its right and bottom edges. The handler returns
// false in every case and resets the panel only when the press is beside the canvas.
TEST_F(WindowTest, APressBesideTheCanvasDeselectsAndDropsTheFocus) {
    w->show();
    QApplication::setActiveWindow(w);
    const QRect r = w->windowRect(w->Canvas1());
    ASSERT_EQ(r.left(), 195);
    ASSERT_EQ(r.top(), 18);
    const int right = r.left() + r.width(), bottom = r.top() + r.height(), mid = 300;
    struct Case {
        int x, y;
        bool beside;
    } cases[] = {
        {195, mid, true},         {196, mid, false},   {right - 1, mid, false},
        {right, mid, true},       {400, 18, true},     {400, 19, false},
        {400, bottom - 1, false}, {400, bottom, true}, {20, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        w->clears = 0;
        w->Canvas1()->setFocus();
        EXPECT_FALSE(w->Event_MouseDown(c.x, c.y));
        EXPECT_EQ(w->clears, c.beside ? 1 : 0);
        if (c.beside) {
            EXPECT_EQ(QApplication::focusWidget(), nullptr);
        }
    }
    // A real click on the window's background reaches the same handler.
    w->clears = 0;
    // A real click at (190, 12), above and left of the canvas, goes through the same handler.
    QTest::mouseClick(w->content(), Qt::LeftButton, {}, QPoint(190, 12));
    EXPECT_EQ(w->clears, 1);
}

// A hit returns the marker list's number and makes it current. A miss returns 0 and leaves the
// current list alone, and so does a press on an empty row or on a panel with no lists.
TEST_F(WindowTest, WithinmarkerHitSquares) {
    auto addLists = [&](int n) {
        canvas->markerlist.clear();
        for (int i = 0; i < n; ++i)
            canvas->markerlist.append(std::make_shared<Markerthreadclass>());
    };
    struct Case {
        int lists, paintfrom, x, y, answer, current;
    } cases[] = {
        {1, 1, 5, 3, 1, 1},   {1, 1, 20, 18, 1, 1}, {1, 1, 4, 10, 0, 9},  {1, 1, 21, 10, 0, 9},
        {1, 1, 10, 2, 0, 9},  {1, 1, 10, 19, 0, 9}, {1, 1, 10, 23, 0, 9}, // the blank second row
        {8, 3, 12, 30, 4, 4}, {8, 3, 12, 83, 7, 7}, {8, 3, 12, 99, 0, 9}, {0, 1, 10, 10, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lists << " lists, " << c.x << "," << c.y);
        addLists(c.lists);
        w->Canvas34()->paintfrom = c.paintfrom;
        // The current list starts at 9, a number no case gives, so a miss shows it left alone and
        // a hit shows it set.
        canvas->currentmarkerlist = 9;
        EXPECT_EQ(w->withinmarker(c.x, c.y), c.answer);
        EXPECT_EQ(canvas->currentmarkerlist, c.current);
    }
}

// Closing the main window hides every other top-level widget and sets Timer3's mode to 0.
TEST_F(WindowTest, ClosingClosesEveryOtherWindow) {
    w->show();
    auto* a = new QLineEdit();
    auto* b = new QLineEdit();
    // Because of WA_DeleteOnClose, Qt deletes a itself when it is closed; b must be deleted here.
    a->setAttribute(Qt::WA_DeleteOnClose);
    a->show();
    b->show();
    w->close();
    EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Timer3()->mode(), 0);
    delete b;
    // Runs the deferred delete of a now, so it does not outlive the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace open_close_test

using namespace open_close_test;
