// Selection handles: pixels of box, group and path handles, and the handle hit test.
#include "platform/Graphics.h"
#include "shapes/Handles.h"
#include "support/CanvasFixture.h"

#include <algorithm>
#include <set>

using namespace dy;
using namespace dy::test;

namespace handles_test {

// Handles are red when selected and grey when locked, as the tests below expect.
const Color kRed(255, 0, 0);
const Color kGrey(200, 200, 200);

class Handles : public CanvasFixture {
protected:
    // Draws object i as the canvas's painting loop does, into a fresh picture.
    Picture& paint(int i) {
        // A fresh 300 by 300 picture on each call keeps earlier paintings out. Storing it in pic
        // lets a test read the graphics state afterwards.
        pic = std::make_unique<Picture>(300, 300);
        canvas().drawObjectAt(pic->graphics(), i);
        return *pic;
    }
    // The pixels of the 4 by 4 squares with the given top-left corners.
    static std::set<std::pair<int, int>> squares(std::initializer_list<QPoint> corners) {
        // Each corner gives 16 pixels, from the corner to 3 past it in x and in y.
        std::set<std::pair<int, int>> out;
        for (QPoint c : corners)
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    out.insert({c.x() + x, c.y() + y});
        return out;
    }
    // A box that paints nothing itself, so that only its handles show.
    ShapePtr addBox(std::int32_t kind, int l, int t, int w, int h) {
        ShapePtr o = add(kind, l, t, w, h);
        // With fill and border opacity 0 the shape inks nothing, so every inked pixel belongs to a
        // handle.
        o->fillop = 0;
        o->borderop = 0;
        return o;
    }
    static std::set<std::pair<int, int>> inked(const Picture& p, Color c) {
        std::set<std::pair<int, int>> out;
        // Keeps only inked pixels of exactly colour c, so a handle drawn in the wrong colour shows
        // up as missing pixels.
        for (QPoint q : inkedPixels(p))
            if (p.pixel(q.x(), q.y()) == c) out.insert({q.x(), q.y()});
        return out;
    }
    std::unique_ptr<Picture> pic;
};

} // namespace handles_test

using namespace handles_test;

TEST_F(Handles, BoxHandlesAreRedSquaresOutsideTheCorners) {
    // The rect spans (100,50) to (140,80). The left squares start 4 left of it at x 96, the top
    // ones 4 above it at y 46. The right and bottom squares start on the box's right edge and
    // bottom edge.
    ShapePtr r = addBox(ObjectKind::rect, 100, 50, 40, 30);
    r->selected = true;
    const auto expected = squares({{96, 46}, {140, 46}, {140, 80}, {96, 80}});
    Picture& p = paint(1);
    EXPECT_EQ(inked(p, kRed), expected);
    // No pixel beyond the four squares is inked, and the fore colour is left at black after
    // drawing.
    EXPECT_EQ(inkedPixels(p).size(), expected.size());
    EXPECT_EQ(p.graphics().foreColor(), kBlack);

    // Locking the same selected box draws the same squares in grey.
    r->locked = true;
    Picture& locked = paint(1);
    EXPECT_EQ(inked(locked, kGrey), expected);
    EXPECT_EQ(inkedPixels(locked).size(), expected.size());
}

// A fore colour of (1,2,3) set beforehand must still be there when no handles are drawn.
TEST_F(Handles, UnselectedUngroupedObjectLeavesTheContextAlone) {
    addBox(ObjectKind::rect, 100, 50, 40, 30);
    Picture p(300, 300);
    p.graphics().setForeColor(Color(1, 2, 3));
    canvas().drawObjectAt(p.graphics(), 1);
    EXPECT_TRUE(inkedPixels(p).empty());
    EXPECT_EQ(p.graphics().foreColor(), Color(1, 2, 3));
}

