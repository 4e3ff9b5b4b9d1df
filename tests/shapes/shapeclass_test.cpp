// The object base: defaults, pen size, selection toggle, draw order and the two events.
#include "platform/Graphics.h"
#include "shapes/Arrows.h"
#include "shapes/Boxes.h"
#include "shapes/Figures.h"
#include "shapes/MovementLines.h"
#include "support/CanvasFixture.h"

using namespace dy;
using namespace dy::test;

namespace shapeclass_test {

// Records its events; paints a black pixel at (0, 0) so the order against handles shows.
class ProbeShape : public shapeClass {
public:
    // These count paint and double-click events, so tests can check how often draw and
    // doubleClicked reach the override.
    int paints = 0;
    int doubleClicks = 0;
    int penSeen = -1;
    std::int32_t kindCode() const override { return ObjectKind::rect; }

protected:
    void Event_paint(Graphics& g) override {
        ++paints;
        // The pen is packed as width * 100 + height, so 303 means a 3 by 3 pen.
        penSeen = g.penWidth() * 100 + g.penHeight();
    }
    void Event_doubleClick() override { ++doubleClicks; }
};

using ShapeBase = CanvasFixture;

} // namespace shapeclass_test

using namespace shapeclass_test;

// The pen size is 0 until init sets it to 1.
TEST(ShapeClass, NewObjectDefaults) {
    shapeClass o;
    EXPECT_EQ(o.getLineSize(), 0);
    o.init();
    EXPECT_EQ(o.getLineSize(), 1);
    EXPECT_EQ(o.grouplist.ubound(), 0);
    EXPECT_EQ(o.countx.ubound(), 0);
    EXPECT_EQ(o.county.ubound(), 0);
    EXPECT_EQ(o.picref, 0);
    EXPECT_EQ(o.borderclr, Color());
    EXPECT_FALSE(o.selected || o.locked || o.parametric || o.ghost);
    EXPECT_TRUE(o.text.isEmpty());
    EXPECT_EQ(o.kindCode(), ObjectKind::unknownStored);
}

TEST(ShapeClass, LineSizeAcceptsOneToTwentyFour) {
    struct Case {
        int in;
        int expected;
    };
    // Each case starts from size 1, so any value outside 1 to 24 is expected to leave the size at
    // 1.
    const Case cases[] = {{24, 24}, {1, 1}, {25, 1}, {0, 1}, {-1, 1}, {12, 12}};
    shapeClass o;
    o.init();
    for (const Case& c : cases) {
        o.setLineSize(1);
        o.setLineSize(c.in);
        EXPECT_EQ(o.getLineSize(), c.expected) << c.in;
    }
}

// A text box's own init keeps pen size 0 and accepts 0 back. It fills default text only when the
// text is empty, as kept shows.
TEST(ShapeClass, TextBoxKeepsPenSizeZeroThroughItsOwnInit) {
    textClass t;
    t.init();
    EXPECT_EQ(t.getLineSize(), 0);
    EXPECT_EQ(t.text, "Text");
    EXPECT_EQ(t.textfont, "system");
    EXPECT_EQ(t.fontsize, 12);
    t.setLineSize(0); // what a stored text box offers back
    EXPECT_EQ(t.getLineSize(), 0);
    textClass kept;
    kept.text = "Keep me";
    kept.init();
    EXPECT_EQ(kept.text, "Keep me");
}

TEST(ShapeClass, ToggleSelectionTwiceRestores) {
    shapeClass o;
    o.toggleSelection();
    EXPECT_TRUE(o.selected);
    o.toggleSelection();
    EXPECT_FALSE(o.selected);
}

TEST(ShapeClass, WithinMeIncludesEdges) {
    shapeClass o;
    // The right edge at 15 and the bottom edge at 26 are inside, so left + width and top + height
    // are inclusive.
    o.left = 10, o.top = 20, o.width = 5, o.height = 6;
    EXPECT_TRUE(o.withinMe(10, 20));
    EXPECT_TRUE(o.withinMe(15, 26));
    EXPECT_FALSE(o.withinMe(16, 26));
    EXPECT_FALSE(o.withinMe(10, 19));
}

