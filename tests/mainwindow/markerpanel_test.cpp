// The marker panel of the main window: its lists, painting, drops and double-click edits.
#include "app/DocumentHooks.h"
#include "app/Module1.h"
#include "canvas/DocumentCodec.h"
#include "canvas/MarkerCount.h"
#include "canvas/drawCanvasClass.h"
#include "controls/PopupControls.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/MarkerCanvasClass.h"
#include "mainwindow/Window1.h"
#include "mainwindow/WindowTimer.h"
#include "platform/Input.h"
#include "platform/ScriptedUiServices.h"
#include "shapes/ObjectKind.h"
#include "shapes/ShapeEditors.h"
#include "windows/EditMarkerListName.h"

#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;

namespace markerpanel_test {

struct MarkerPanelTest : WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        w->Timer3()->setEnabled(false);
        w->Canvas34_Open();
    }
    Markerthreadclass& list(int k) { return *canvas().markerlist.at(k); }
    void addLists(int upTo) {
        while (canvas().markerlist.ubound() < upTo)
            w->StaticText26_MouseDown();
    }
    // Two releases `ticks` and (dx, dy) apart.
    void doubleClick(int x, int y, int ticks = 5, int dx = 0, int dy = 0) {
        input->now += 100;
        w->Canvas34_MouseUp(x, y);
        input->now += ticks;
        w->Canvas34_MouseUp(x + dx, y + dy);
    }
    QColor panelPixel(int x, int y) {
        MarkerCanvasClass& panel = *w->Canvas34();
        panel.candraw();
        return QColor(panel.image().pixel(x, y));
    }
    static QRect markerBox(const shapeClass& m) { return QRect(m.left, m.top, m.width, m.height); }
    const QRect kCanvasBox{0, 0, 612, 791};
};

} // namespace markerpanel_test

using namespace markerpanel_test;

TEST_F(MarkerPanelTest, StartsWithMarkersOneAndDropsNumberedMarkers) {
    ASSERT_EQ(canvas().markerlist.ubound(), 1);
    EXPECT_EQ(list(1).givenname, QString("Markers 1"));
    EXPECT_EQ(list(1).dotcolor, Color(0x787878));
    EXPECT_EQ(canvas().currentmarkerlist, 1);
    EXPECT_TRUE(w->Canvas34_MouseDown(60, 60)); // not a badge: claimed, nothing dropped
    EXPECT_EQ(canvas().objectCount(), 0);

    w->dropMarker(1);
    w->dropMarker(1);
    ASSERT_EQ(canvas().objectCount(), 2);
    const shapeClass& first = *canvas().objectList.at(1);
    const shapeClass& second = *canvas().objectList.at(2);
    EXPECT_EQ(QRect(first.left, first.top, first.width, first.height), QRect(15, 300, 16, 16));
    EXPECT_EQ(first.text, QString("1"));
    EXPECT_EQ(first.fillclr, Color(0x787878));
    EXPECT_EQ(first.borderclr, Color(0xFFFFFF));
    EXPECT_EQ(first.markerlistname, QString("Markers 1"));
    EXPECT_EQ(QPoint(second.left, second.top), QPoint(15, 320));
    EXPECT_EQ(list(1).count, 2);

    addLists(2);
    list(2).count = 3;
    w->dropMarker(2);
    const shapeClass& third = *canvas().objectList.at(3);
    EXPECT_EQ(QPoint(third.left, third.top), QPoint(35, 360));
    EXPECT_EQ(third.text, QString("4"));
}

TEST_F(MarkerPanelTest, PlusTakesTheFirstFreeNameAndArrowsScroll) {
    list(1).givenname = QStringLiteral("markers 2");
    w->StaticText26_MouseDown();
    EXPECT_EQ(list(2).givenname, QString("Markers 3"));
    addLists(6);
    w->Timer3_Action();
    EXPECT_TRUE(w->PopupArrow1()->isEnabled());
    EXPECT_FALSE(w->PopupArrow2()->isEnabled());
    w->PopupArrow1_MouseDown();
    EXPECT_EQ(w->Canvas34()->paintfrom, 2);
    w->PopupArrow1_MouseDown(); // lists 2 to 6 show: no further
    EXPECT_EQ(w->Canvas34()->paintfrom, 2);
    w->Timer3_Action();
    EXPECT_TRUE(w->PopupArrow2()->isEnabled());
    w->PopupArrow2_MouseDown();
    EXPECT_EQ(w->Canvas34()->paintfrom, 1);

    // Fewer lists after a document was read: the top row comes back within them.
    w->Canvas34()->paintfrom = 5;
    canvas().markerlist.remove(6);
    canvas().markerlist.remove(5);
    w->Canvas34()->candraw();
    EXPECT_EQ(w->Canvas34()->paintfrom, 1);
}

