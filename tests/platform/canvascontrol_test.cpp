// The canvas-control base: drawing goes to the backing image, the screen shows the
// backing, resizing makes a new backing, and mouse hooks run guarded.
#include "platform/EventGuard.h"
#include "platform/ui/CanvasControl.h"

#include "support/QtPrinters.h"
#include <QTest>

#include <gtest/gtest.h>
#include <stdexcept>

using namespace dy;

namespace canvascontrol_test {

// Each hook appends a line to events, so a test can compare the exact order of press, drag and
// release that the base class passed on. acceptPress is what the press hook returns, and
// throwOnDown makes that hook throw after recording the press.
class Probe : public CanvasControl {
public:
    int contentPaints = 0;
    bool acceptPress = true;
    bool throwOnDown = false;
    QStringList events;

protected:
    // contentPaints shows whether a resize repainted. The 4x4 fill at the origin lets a test read
    // pixel (1,1) to see which colour the repaint used.
    void paintContent(Graphics& g) override {
        ++contentPaints;
        g.fillRect(0, 0, 4, 4); // in the current fore colour
    }
    bool mouseDown(int x, int y) override {
        events << QStringLiteral("down %1,%2").arg(x).arg(y);
        if (throwOnDown) throw std::runtime_error("down");
        // A false return declines the press, and the second half of the drag test shows that the
        // move and release after it are then not passed on.
        return acceptPress;
    }
    void mouseDrag(int x, int y) override { events << QStringLiteral("drag %1,%2").arg(x).arg(y); }
    void mouseUp(int x, int y) override { events << QStringLiteral("up %1,%2").arg(x).arg(y); }
};

} // namespace canvascontrol_test

using namespace canvascontrol_test;

// Drawing goes through graphics() with no paint event. Red is expected at (12,12) inside the 5x5
// square at (10,10), both in the backing and in the grabbed screen, and white at (30,20) outside
// it.
TEST(CanvasControl, DrawingOutsidePaintShowsThroughTheBacking) {
    Probe c;
    c.resize(40, 30);
    c.graphics().setForeColor(Color(0xFF0000));
    c.graphics().fillRect(10, 10, 5, 5);
    EXPECT_EQ(Color::fromQRgb(c.backing().pixel(12, 12)), Color(0xFF0000));
    const QImage shown = c.grab().toImage();
    EXPECT_EQ(Color::fromQRgb(shown.pixel(12, 12)), Color(0xFF0000));
    EXPECT_EQ(Color::fromQRgb(shown.pixel(30, 20)), Color(0xFFFFFF));
}

// Colour and pen width are set on the 40x30 backing. After the resize to 80x60 the backing has the
// new size, paintContent ran again, and (1,1) inside its 4x4 fill is green. The fill at (70,50)
// then lands at (71,51), so drawing reaches the new area.
TEST(CanvasControl, ResizingMakesANewBackingAndKeepsTheGraphicsState) {
    Probe c;
    c.resize(40, 30);
    c.graphics().setForeColor(Color(0x00FF00));
    c.graphics().setPenWidth(3);
    const int before = c.contentPaints;
    c.resize(80, 60);
    EXPECT_EQ(c.backing().size(), QSize(80, 60));
    EXPECT_GT(c.contentPaints, before);
    EXPECT_EQ(c.graphics().penWidth(), 3);
    EXPECT_EQ(Color::fromQRgb(c.backing().pixel(1, 1)),
              Color(0x00FF00)); // repainted with the state
    c.graphics().fillRect(70, 50, 2, 2);
    EXPECT_EQ(c.graphics().width(), 80);
    EXPECT_EQ(Color::fromQRgb(c.backing().pixel(71, 51)), Color(0x00FF00));
}

TEST(CanvasControl, DragAndReleaseFollowOnlyAnAcceptedPress) {
    Probe c;
    c.resize(50, 50);
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(&c, QPoint(9, 9)); // the button is still down: a drag
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(10, 11));
    EXPECT_EQ(c.events, (QStringList{QStringLiteral("down 5,6"), QStringLiteral("drag 9,9"),
                                     QStringLiteral("up 10,11")}));

    c.events.clear();
    // With the press declined, only the down line should be recorded.
    c.acceptPress = false;
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(&c, QPoint(9, 9));
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(10, 11));
    EXPECT_EQ(c.events, QStringList{QStringLiteral("down 5,6")});
}

TEST(CanvasControl, AFailingHookIsReportedAndDoesNotLeaveTheEventHandler) {
    int reports = 0;
    // The counting handler is installed here and the previous one is put back after the press and
    // release.
    auto previous = setUncaughtHandler([&](const char*, std::exception_ptr) { ++reports; });
    Probe c;
    c.resize(50, 50);
    c.throwOnDown = true;
    // The handler is called once. Because the hook threw instead of returning true, the press is
    // not accepted and the release that follows is not passed to mouseUp.
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(5, 6));
    setUncaughtHandler(previous);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(c.events,
              QStringList{QStringLiteral("down 5,6")}); // the failed press was not accepted
}