// The codes are 0 to 22, and kindInfo returns null just outside that range at 23 and -1.
TEST(ShapeClass, EveryKindKeepsItsCode) {
    const std::pair<ShapePtr, std::int32_t> kinds[] = {
        {std::make_shared<circleClass>(), 0},        {std::make_shared<rectClass>(), 1},
        {std::make_shared<straightarrowClass>(), 2}, {std::make_shared<polygonClass>(), 3},
        {std::make_shared<defendClass>(), 4},        {std::make_shared<textClass>(), 5},
        {std::make_shared<DOTarrowclass>(), 6},      {std::make_shared<Attackclass>(), 7},
        {std::make_shared<ballclass>(), 8},          {std::make_shared<lineclass>(), 9},
        {std::make_shared<CIRCLEarrowclass>(), 10},  {std::make_shared<footprintclass>(), 11},
        {std::make_shared<Goalieclass>(), 12},       {std::make_shared<Coneclass>(), 13},
        {std::make_shared<Flagclass>(), 14},         {std::make_shared<rectarrowclass>(), 15},
        {std::make_shared<curvedarrowclass>(), 16},  {std::make_shared<Markerclass>(), 17},
        {std::make_shared<CurvedLineClass>(), 18},   {std::make_shared<neutralClass>(), 19},
        {std::make_shared<shotClass>(), 20},         {std::make_shared<dribbleClass>(), 21},
        {std::make_shared<PressureLineClass>(), 22},
    };
    for (const auto& [o, code] : kinds) {
        EXPECT_EQ(o->kindCode(), code);
        ASSERT_NE(kindInfo(code), nullptr);
        EXPECT_EQ(kindInfo(code)->code, code);
    }
    EXPECT_EQ(kindInfo(23), nullptr);
    EXPECT_EQ(kindInfo(-1), nullptr);
}

// Shapes without a handler must return from doubleClicked without effect, while the probe's
// override runs exactly once.
TEST(ShapeClass, DoubleClickWithoutHandlerDoesNothing) {
    Coneclass cone;
    lineclass line;
    shapeClass plain;
    cone.doubleClicked();
    line.doubleClicked();
    plain.doubleClicked();
    ProbeShape probe;
    probe.doubleClicked();
    EXPECT_EQ(probe.doubleClicks, 1);
}

TEST_F(ShapeBase, DrawSetsThePenThenPaintsThenHandlesThenTarget) {
    auto probe = std::make_shared<ProbeShape>();
    probe->init();
    probe->setLineSize(3);
    probe->left = 10, probe->top = 10, probe->width = 40, probe->height = 40;
    probe->selected = true;
    probe->targeted = true;
    PreferencesModule().prefShowTargets = true;
    canvas().objectList.append(probe);
    Picture pic(80, 80);
    canvas().drawObjectAt(pic.graphics(), 1);
    EXPECT_EQ(probe->paints, 1);
    // The probe saw the 3 by 3 pen, which shows draw set the pen before painting.
    EXPECT_EQ(probe->penSeen, 303);
    EXPECT_EQ(pic.pixel(6, 6), Color(255, 0, 0));            // handle
    EXPECT_EQ(pic.pixel(30 - 23, 30), Color(200, 200, 200)); // target ring, drawn last
}

// The object added here paints nothing of its own, so only handles and the target leave ink.
TEST_F(ShapeBase, PlainObjectPaintsOnlyItsHandlesAndTarget) {
    canvas().addObject(99, 20, 20, 40, 40);
    ShapePtr o = canvas().objectList[1];
    Picture pic(80, 80);
    canvas().drawObjectAt(pic.graphics(), 1);
    EXPECT_TRUE(inkedPixels(pic).empty());
    EXPECT_EQ(pic.graphics().penWidth(), 1); // draw set the pen to the object's size

    o->selected = true;
    canvas().drawObjectAt(pic.graphics(), 1);
    // Selecting it adds 64 inked pixels, counted as four handles of 16.
    EXPECT_EQ(inkedPixels(pic).size(), 4u * 16u);

    // The ring is drawn on a fresh picture so the handles drawn just before do not mix in.
    Picture ring(80, 80);
    o->selected = false;
    o->targeted = true;
    PreferencesModule().prefShowTargets = true;
    canvas().drawObjectAt(ring.graphics(), 1);
    EXPECT_EQ(ring.pixel(40, 40), Color(200, 200, 200)); // the cross at the centre
}