TEST_F(MarkerPanelTest, PanelPaintsRowsSeparatorsAndThePlaceholder) {
    list(1).dotcolor = Color(200, 24, 14);
    // Dot swatch inside its frame, the frame, the separator (16-bit: 180 reads back 181).
    EXPECT_EQ(panelPixel(97, 10), QColor(206, 24, 8));
    EXPECT_EQ(panelPixel(90, 2), QColor(0, 0, 0));
    EXPECT_EQ(panelPixel(60, 20), QColor(181, 181, 181));
    EXPECT_EQ(panelPixel(150, 50), QColor(181, 181, 181)); // right edge
    EXPECT_EQ(panelPixel(60, 50), QColor(255, 255, 255));

    canvas().markerlist.clear();
    MarkerCanvasClass& panel = *w->Canvas34();
    panel.graphics().setForeColor(Color(0, 0, 255));
    panel.graphics().fillRect(0, 0, panel.width(), panel.height());
    EXPECT_EQ(panelPixel(97, 10), QColor(120, 120, 120));
    EXPECT_EQ(panelPixel(122, 10), QColor(255, 255, 255));
    EXPECT_EQ(panelPixel(60, 50), QColor(255, 255, 255)); // cleared, no separator
    EXPECT_EQ(panelPixel(60, 20), QColor(255, 255, 255));
}

TEST_F(MarkerPanelTest, DoubleClicksWithinTwentyTicksAndFivePixelsRecolour) {
    w->dropMarker(1);
    canvas().addObject(17, 0, 0, 16, 16);
    canvas().objectList.at(2)->markerlistname = QStringLiteral("markers 1"); // any case
    canvas().addObject(17, 0, 0, 16, 16);
    canvas().objectList.at(3)->markerlistname = QStringLiteral("Other");
    const Color red(255, 0, 0);

    user->queueColor(red);
    doubleClick(95, 10, 20);      // too slow
    doubleClick(95, 10, 5, 5, 0); // too far
    EXPECT_TRUE(user->colorPrompts.isEmpty());
    doubleClick(95, 10, 19, 4, 4);
    EXPECT_EQ(user->colorPrompts, QStringList({"Select a fill color"}));
    EXPECT_EQ(list(1).dotcolor, red);
    EXPECT_EQ(canvas().objectList.at(1)->fillclr, red);
    EXPECT_EQ(canvas().objectList.at(2)->fillclr, red);
    EXPECT_NE(canvas().objectList.at(3)->fillclr, red);
    EXPECT_TRUE(w->havedragged);

    w->havedragged = false;
    user->queueColor(Color(0, 0, 0));
    doubleClick(120, 10);
    EXPECT_EQ(user->colorPrompts.last(), QString("Select a font color"));
    EXPECT_EQ(canvas().objectList.at(1)->borderclr, Color(0, 0, 0));
    doubleClick(120, 10); // cancelled: nothing changes
    EXPECT_EQ(list(1).textcolor, Color(0, 0, 0));
    doubleClick(10, 10); // the badge column edits nothing
    doubleClick(95, 30); // a row without a list
    EXPECT_EQ(user->colorPrompts.size(), 3);
}

TEST_F(MarkerPanelTest, RenameSetsNameAndNextNumberAndCancelNeverReapplies) {
    w->dropMarker(1);
    user->queueModal(QStringLiteral("EditMarkerListName"), {kListNameOkay, "Reds\n10"});
    doubleClick(40, 10);
    EXPECT_EQ(Module1().pendingstring, QString("Reds"));
    EXPECT_EQ(list(1).givenname, QString("Reds"));
    EXPECT_EQ(list(1).count, 9);
    EXPECT_EQ(canvas().objectList.at(1)->markerlistname, QString("Reds"));
    EXPECT_TRUE(w->havedragged);
    w->dropMarker(1);
    EXPECT_EQ(canvas().objectList.at(2)->text, QString("10"));
    EXPECT_EQ(canvas().objectList.at(2)->top, 480);

    list(1).givenname = QStringLiteral("Changed");
    doubleClick(40, 10); // closed without a button
    EXPECT_EQ(list(1).givenname, QString("Changed"));
    EXPECT_EQ(list(1).count, 10);
}