TEST_F(Handles, GroupMembersShowTheOutermostGroupsCorners) {
    // a is in groups 11 and 22, b only in 22. Group 22 spans (100,100) to (170,170) and is the one
    // whose corners the members show.
    ShapePtr a = addBox(ObjectKind::rect, 100, 100, 20, 20);
    ShapePtr b = addBox(ObjectKind::circle, 150, 150, 20, 20);
    GroupPtr inner = addGroup(11, 100, 100, 20, 20);
    GroupPtr outer = addGroup(22, 100, 100, 70, 70);
    a->grouplist.append(11);
    a->grouplist.append(22);
    b->grouplist.append(22);
    a->selected = b->selected = true;
    inner->selected = true;

    // The outermost group is not selected: no handles at all.
    EXPECT_TRUE(inkedPixels(paint(1)).empty());
    // Both members are selected, and group 11 too, but group 22 is not, so neither member draws
    // handles.
    EXPECT_TRUE(inkedPixels(paint(2)).empty());

    outer->selected = true;
    a->selected = b->selected = false;
    // Group 22's box is 100 to 170 on both axes, so its squares sit at 96 and 170.
    const auto corners = squares({{96, 96}, {170, 96}, {170, 170}, {96, 170}});
    EXPECT_EQ(inked(paint(1), kRed), corners);
    EXPECT_EQ(inked(paint(2), kRed), corners);

    // Locking the group greys its corner handles, and the pen width is left at 1.
    outer->locked = true;
    EXPECT_EQ(inked(paint(2), kGrey), corners);
    EXPECT_EQ(pic->graphics().penWidth(), 1);
}

// Two group records share id 5. The second one, unselected, decides, so the selected member draws
// nothing even though the first record is selected.
TEST_F(Handles, LaterGroupRecordWithTheSameIdDecides) {
    ShapePtr a = addBox(ObjectKind::rect, 100, 100, 20, 20);
    addGroup(5, 10, 10, 10, 10)->selected = true;
    addGroup(5, 100, 100, 20, 20)->selected = false;
    a->grouplist.append(5);
    a->selected = true;
    EXPECT_TRUE(inkedPixels(paint(1)).empty());
}

// An id with no matching group record falls back to the object's own corner squares.
TEST_F(Handles, GroupIdWithoutARecordShowsTheObjectsOwnHandles) {
    ShapePtr r = addBox(ObjectKind::rect, 100, 50, 40, 30);
    r->grouplist.append(1234.5);
    r->selected = true;
    EXPECT_EQ(inked(paint(1), kRed), squares({{96, 46}, {140, 46}, {140, 80}, {96, 80}}));
}

TEST_F(Handles, IndexOutsideTheListDrawsNoHandles) {
    ShapePtr r = addBox(ObjectKind::rect, 100, 50, 40, 30);
    r->selected = true;
    // Indices 0, 2 and -3 all miss the one-object list, so neither drawing nor the hit test uses
    // the object.
    for (int bad : {0, 2, -3}) {
        Picture p(300, 300);
        canvas().obji = bad;
        r->drawSelection(p.graphics());
        EXPECT_TRUE(inkedPixels(p).empty()) << bad;
        EXPECT_FALSE(r->withinHandle(100, 50)) << bad;
    }
}

TEST_F(Handles, PathHandlesShowEndsControlDiscsAndLinks) {
    // The curve's ends are (40,40) and (160,40). Its end squares sit 2 up and left of them, at
    // (38,38) and (158,38).
    canvas().firstdownx = 40, canvas().firstdowny = 40;
    canvas().secdownx = 160, canvas().secdowny = 40;
    ShapePtr p = add(ObjectKind::curvedLine, 40, 40, 120, 1);
    p->c0x = 80, p->c0y = 120, p->c1x = 120, p->c1y = 120;
    p->selected = true;
    Picture& out = paint(1);
    const auto red = inked(out, kRed);
    for (auto corner : squares({{38, 38}, {158, 38}}))
        EXPECT_TRUE(red.count(corner));
    EXPECT_TRUE(red.count({80, 120})); // disc centre
    EXPECT_TRUE(red.count({120, 120}));
    // (60,80) is midway between (40,40) and (80,120); (140,80) is midway between (160,40) and
    // (120,120).
    EXPECT_TRUE(red.count({60, 80}));  // on the link from the start to the first control
    EXPECT_TRUE(red.count({140, 80})); // on the link from the end to the second control
    // (36,36) is where a box's top-left square would start, 4 out from (40,40).
    EXPECT_FALSE(red.count({36, 36})); // no box corner
    EXPECT_EQ(out.graphics().foreColor(), kBlack);
}

