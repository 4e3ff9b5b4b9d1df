// The splitter: bounds in both directions, following the grab point, and the grip.
#include "assets/Cursors.h"
#include "controls/splitterClass.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace dy;

namespace splitter_test {

// The help window's bar: 7 by 352 at (223, 51), moving between 214 and 300.
struct Bar {
    QWidget window;
    splitterClass* bar = new splitterClass(&window);
    QList<int> moves;
    Bar() {
        window.resize(800, 500);
        bar->setGeometry(223, 51, 7, 352);
        bar->minleft = 214;
        bar->maxleft = 300;
        bar->bindEvent("movedsplitter", [this](EventArgs& a) {
            moves << a.distance;
            return false;
        });
        bar->open();
    }
    // The pointer in window coordinates, as the bar sees it.
    void press(int wx, int wy) { bar->pressAt(wx - bar->x(), wy - bar->y()); }
    void drag(int wx, int wy) { bar->dragAt(wx - bar->x(), wy - bar->y()); }
};

TEST(Splitter, StopsAtItsLeftBoundAndMovesBackRight) {
    Bar b;
    b.press(226, 100);
    b.drag(176, 100);
    EXPECT_EQ(b.bar->x(), 214);
    EXPECT_EQ(b.moves, QList<int>({-50}));
    b.drag(170, 100); // further left: nothing
    EXPECT_EQ(b.bar->x(), 214);
    EXPECT_EQ(b.moves.size(), 1);
    b.drag(186, 100); // 30 back, still left of the grab point: nothing
    EXPECT_EQ(b.bar->x(), 214);
    EXPECT_EQ(b.moves.size(), 1);
    b.drag(227, 100); // past the grab point (217 + 3): the bar follows again
    EXPECT_EQ(b.bar->x(), 214 + 10);
    EXPECT_EQ(b.moves.last(), 10);
}

TEST(Splitter, StopsAtItsRightBound) {
    Bar b;
    b.press(226, 100);
    b.drag(400, 100);
    EXPECT_EQ(b.bar->x(), 300);
    EXPECT_EQ(b.moves, QList<int>({174})); // the step asked for, though stopped short
    b.drag(420, 100);
    EXPECT_EQ(b.moves.size(), 1);
}

TEST(Splitter, OutOfBoundsBarMovesOnlyTowardsItsRange) {
    Bar b;
    b.bar->move(200, 51); // left of minleft
    b.press(203, 100);
    b.drag(190, 100);
    EXPECT_EQ(b.bar->x(), 200);
    EXPECT_TRUE(b.moves.isEmpty());
    b.drag(213, 100);
    EXPECT_EQ(b.bar->x(), 210);
    EXPECT_EQ(b.moves, QList<int>({10}));

    b.bar->move(320, 51); // right of maxleft
    b.press(323, 100);
    b.drag(340, 100);
    EXPECT_EQ(b.bar->x(), 320);
    b.drag(313, 100);
    EXPECT_EQ(b.bar->x(), 310);
}

TEST(Splitter, IgnoresMotionAcrossItsDirection) {
    Bar b;
    b.press(226, 100);
    b.drag(226, 300);
    b.bar->releaseAt(3, 200);
    EXPECT_EQ(b.bar->pos(), QPoint(223, 51));
    EXPECT_TRUE(b.moves.isEmpty());

    QWidget window;
    window.resize(400, 500);
    splitterClass v(&window);
    v.isvert = true;
    v.mintop = 100;
    v.maxtop = 300;
    v.setGeometry(0, 200, 400, 7);
    v.open();
    v.pressAt(50, 3);
    v.dragAt(150, 3);
    EXPECT_EQ(v.pos(), QPoint(0, 200));
}

TEST(Splitter, UpDownBoundsByFormulaFollowTheWindowHeight) {
    QWidget window;
    window.resize(600, 500);
    splitterClass v(&window);
    v.isvert = true;
    v.topsbyformula = true;
    v.mintopfromwintop = 300;
    v.maxtopfromwinheight = 100;
    v.parentwindow = &window;
    v.setGeometry(0, 300, 600, 7);
    QList<int> moves;
    v.bindEvent("movedsplitter", [&](EventArgs& a) {
        moves << a.distance;
        return false;
    });
    v.open();
    auto pressW = [&](int wy) { v.pressAt(10, wy - v.y()); };
    auto dragW = [&](int wy) { v.dragAt(10, wy - v.y()); };
    pressW(303);
    dragW(50);
    EXPECT_EQ(v.y(), 200);
    dragW(700);
    EXPECT_EQ(v.y(), 400);
    window.resize(600, 600);
    pressW(403);
    dragW(1000);
    EXPECT_EQ(v.y(), 500);
    pressW(503);
    dragW(0);
    EXPECT_EQ(v.y(), 300);
    EXPECT_EQ(moves.size(), 4);

    v.parentwindow = nullptr; // nothing to measure: the bar stays
    pressW(303);
    dragW(350);
    EXPECT_EQ(v.y(), 300);
}

TEST(Splitter, CursorAndOpenEvent) {
    QWidget window;
    splitterClass h(&window), v(&window);
    v.isvert = true;
    int opened = 0;
    h.bindEvent("Open", [&](EventArgs&) {
        ++opened;
        return false;
    });
    h.open();
    v.open();
    EXPECT_EQ(opened, 1);
    // The program's resize cursors; the standard split cursors where those are missing.
    const auto expectCursor = [](const QCursor& shown, const CursorPtr& own, Qt::CursorShape std) {
        if (own) {
            EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
            EXPECT_EQ(shown.hotSpot(), own->hotSpot());
        } else {
            EXPECT_EQ(shown.shape(), std);
        }
    };
    expectCursor(h.cursor(), resizerhor(), Qt::SplitHCursor);
    expectCursor(v.cursor(), resizervert(), Qt::SplitVCursor);
    EXPECT_NE(resizerhor(), nullptr); // the build's Resources hold them
}

TEST(Splitter, GripStaysTwoPixelsAboveAndLeftOfTheCentre) {
    QWidget window;
    splitterClass s(&window);
    s.setGeometry(0, 0, 7, 352);
    s.open();
    auto inked = [&](int x, int y) { return s.image().pixel(x, y) != qRgb(255, 255, 255); };
    EXPECT_TRUE(inked(1, 174)); // int(3.5 - 2), int(176 - 2)
    EXPECT_FALSE(inked(0, 174));
    EXPECT_FALSE(inked(1, 173));
    s.resize(9, 100);
    s.refreshSurface(); // a hidden widget gets its resize event only when shown
    EXPECT_TRUE(inked(2, 48));
    EXPECT_FALSE(inked(1, 48));
    EXPECT_FALSE(inked(2, 47));
}

} // namespace splitter_test

using namespace splitter_test;
