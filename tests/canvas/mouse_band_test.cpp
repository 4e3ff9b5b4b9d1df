// The rubber band: which objects it encloses, groups joining through any member, and the
// band's marks.
#include "MouseFixture.h"

#include "canvas/RubberBand.h"

using namespace dy;
using namespace dy::test;

namespace mouse_band_test {
using MouseBand = MouseFixture;

// Each row holds one object and whether insideBand counts it for the band from (200, 200) to (300,
// 260).
struct Judge {
    const char* name;
    std::int32_t kind;
    int left, top, width, height;
    int cotx, coty; // for paths
    bool inside;
};
} // namespace mouse_band_test

using namespace mouse_band_test;

// The band from (200, 200) to (300, 260).
TEST_F(MouseBand, Judging) {
    // A box counts by its centre within 20 pixels of the band. Left 170 plus half of 20 gives
    // centre 180, which is 20 left and inside; 169 gives 179, which is 21 left and outside. A path
    // counts by its middle sample: 280 is 20 below 260 and inside, while 281 is outside. A figure
    // needs a corner strictly inside, so a corner lying on the edge fails, and so does a figure
    // that surrounds the whole band.
    const Judge rows[] = {
        {"box centre 20 left of the band", ObjectKind::rect, 170, 220, 20, 20, 0, 0, true},
        {"box centre 21 left of the band", ObjectKind::rect, 169, 220, 20, 20, 0, 0, false},
        {"line centre half a pixel inside", ObjectKind::line, 310, 250, 21, 10, 0, 0, true},
        {"path by its middle sample", ObjectKind::dribble, 0, 0, 500, 500, 250, 280, true},
        {"path middle 21 below", ObjectKind::dribble, 210, 210, 10, 10, 250, 281, false},
        {"figure with one corner one pixel inside", ObjectKind::attacker, 299, 259, 10, 24, 0, 0,
         true},
        {"figure corner on the edge", ObjectKind::attacker, 300, 250, 10, 24, 0, 0, false},
        {"figure around the whole band", ObjectKind::cone, 150, 150, 200, 200, 0, 0, false},
        {"text box corner inside", ObjectKind::text, 250, 230, 100, 100, 0, 0, true},
        {"polygon is never judged", ObjectKind::polygon, 210, 210, 10, 10, 0, 0, false},
    };
    for (const Judge& r : rows) {
        SCOPED_TRACE(r.name);
        ShapePtr o = makeObject(r.kind, r.left, r.top, r.width, r.height, FactoryInputs{});
        o->cotx = r.cotx;
        o->coty = r.coty;
        // Each row is judged against both drag directions, so the result must not depend on which
        // corner the band started from.
        for (const BandRect& band :
             {bandBetween(200, 200, 300, 260), bandBetween(300, 260, 200, 200)})
            EXPECT_EQ(insideBand(*o, band, bandRow(*o)), r.inside);
    }
}

// The band lies on x 200. The box's centre, (200, 210), is within reach. The ball's corners cannot
// be strictly inside a band with no width, so the ball stays out.
TEST_F(MouseBand, ZeroWidthBandSelectsPathsAndBoxesNotFigures) {
    ShapePtr box = add(ObjectKind::rect, 190, 200, 20, 20);
    ShapePtr ball = add(ObjectKind::ball, 195, 210, 10, 10);
    press(200, 150);
    drag(200, 300);
    EXPECT_TRUE(box->selected);
    EXPECT_FALSE(ball->selected);
}

// The band 290..320 encloses only high, which is locked, yet high still pulls in the whole group.
// That includes the polygon, which is never judged on its own.
TEST_F(MouseBand, AnyEnclosedMemberSelectsTheWholeGroupAndShrinkingLetsGo) {
    ShapePtr low = add(ObjectKind::ball, 100, 100, 10, 10);
    ShapePtr poly = add(ObjectKind::polygon, 120, 100, 10, 10);
    ShapePtr high = add(ObjectKind::ball, 300, 300, 10, 10);
    high->locked = true;
    for (const ShapePtr& o : {low, poly, high})
        o->grouplist.append(9);
    GroupPtr g = addGroup(9, 100, 100, 210, 210);
    ShapePtr loose = add(ObjectKind::ball, 400, 400, 10, 10);

    press(290, 290);
    drag(320, 320); // encloses only the topmost member
    EXPECT_TRUE(low->selected && poly->selected && high->selected && g->selected);
    EXPECT_FALSE(loose->selected);
    // Shrinking the band to 290..295 encloses no member, so the whole group is deselected during
    // the drag itself.
    drag(295, 295); // encloses nothing now
    EXPECT_FALSE(low->selected || poly->selected || high->selected || g->selected);
    release(295, 295);
}

// Groups join through their outermost id. Enclosing other selects group 2 and, through it, inner,
// but the inner record g1 stays unselected.
TEST_F(MouseBand, NestedGroupsJoinThroughTheirOutermostId) {
    ShapePtr inner = add(ObjectKind::ball, 100, 100, 10, 10);
    inner->grouplist.append(1); // inner group 1 inside group 2
    inner->grouplist.append(2);
    ShapePtr other = add(ObjectKind::ball, 300, 300, 10, 10);
    other->grouplist.append(2);
    GroupPtr g1 = addGroup(1, 100, 100, 10, 10);
    GroupPtr g2 = addGroup(2, 100, 100, 210, 210);
    press(290, 290);
    drag(320, 320);
    EXPECT_TRUE(inner->selected && other->selected && g2->selected);
    EXPECT_FALSE(g1->selected);
}

// The box, whose centre is 120, lies inside the band from 90 to 150 and gets the targeted mark.
// The ball is enclosed too but is not marked. Only a new band point repaints, so repeating the
// same point repaints nothing.
TEST_F(MouseBand, BandStepsMarkEnclosedBoxesAndRepaint) {
    ShapePtr box = add(ObjectKind::rect, 100, 100, 40, 40);
    ShapePtr ball = add(ObjectKind::ball, 110, 110, 10, 10);
    press(90, 90);
    const int before = surfaceChanges();
    drag(150, 150);
    EXPECT_TRUE(box->targeted);
    EXPECT_FALSE(ball->targeted);
    EXPECT_EQ(surfaceChanges() - before, 1);
    drag(150, 150); // the same point: nothing
    EXPECT_EQ(surfaceChanges() - before, 1);
    // Shrinking the band deselects the box but leaves its mark in place.
    drag(91, 91); // out again: the mark stays
    EXPECT_FALSE(box->selected);
    EXPECT_TRUE(box->targeted);
}