TEST_F(Handles, HitTestOfABox) {
    ShapePtr r = addBox(ObjectKind::rect, 100, 50, 40, 30);
    struct Case {
        int x, y;
        bool hit;
        int handle;
        bool dragging;
    };
    // A hit on the top-left handle spans from the square's corner through the box corner. (96,46)
    // and (100,50) grab handle 0, while (95,50) and (101,50) miss. The bottom handles take rows 81
    // to 84, so (96,81) grabs handle 3 but (96,80) misses.
    const Case cases[] = {
        {100, 50, true, 0, true},    {96, 46, true, 0, true},    {140, 46, true, 1, true},
        {144, 84, true, 2, true},    {96, 81, true, 3, true},    {100, 84, true, 3, true},
        {101, 50, false, -1, false}, {95, 50, false, -1, false}, {120, 65, false, -1, false},
        {96, 80, false, -1, false}, // the bottom-left square starts a row below the box
    };
    canvas().obji = 1;
    for (const Case& c : cases) {
        // Resetting to 77 shows that a miss writes -1 rather than leaving theHandle alone.
        r->theHandle = 77;
        EXPECT_EQ(r->withinHandle(c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(r->theHandle, c.handle) << c.x << "," << c.y;
        EXPECT_EQ(r->draggingHandle, c.dragging) << c.x << "," << c.y;
    }
}

TEST_F(Handles, StraightLineIsGrabbedOnlyAtItsEndPoint) {
    // The line's end point here is (140,80). (142,82), 2 off on each axis, grabs the bottom-right
    // handle.
    canvas().secdownx = 140, canvas().secdowny = 80;
    ShapePtr line = add(ObjectKind::line, 100, 50, 40, 30);
    canvas().obji = 1;
    EXPECT_TRUE(line->withinHandle(142, 82));
    EXPECT_EQ(line->theHandle, Handle::bottomRight);
    // The other three box corners still register a hit and start dragging, but with no handle.
    for (QPoint other : {QPoint(98, 48), QPoint(142, 48), QPoint(98, 82)}) {
        EXPECT_TRUE(line->withinHandle(other.x(), other.y()));
        EXPECT_EQ(line->theHandle, Handle::none);
        EXPECT_TRUE(line->draggingHandle);
    }
}

TEST_F(Handles, PathObjectsAreGrabbedAtTheirControlPoints) {
    // Path objects are grabbed near c0 and c1. (202,118) is 2 off (200,120) on each axis, and
    // (248,62) is 2 off (250,60).
    ShapePtr p = add(ObjectKind::dotArrow, 0, 0, 10, 10);
    p->x1 = 100, p->y1 = 100, p->x2 = 300, p->y2 = 100;
    p->c0x = 200, p->c0y = 120, p->c1x = 250, p->c1y = 60;
    canvas().obji = 1;
    EXPECT_TRUE(p->withinHandle(202, 118));
    EXPECT_EQ(p->theHandle, Handle::control0);
    EXPECT_TRUE(p->draggingHandle);
    EXPECT_TRUE(p->withinHandle(248, 62));
    EXPECT_EQ(p->theHandle, Handle::control1);

    // The values 9 and false show that a miss leaves both fields untouched. (203,118) is 3 off in
    // x and misses.
    p->theHandle = 9;
    p->draggingHandle = false;
    EXPECT_FALSE(p->withinHandle(100, 100)); // the start square cannot be grabbed
    EXPECT_FALSE(p->withinHandle(300, 100));
    EXPECT_FALSE(p->withinHandle(203, 118));
    EXPECT_EQ(p->theHandle, 9);
    EXPECT_FALSE(p->draggingHandle);
}

TEST_F(Handles, PrintCopyTakesGroupingFromTheScreenObject) {
    ShapePtr screen = addBox(ObjectKind::rect, 100, 100, 20, 20);
    addGroup(3, 100, 100, 20, 20)->selected = true;
    screen->grouplist.append(3);
    // The copy has no groups and is not selected, yet it gets group 3's corner squares at 96 and
    // 120. Its selection and grouping come from object 1 on the canvas.
    shapeClass copy; // a print copy: no groups, not selected
    copy.init();
    Picture p(300, 300);
    canvas().drawObjectAt(p.graphics(), 1, &copy);
    EXPECT_EQ(inked(p, kRed), squares({{96, 96}, {120, 96}, {120, 120}, {96, 120}}));
}
