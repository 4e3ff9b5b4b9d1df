// The controls driven through Qt's own mouse events, as a user drives them.
#include "FakeServices.h"
#include "controls/Colorwellclass.h"
#include "controls/SliderCanvasClass.h"
#include "platform/Input.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;

namespace qt_events_test {

// Builds a mouse event in widget-local coordinates, derives the global point from them, and sends
// it synchronously, so the control has handled it when send returns.
void send(QWidget& w, QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
    const QPointF local(p);
    QMouseEvent e(type, local, w.mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

TEST(QtEvents, SliderDragsByMouseEvents) {
    SliderCanvasClass s;
    s.setPictureSources({}, {}); // the drawn track and thumb
    s.resize(109, 26);
    s.value = 0;
    s.maximum = 100;
    int changes = 0;
    s.bindEvent("valuechanged", [&](EventArgs&) {
        ++changes;
        return false;
    });
    s.open();
    // Pressing on the thumb at x 3 and moving far past the right end clamps the value to the
    // maximum; the move raises valuechanged once and the release raises nothing more.
    send(s, QEvent::MouseButtonPress, {3, 13}, Qt::LeftButton);
    send(s, QEvent::MouseMove, {200, 13}, Qt::LeftButton);
    send(s, QEvent::MouseButtonRelease, {200, 13}, Qt::NoButton);
    EXPECT_EQ(s.value, 100);
    EXPECT_EQ(changes, 1);
    send(s, QEvent::MouseMove, {0, 13}, Qt::NoButton); // no button held: not a drag
    EXPECT_EQ(s.value, 100);
}

TEST(QtEvents, ColourWellDoubleClickByMouseEvents) {
    FakeServices services;
    auto input = std::make_shared<ManualInput>();
    // The tick clock is replaced by a manual one so the click timing is fixed: the two clicks
    // below are 5 ticks apart.
    auto oldClock = setTickClock(input);
    Colorwellclass well;
    well.setObjectName("colorcanvas1");
    well.resize(32, 32);
    well.open();
    int doubles = 0;
    well.bindEvent("doubleclicked", [&](EventArgs&) {
        ++doubles;
        return false;
    });
    input->now = 500;
    send(well, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    send(well, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
    input->now = 505;
    send(well, QEvent::MouseButtonDblClick, {11, 11}, Qt::LeftButton);
    send(well, QEvent::MouseButtonRelease, {11, 11}, Qt::NoButton);
    EXPECT_EQ(doubles, 1);
    // dubclick is cleared again once the release after the double click has been handled.
    EXPECT_FALSE(well.dubclick);
    // Puts the previous clock back, so later tests use the clock they expect.
    setTickClock(oldClock);
}

} // namespace qt_events_test

using namespace qt_events_test;
