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
    EXPECT_EQ(&Window1::instance(), &w); // one main window
    const QImage img = w.grab().toImage();
    EXPECT_GE(img.width(), 1001);
    EXPECT_GE(img.height(), 824);
    if (const QByteArray path = qgetenv("DRILLYARD_GRAB"); !path.isEmpty()) img.save(path);
    Window1::destroy();
}