TEST_F(MarkerPanelTest, ATypedNextNumberStaysWithinTheReachOfCounts) {
    list(1).count = 150; // a three-digit next number lets three characters be typed
    for (auto [typed, count] :
         {std::pair{"9e9", kMarkerCountReach}, {"-9e9", -kMarkerCountReach}}) {
        SCOPED_TRACE(typed);
        user->queueModal(QStringLiteral("EditMarkerListName"),
                         {kListNameOkay, QStringLiteral("Reds\n") + QLatin1String(typed)});
        doubleClick(40, 10);
        EXPECT_EQ(list(1).count, count);
        w->dropMarker(1);
        const shapeClass& marker = *canvas().objectList.at(canvas().objectCount());
        EXPECT_EQ(marker.text, QString::number(count + 1));
        EXPECT_TRUE(kCanvasBox.contains(markerBox(marker))) << marker.left << "," << marker.top;
    }
}

// Markers 1 to 25 go down the list's column from 300 as they always did (the 25th reaches
// 5 pixels below the canvas); every later one takes a free place inside it.
TEST_F(MarkerPanelTest, EveryDroppedMarkerLiesInsideTheCanvas) {
    addLists(3);
    QSet<QPair<int, int>> taken;
    for (int n = 1; n <= 60; ++n) {
        for (int k = 1; k <= 3; ++k) {
            ASSERT_TRUE(w->Canvas34_MouseDown(10, 20 * (k - 1) + 10)); // list k's badge
            const shapeClass& m = last();
            SCOPED_TRACE(QStringLiteral("list %1 marker %2").arg(k).arg(n).toStdString());
            EXPECT_EQ(m.text, QString::number(n));
            if (n <= 25)
                EXPECT_EQ(QPoint(m.left, m.top), QPoint(20 * k - 5, 280 + 20 * n));
            else
                EXPECT_TRUE(kCanvasBox.contains(markerBox(m))) << m.left << "," << m.top;
            EXPECT_FALSE(taken.contains({m.left, m.top}));
            taken.insert({m.left, m.top});
        }
    }
    // The 26th of list 1 heads the column right of the three lists' columns.
    EXPECT_EQ(QPoint(canvas().objectList.at(75 + 1)->left, canvas().objectList.at(75 + 1)->top),
              QPoint(75, 300));

    list(1).count = -1; // the next marker shows 0, just above the first
    w->dropMarker(1);
    EXPECT_EQ(QPoint(last().left, last().top), QPoint(15, 280));

    // Far lists, far numbers and numbers below 1 land inside the canvas as well.
    addLists(40);
    for (auto [k, count] : {std::pair{31, 0},
                            {40, 24},
                            {1, 5000},
                            {1, -1},
                            {2, -200},
                            {40, kMarkerCountReach},
                            {40, -kMarkerCountReach}}) {
        SCOPED_TRACE(QStringLiteral("list %1 count %2").arg(k).arg(count).toStdString());
        list(k).count = count;
        w->dropMarker(k);
        EXPECT_TRUE(kCanvasBox.contains(markerBox(last())));
    }
}

// The 60th marker of a list shows on the canvas, in the 300 dpi export and in print.
TEST_F(MarkerPanelTest, TheSixtiethMarkerIsPaintedOnScreenAndInPrint) {
    w->show();
    const Color dot(200, 24, 14);
    list(1).dotcolor = dot;
    for (int n = 1; n <= 60; ++n)
        w->dropMarker(1);
    const shapeClass& m = last();
    ASSERT_EQ(m.text, QString("60"));
    const QImage shown = w->Canvas1()->image();
    EXPECT_EQ(QColor(shown.pixel(m.left + 8, m.top + 2)), dot.toQColor());

    QTemporaryDir dir;
    user->queueSaveFile(dir.filePath(QStringLiteral("markers")));
    ASSERT_TRUE(w->_ExportasJPEGPrintResolution300dpi_Action());
    // The closed indicator goes now, as the event loop would take it, not in a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w->ppic);
    EXPECT_EQ(w->ppic->width(), 4 * 612);
    EXPECT_EQ(QColor(w->ppic->image().pixel(4 * (m.left + 8), 4 * (m.top + 2) + 2)),
              dot.toQColor());
}

TEST_F(MarkerPanelTest, AMarkerOfALongListIsReadBackWhereItWasDropped) {
    list(1).count = 600;
    w->dropMarker(1);
    const shapeClass& marker = *canvas().objectList.at(canvas().objectCount());
    const QPoint place(marker.left, marker.top);
    EXPECT_TRUE(kCanvasBox.contains(markerBox(marker)));
    const QByteArray written = doc::documentBytes(canvas());
    auto content = doc::parseDocument(written, doc::canvasObjectMaker(canvas()));
    ASSERT_TRUE(content);
    doc::installDocument(canvas(), std::move(*content));
    EXPECT_EQ(doc::documentBytes(canvas()), written);
    EXPECT_EQ(QPoint(last().left, last().top), place);
}

