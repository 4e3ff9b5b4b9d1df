// The click-drawn tools: the points a press records, the polygon's corners, and the object
// the release after the last click makes.
#include "MouseFixture.h"
#include "shapes/Boxes.h"

using namespace dy;
using namespace dy::test;

namespace mouse_tools_test {
using MouseTools = MouseFixture;

// One press of a tool test: its point and whether Shift is held.
struct Click {
    int x, y;
    bool shift;
};
// A sequence of presses and the first and second down points they should leave behind.
struct ToolCase {
    const char* name;
    std::vector<Click> clicks;
    int first[2];
    int second[2];
};
} // namespace mouse_tools_test

using namespace mouse_tools_test;

// With Shift, the larger offset wins: dx 100 against dy 50 keeps the first y, and a tie of 50 and
// 50 keeps the first x. A first press at x 0 leaves the first point unset, so the next press
// becomes the first point. A second point at x 0 is recorded yet leaves the tool open.
TEST_F(MouseTools, LineToolPoints) {
    const ToolCase cases[] = {
        {"plain", {{100, 100, false}, {200, 150, false}}, {100, 100}, {200, 150}},
        {"shift horizontal", {{100, 100, false}, {200, 150, true}}, {100, 100}, {200, 100}},
        {"shift tie is vertical", {{100, 100, false}, {150, 150, true}}, {100, 100}, {100, 150}},
        {"first click on column 0 stays idle",
         {{0, 100, false}, {50, 60, false}},
         {50, 60},
         {0, 0}},
        {"second x of 0 stays open", {{100, 100, false}, {0, 100, true}}, {100, 100}, {0, 100}},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        canvas().emptyLists();
        // All four points are zeroed because an x of 0 counts as no point yet, as the column-0
        // case shows.
        canvas().firstdownx = canvas().firstdowny = canvas().secdownx = canvas().secdowny = 0;
        host().paletteStates.assign(16, 0);
        arm(11, 2);
        // Presses only: the release would finish the tool.
        for (const Click& k : c.clicks)
            EXPECT_TRUE(press(k.x, k.y, k.shift));
        EXPECT_EQ(canvas().firstdownx, c.first[0]);
        EXPECT_EQ(canvas().firstdowny, c.first[1]);
        EXPECT_EQ(canvas().secdownx, c.second[0]);
        EXPECT_EQ(canvas().secdowny, c.second[1]);
    }
}

// The plain click paints a red mark covering (98, 98) to (100, 100), but not (102, 102).
TEST_F(MouseTools, PointMarksShowOnPlainClicksOnly) {
    arm(6, 2);
    click(100, 100);
    EXPECT_EQ(surface.pixel(100, 100), Color(255, 0, 0));
    EXPECT_EQ(surface.pixel(98, 98), Color(255, 0, 0));
    EXPECT_NE(surface.pixel(102, 102), Color(255, 0, 0));
}

// Shift at (200, 130) is mostly horizontal from (100, 100), so the corner takes y 100 while
// lastdowny keeps the raw 130. The click at (205, 300) is mostly vertical, so it keeps x 200. The
// closing click adds no corner. The bounds are x 100 to 200 and y 96 to 300: left 100, top 96, 100
// by 204.
TEST_F(MouseTools, PolygonCorners) {
    arm(7, 8);
    click(100, 100);
    ASSERT_TRUE(canvas().pendingPolygon);
    click(200, 130, true); // horizontal from the last click: keeps the last corner's y
    EXPECT_EQ(canvas().pendingPolygon->text, "100,100 200,100");
    EXPECT_EQ(canvas().lastdowny, 130);
    click(205, 300, true); // vertical
    EXPECT_EQ(canvas().pendingPolygon->text, "100,100 200,100 200,300");
    click(105, 96); // 5 away on x: a corner, not the close
    EXPECT_EQ(canvas().pendingPolygon->text, "100,100 200,100 200,300 105,96");
    EXPECT_FALSE(canvas().completedPendingPolygon);
    host().borderWell = Color(0, 0, 255);
    host().fillWell = Color(0, 255, 0);
    host().borderSlider = 60;
    host().fillSlider = 30;
    click(104, 96); // within 4 on both axes: closes, and the release makes the polygon
    ASSERT_EQ(canvas().objectCount(), 1);
    // The object list is one-based, so the only object is at 1.
    const ShapePtr p = canvas().objectList[1];
    EXPECT_EQ(p->kindCode(), ObjectKind::polygon);
    EXPECT_EQ(p->text, "100,100 200,100 200,300 105,96");
    EXPECT_EQ(QList<int>({p->left, p->top, p->width, p->height}), QList<int>({100, 96, 100, 204}));
    EXPECT_EQ(p->borderclr, Color(0, 0, 255));
    EXPECT_EQ(p->fillop, 30);
    EXPECT_EQ(p->borderop, 60);
    EXPECT_TRUE(p->selected);
    EXPECT_FALSE(canvas().pendingPolygon);
    EXPECT_FALSE(canvas().completedPendingPolygon);
    EXPECT_EQ(host().paletteStates[7], 6);
}

