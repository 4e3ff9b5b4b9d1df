// The framework's standard controls as the main window uses them: their events reach
// the holder, and the toggle button and screenshot well keep their contract.
#include "FakeServices.h"
#include "controls/DrawingButtonClass.h"
#include "controls/Listbox.h"
#include "controls/PopupControls.h"
#include "controls/TextControls.h"
#include "controls/screenshotwell.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

using namespace dy;
using namespace dy::test;

namespace standard_controls_test {

TEST(PopupMenu, ChangeAndAPressThatKeepsTheMenuClosed) {
    PopupMenu p;
    p.addItems({"a", "b"});
    int changes = 0;
    p.bindEvent("Change", [&](EventArgs&) {
        ++changes;
        return false;
    });
    p.setListIndex(1); // also a change made by code
    EXPECT_EQ(changes, 1);
    p.setListIndex(1); // once per setting, also for the row already chosen
    EXPECT_EQ(changes, 2);
    p.clear(); // rows added or removed by code raise none
    p.addItem(QStringLiteral("c"));
    p.addItems({"d", "e"});
    p.removeItem(0);
    EXPECT_EQ(changes, 2);
    emit p.activated(2); // a user's choice
    EXPECT_EQ(changes, 3);
    bool pressed = false;
    p.bindEvent("MouseDown", [&](EventArgs&) { return pressed = true; });
    p.resize(100, 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), p.mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&p, &press);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(p.view()->isVisible());
}

TEST(Listbox, HiddenCellsAndBackgroundsBelowTheLastRow) {
    Listbox list;
    list.setShownColumns(1);
    list.setDefaultRowHeight(18);
    list.resize(160, 100);
    list.addRow({"Keeper", "1"});
    EXPECT_EQ(list.cell(0, 1), "1");
    EXPECT_TRUE(list.isColumnHidden(1));
    QList<int> rows;
    list.bindEvent("CellBackgroundPaint", [&](EventArgs& a) {
        rows << a.row;
        a.g->setForeColor(Color(0xA3A3A3u));
        a.g->fillRect(0, 0, a.g->width(), a.g->height());
        return true;
    });
    list.show();
    const QImage shot = list.grab().toImage();
    EXPECT_TRUE(rows.contains(0));
    EXPECT_TRUE(rows.contains(3)); // rows past the end get their background painted too
    EXPECT_EQ(shot.pixelColor(80, 60), QColor(0xA3, 0xA3, 0xA3));
}

TEST(DrawingButtonClass, StateIsThePictureShown) {
    DrawingButtonClass b;
    EXPECT_EQ(b.originalstate, 0);
    EXPECT_EQ(b.currentstate, 0);
    EXPECT_EQ(b.CurrentObject, 0);
    const PicturePtr off = solidPicture(33, 28, Color(0xDDDDDDu));
    const PicturePtr down = solidPicture(33, 28, Color(0x999999u));
    const PicturePtr on = solidPicture(33, 28, Color(0x333333u));
    b.setBackdrop(off);
    EXPECT_FALSE(b.showsPicture(on));
    b.setBackdrop(down); // pressed counts as off
    EXPECT_FALSE(b.showsPicture(on));
    b.setBackdrop(on);
    EXPECT_TRUE(b.showsPicture(on));
    EXPECT_FALSE(b.showsPicture(solidPicture(33, 28, Color(0x333333u)))); // same look, other object
    b.setBackdrop(nullptr);
    EXPECT_FALSE(b.showsPicture(nullptr)); // two missing pictures are no state
    // An open button shows a new backdrop at once.
    b.resize(33, 28);
    b.open();
    b.setBackdrop(on);
    EXPECT_EQ(pixelOf(b.image(), 16, 14), Color(0x333333u));
}

TEST(ScreenshotWell, EmptyUntilSomethingIsDropped) {
    screenshotwell w;
    EXPECT_FALSE(w.bugreppic);
    EXPECT_TRUE(w.picasbase64.isEmpty());
}

TEST(Label, PressReachesTheHolder) {
    Label l;
    l.resize(10, 10);
    EventArgs seen;
    l.bindEvent("MouseDown", [&](EventArgs& a) {
        seen = a;
        return true;
    });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 4), l.mapToGlobal(QPointF(3, 4)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&l, &press);
    EXPECT_EQ(seen.x, 3);
    EXPECT_EQ(seen.y, 4);
}

TEST(BevelButton, ClickRaisesAction) {
    BevelButton b;
    int actions = 0;
    b.bindEvent("Action", [&](EventArgs&) {
        ++actions;
        return false;
    });
    b.click();
    EXPECT_EQ(actions, 1);
}

} // namespace standard_controls_test

using namespace standard_controls_test;
