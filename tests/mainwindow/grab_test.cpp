// Renders the main window offscreen; with DRILLYARD_GRAB set, saves it there as a PNG.
#include "mainwindow/Window1.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

using namespace dy;

TEST(MainWindowGrab, RendersTheWholeWindow) {
    Window1& w = Window1::instance();
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.hasOpened());
    // The test screen is short: make the window its full height first.
    w.resize(w.width(), Window1::kHeight + w.height() - w.content()->height());
    QApplication::processEvents();
    EXPECT_EQ(&Window1::instance(), &w); // one main window
    const QImage img = w.grab().toImage();
    EXPECT_GE(img.width(), 1001);
    EXPECT_GE(img.height(), 824);
    if (const QByteArray path = qgetenv("DRILLYARD_GRAB"); !path.isEmpty()) img.save(path);

    // At the smallest height the canvas still paints its whole (shorter) area.
    const int frame = w.height() - w.content()->height();
    w.resize(w.width(), Window1::kMinHeight + frame);
    QApplication::processEvents();
    const QImage small = w.Canvas1()->grab().toImage();
    ASSERT_EQ(small.height(), 547);
    const QImage full = w.Canvas1()->image();
    EXPECT_EQ(full.height(), 547);
    EXPECT_EQ(small.pixel(300, 540), full.pixel(300, 540));
    EXPECT_NE(small.pixel(300, 540), qRgb(255, 255, 255)); // painted, not the blank backing
    if (const QByteArray path = qgetenv("DRILLYARD_GRAB_SMALL"); !path.isEmpty())
        w.grab().toImage().save(path);
    Window1::destroy();
}