// Both clicks of each tool give a box spanning their minimum corner: left 200, top 200, 100 by 50.
// x1, y1 keep the first click and x2, y2 the second. The new object takes the selection from the
// older ball and the group, and obji points at it.
TEST_F(MouseTools, EachToolMakesItsKind) {
    struct Row {
        int button, state;
        std::int32_t kind;
        int borderSlider, fillSlider;
    } rows[] = {
        {11, 2, ObjectKind::line, 0, 0},           {11, 5, ObjectKind::curvedLine, 0, 0},
        {2, 2, ObjectKind::curvedArrow, 0, 100},   {6, 2, ObjectKind::dotArrow, 100, 0},
        {14, 2, ObjectKind::shot, 100, 0},         {10, 2, ObjectKind::dribble, 100, 0},
        {15, 2, ObjectKind::pressureLine, 100, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        canvas().emptyLists();
        host().paletteStates.assign(16, 0);
        // Sliders start at 0, so any 100 afterwards was set by the tool for its kind.
        host().borderSlider = host().fillSlider = 0;
        ShapePtr old = add(ObjectKind::ball, 10, 10, 10, 10);
        old->selected = true;
        GroupPtr g = addGroup(3, 0, 0, 1, 1);
        g->selected = true;
        arm(r.button, r.state);
        click(300, 200);
        EXPECT_EQ(canvas().objectCount(), 1); // nothing on the first release
        click(200, 250);
        ASSERT_EQ(canvas().objectCount(), 2);
        const ShapePtr made = canvas().objectList[2];
        EXPECT_EQ(made->kindCode(), r.kind);
        EXPECT_EQ(QList<int>({made->left, made->top, made->width, made->height}),
                  QList<int>({200, 200, 100, 50}));
        EXPECT_EQ(QList<int>({made->x1, made->y1, made->x2, made->y2}),
                  QList<int>({300, 200, 200, 250}));
        EXPECT_TRUE(made->selected);
        EXPECT_FALSE(old->selected || g->selected);
        EXPECT_EQ(host().borderSlider, r.borderSlider);
        EXPECT_EQ(host().fillSlider, r.fillSlider);
        EXPECT_EQ(canvas().firstdownx + canvas().secdownx, 0);
        EXPECT_FALSE(host().trying);
        EXPECT_EQ(canvas().obji, 2);
    }
}

// Both down points are set and a default pending polygon is waiting. The release makes no object
// and shows no message, yet it still resets the palette button to 6 and the first x to 0.
TEST_F(MouseTools, BothClicksSetAndNoKindMakesNothingQuietly) {
    arm(7, 8);
    canvas().firstdownx = canvas().secdownx = 50;
    canvas().pendingPolygon = std::make_shared<polygonClass>();
    release(50, 50);
    EXPECT_EQ(canvas().objectCount(), 0);
    EXPECT_TRUE(host().messages.isEmpty());
    EXPECT_EQ(host().paletteStates[7], 6);
    EXPECT_EQ(canvas().firstdownx, 0);
}