TEST_F(MarkerPanelTest, RecolouringABigListBackAndForthRepaintsEveryBadge) {
    // More markers than one colouring of badges that fits a small memo, recoloured back and
    // forth: every badge on the canvas shows the chosen colour each time.
    w->show();
    for (int i = 0; i < 300; ++i) {
        const int x = 20 + (i % 20) * 25, y = 20 + (i / 20) * 25;
        canvas().addObject(17, x, y, 16, 16);
        last().markerlistname = QStringLiteral("Markers 1");
        last().text = QString::number(i + 1);
    }
    for (const Color c : {Color(200, 24, 14), Color(68, 78, 236), Color(200, 24, 14)}) {
        user->queueColor(c);
        const int before = w->Canvas1()->surfaceChanges();
        w->recolourMarkerList(1, true);
        EXPECT_EQ(w->Canvas1()->surfaceChanges(), before + 1); // one repaint
        const QImage shown = w->Canvas1()->image();
        for (int i = 0; i < 300; ++i) {
            const int x = 20 + (i % 20) * 25, y = 20 + (i / 20) * 25;
            ASSERT_EQ(QColor(shown.pixel(x + 8, y + 2)), c.toQColor()) << i;
        }
    }
}

// A document may hold no marker list (another tool's, an older layout). Read in, the canvas
// gets "Markers 1" as at start-up, the panel shows that list alone, and its badge numbers.
TEST_F(MarkerPanelTest, ADrawingWithoutMarkerListsGetsMarkersOne) {
    addLists(2);
    w->dropMarker(1);
    w->dropMarker(2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NoLists.dyx"));
    {
        drawCanvasClass source; // no marker list
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doc::documentBytes(source));
    }
    ASSERT_TRUE(documentHooks().readDocument(path));
    ASSERT_EQ(canvas().markerlist.ubound(), 1);
    EXPECT_EQ(list(1).givenname, QString("Markers 1"));
    EXPECT_EQ(list(1).count, 0);
    EXPECT_EQ(list(1).dotcolor, Color(0x787878));
    EXPECT_EQ(canvas().currentmarkerlist, 1);
    EXPECT_FALSE(saveOfferDue()); // read and left alone: nothing to save

    w->Timer3_Action(); // the panel's refresh
    const QImage shown = w->Canvas34()->image();
    EXPECT_EQ(QColor(shown.pixel(122, 10)), QColor(255, 255, 255)); // list 1's number swatch
    EXPECT_EQ(QColor(shown.pixel(90, 22)), QColor(255, 255, 255));  // no second row
    EXPECT_EQ(QColor(shown.pixel(97, 30)), QColor(255, 255, 255));
    EXPECT_EQ(shown, (w->Canvas34()->candraw(), w->Canvas34()->image()));

    EXPECT_TRUE(w->Canvas34_MouseDown(10, 10)); // the first badge
    ASSERT_EQ(canvas().objectCount(), 1);
    EXPECT_EQ(last().kindCode(), 17);
    EXPECT_EQ(last().text, QString("1"));
    EXPECT_EQ(last().markerlistname, QString("Markers 1"));
    EXPECT_EQ(list(1).count, 1);
}

// Markers of a list the document does not hold (made elsewhere): the list the canvas makes
// for them, or a "+" that makes one of their name, numbers on after the highest of them.
TEST_F(MarkerPanelTest, AListMadeForMarkersOnTheCanvasNumbersOnAfterThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Unlisted.dyx"));
    {
        drawCanvasClass source; // markers of two lists, no list
        const struct {
            const char* list;
            const char* text;
        } markers[] = {{"markers 1", "3"},
                       {"Markers 1", "7"},
                       {"Markers 1", "Go"},
                       {"Markers 2", "4"},
                       {"Other", "12"}};
        for (const auto& m : markers) {
            source.addObject(17, 15, 300, 16, 16);
            source.objectList.at(source.objectCount())->markerlistname = m.list;
            source.objectList.at(source.objectCount())->text = m.text;
        }
        source.addObject(ObjectKind::text, 0, 0, 40, 12); // not a marker
        source.objectList.at(source.objectCount())->markerlistname = "Markers 1";
        source.objectList.at(source.objectCount())->text = "99";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doc::documentBytes(source));
    }
    ASSERT_TRUE(documentHooks().readDocument(path));
    ASSERT_EQ(canvas().markerlist.ubound(), 1);
    EXPECT_EQ(list(1).count, 7);
    w->dropMarker(1);
    EXPECT_EQ(last().text, QString("8"));

    w->StaticText26_MouseDown();
    EXPECT_EQ(list(2).givenname, QString("Markers 2"));
    EXPECT_EQ(list(2).count, 4);
    w->StaticText26_MouseDown();
    EXPECT_EQ(list(3).count, 0); // "Markers 3": none on the canvas
}
