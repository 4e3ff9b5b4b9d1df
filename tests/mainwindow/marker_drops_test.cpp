// Badge presses in the running main window, between "+", Undo and deleted markers: no
// dropped marker lands on another, every one lies inside the canvas, and the first 25 of a
// list keep their column wherever it is free.
#include "DocumentFixture.h"
#include "canvas/Markerthreadclass.h"
#include "mainwindow/MarkerCanvasClass.h"
#include "mainwindow/UndoMembers.h"

#include <QRect>
#include <algorithm>
#include <vector>

using namespace dy;
using dy::test::DocumentFixture;

namespace marker_drops_test {

struct Step {
    enum Op { Press, Plus, Undo, DeleteList } op;
    int list = 0;  // Press: the list whose badge is pressed; DeleteList: whose markers go
    int times = 1; // Press, Undo
};

struct Row {
    const char* name;
    int lists; // made with "+" before the steps
    std::vector<Step> steps;
    int listsAtEnd;
};

Step press(int list, int times) {
    return {Step::Press, list, times};
}
constexpr Step kPlus{Step::Plus};
Step undo(int times) {
    return {Step::Undo, 0, times};
}
Step deleteMarkersOf(int list) {
    return {Step::DeleteList, list};
}

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

const Row kRows[] = {
    {"a new list's first markers after 30 of Markers 1", 1, {press(1, 30), kPlus, press(2, 5)}, 2},
    {"60 markers with 15 lists", 15, {press(1, 60)}, 15},
    {"26 markers with 30 lists", 30, {press(1, 26)}, 30},
    {"list 31 after list 1", 31, {press(1, 1), press(31, 1)}, 31},
    {"list 31 before list 1", 31, {press(31, 2), press(1, 3)}, 31},
    {"lists added between the presses",
     3,
     {press(1, 30), press(2, 30), kPlus, kPlus, press(5, 30), press(3, 30), press(4, 5)},
     5},
    {"40 lists taking turns", 40, {press(40, 10), press(1, 40), press(35, 30), press(2, 5)}, 40},
    {"an Undo takes the new list away and another comes",
     1,
     {press(1, 30), kPlus, press(2, 5), undo(5), kPlus, press(2, 5), press(1, 5)},
     2},
    {"deleted markers leave places that later ones take",
     2,
     {press(1, 30), press(2, 5), deleteMarkersOf(1), press(2, 30), press(1, 10)},
     2},
};

struct BadgePresses : DocumentFixture, testing::WithParamInterface<Row> {
    static QRect box(const shapeClass& m) { return QRect(m.left, m.top, m.width, m.height); }
    std::vector<QRect> markerBoxes() {
        std::vector<QRect> boxes;
        for (const ShapePtr& o : canvas().objectList)
            if (o->kindCode() == ObjectKind::marker) boxes.push_back(box(*o));
        return boxes;
    }

    // A press on list k's badge, the list scrolled to the panel's top row; every drop is
    // recorded in the history, as the history's timer would.
    void pressBadge(int k) {
        const std::vector<QRect> before = markerBoxes();
        const int number = canvas().markerlist.at(k)->count + 1;
        w->Canvas34()->paintfrom = k;
        ASSERT_TRUE(w->Canvas34_MouseDown(10, 10));
        tick();
        const shapeClass& m = *canvas().objectList[canvas().objectCount()];
        ASSERT_EQ(m.kindCode(), ObjectKind::marker);
        ASSERT_EQ(m.text, QString::number(number));
        SCOPED_TRACE(testing::Message()
                     << "list " << k << " marker " << number << " at " << m.left << "," << m.top);
        const QRect placed = box(m);
        for (const QRect& other : before)
            ASSERT_FALSE(placed.intersects(other)) << other.x() << "," << other.y();
        // The first 25 keep the list's column while their place there is free (the 25th
        // reaching 5 pixels below the canvas, as it always did).
        const QRect home(20 * k - 5, 280 + 20 * number, 16, 16);
        const bool homeFree = std::none_of(before.begin(), before.end(),
                                           [&](const QRect& o) { return o.intersects(home); });
        if (k <= 30 && number <= 25 && homeFree)
            EXPECT_EQ(placed, home);
        else
            EXPECT_TRUE(QRect(0, 0, 612, 791).contains(placed));
    }
};

TEST_P(BadgePresses, NoMarkerLandsOnAnother) {
    ASSERT_EQ(canvas().markerlist.ubound(), 1);
    while (canvas().markerlist.ubound() < GetParam().lists)
        ASSERT_TRUE(w->StaticText26_MouseDown());
    for (const Step& s : GetParam().steps) {
        switch (s.op) {
        case Step::Press:
            for (int i = 0; i < s.times; ++i)
                pressBadge(s.list);
            break;
        case Step::Plus:
            ASSERT_TRUE(w->StaticText26_MouseDown());
            break;
        case Step::Undo: {
            const int objects = canvas().objectCount();
            for (int i = 0; i < s.times; ++i)
                choose("EditUndo");
            ASSERT_EQ(canvas().objectCount(), objects - s.times);
            break;
        }
        case Step::DeleteList: {
            const QString name = canvas().markerlist.at(s.list)->givenname;
            for (const ShapePtr& o : canvas().objectList)
                o->selected = o->markerlistname == name;
            choose("ObjectDelete");
            tick();
            break;
        }
        }
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(canvas().markerlist.ubound(), GetParam().listsAtEnd);
}

INSTANTIATE_TEST_SUITE_P(Rows, BadgePresses, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             return "Row" + std::to_string(info.index + 1);
                         });

} // namespace marker_drops_test

using namespace marker_drops_test;
