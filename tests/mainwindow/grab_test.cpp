// Renders the main window offscreen; with DRILLYARD_GRAB set, saves it there as a PNG.
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <gtest/gtest.h>

using namespace dy;

TEST(MainWindowGrab, RendersTheWholeWindow) {
    Window1& w = Window1::instance();
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.hasOpened());
    // The test screen is short: make the window its full size first.
    const int menu = w.height() - w.centralArea()->height();
    w.resize(Window1::kWidth, Window1::kHeight + menu);
    QApplication::processEvents();
    EXPECT_EQ(&Window1::instance(), &w); // one main window
    const QImage img = w.grab().toImage();
    EXPECT_GE(img.width(), 1001);
    EXPECT_GE(img.height(), 824);
    if (const QByteArray path = qgetenv("DRILLYARD_GRAB"); !path.isEmpty()) img.save(path);

    // In a short window the canvas keeps its full height and paints all of it.
    w.resize(Window1::kWidth, 580 + menu);
    QApplication::processEvents();
    const QImage small = w.Canvas1()->grab().toImage();
    ASSERT_EQ(small.height(), 791);
    const QImage full = w.Canvas1()->image();
    EXPECT_EQ(full.height(), 791);
    EXPECT_EQ(small.pixel(300, 780), full.pixel(300, 780));
    EXPECT_NE(small.pixel(300, 780), qRgb(255, 255, 255)); // painted, not the blank backing
    if (const QByteArray path = qgetenv("DRILLYARD_GRAB_SMALL"); !path.isEmpty())
        w.grab().toImage().save(path);
    Window1::destroy();
}

TEST(MainWindowGrab, StripesRunStraightThroughThePenaltyBoxesAtEveryHeight) {
    Window1& w = Window1::instance();
    w.show();
    QApplication::processEvents();
    theCanvas().fieldtype = 0; // full field
    theCanvas().fieldscheme = 2;
    const QRgb green = qRgb(0x12, 0xBD, 0x57), light = qRgb(0x0F, 0xC6, 0x5D);
    // The window keeps the canvas at its full height; other heights are painted the same.
    for (int height : {580, 700, 824}) {
        SCOPED_TRACE(height);
        w.Canvas1()->resize(612, height - 33);
        QApplication::processEvents();
        theCanvas().redraw();
        QApplication::processEvents();
        const QImage img = w.Canvas1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.height(), height - 33);
        if (const QByteArray dir = qgetenv("DRILLYARD_GRAB_HEIGHTS"); !dir.isEmpty())
            img.save(QString::fromLocal8Bit(dir) + QStringLiteral("/canvas-%1.png").arg(height));
        // Beside the boxes (x 20) and inside them (x 250), row by row: wherever both show
        // grass, they show the same band.
        int grassRows = 0, mismatches = 0;
        for (int y = 1; y < img.height() - 1; ++y) {
            const QRgb beside = img.pixel(20, y), inside = img.pixel(250, y);
            const bool grassBeside = beside == green || beside == light;
            const bool grassInside = inside == green || inside == light;
            if (!grassBeside || !grassInside) continue;
            ++grassRows;
            if (beside != inside) ++mismatches;
        }
        EXPECT_GT(grassRows, img.height() / 2);
        EXPECT_EQ(mismatches, 0);
        // The frame is closed: the last row and column are black (the markings, painted after
        // it, may cross it where the pitch runs past the canvas).
        for (int x : {5, 60, img.width() - 60, img.width() - 5})
            EXPECT_EQ(img.pixel(x, img.height() - 1), qRgb(0, 0, 0)) << x;
        for (int y : {5, img.height() / 2, img.height() - 5})
            EXPECT_EQ(img.pixel(img.width() - 1, y), qRgb(0, 0, 0)) << y;
    }
    Window1::destroy();
}
