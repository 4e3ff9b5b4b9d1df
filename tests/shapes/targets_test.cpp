// Hover targets: the hit test, the ring's pixels and the rotation prompt.
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/Targets.h"
#include "support/CanvasFixture.h"

using namespace dy;
using namespace dy::test;

namespace targets_test {

// drawtarget leaves this as the fore colour even when it draws nothing (see the targets-off test).
const Color kTargetGrey(200, 200, 200);

class Targets : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        // Rings are drawn only with this preference on; the last ring test turns it off itself.
        PreferencesModule().prefShowTargets = true;
    }
    // Draws the target of object i into a fresh picture.
    Picture& target(int i) {
        // A fresh picture on each call keeps one target's pixels out of the next, and it replaces
        // the picture an earlier reference pointed to.
        pic = std::make_unique<Picture>(300, 300);
        // drawtarget draws the target of the object at targi, not of its receiver. Objects count
        // from 1 here: the first one added is index 1.
        canvas().targi = i;
        canvas().objectList[i]->drawtarget(pic->graphics());
        return *pic;
    }
    std::unique_ptr<Picture> pic;
};

// The pixels the ring, ticks and cross should cover, drawn with the same primitives.
std::vector<QPoint> expectedTarget(int cx, int cy, int R, int D, int E) {
    Picture p(300, 300);
    Graphics& g = p.graphics();
    g.setForeColor(kTargetGrey);
    g.drawOval(cx - R, cy - R, D, D);
    g.drawLine(cx - E, cy, cx - R, cy);
    g.drawLine(cx + R, cy, cx + E, cy);
    g.drawLine(cx, cy - R, cx, cy - E);
    g.drawLine(cx, cy + R, cx, cy + E);
    g.drawLine(cx - 3, cy, cx + 3, cy);
    g.drawLine(cx, cy - 3, cx, cy + 3);
    return inkedPixels(p);
}

} // namespace targets_test

using namespace targets_test;

TEST_F(Targets, HitTestByDistanceAndByBox) {
    struct Case {
        const char* name;
        std::int32_t kind;
        int l, t, w, h;
        int x, y;
        bool hit;
    };
    // The names give squared distances from the box centre. A 40x40 box centred at (120,120) takes
    // (120,149) at 841 but not (120,150) at 900, and its corner (100,100) at 800. A 40x30 box
    // centred at (120,115) takes 14² = 196 but not 15² = 225. Figures and text boxes test their
    // box instead, far edges included.
    const Case cases[] = {
        {"big rect, 841", ObjectKind::rect, 100, 100, 40, 40, 120, 149, true},
        {"big rect, 900", ObjectKind::rect, 100, 100, 40, 40, 120, 150, false},
        {"big rect corner, 800", ObjectKind::rect, 100, 100, 40, 40, 100, 100, true},
        {"small rect, 196", ObjectKind::rect, 100, 100, 40, 30, 120, 129, true},
        {"small rect, 225", ObjectKind::rect, 100, 100, 40, 30, 120, 130, false},
        {"circle beside", ObjectKind::circle, 0, 0, 100, 100, 79, 50, true},
        {"defender corner", ObjectKind::defender, 50, 60, 10, 24, 50, 60, true},
        {"defender far corner", ObjectKind::defender, 50, 60, 10, 24, 60, 84, true},
        {"defender right of box", ObjectKind::defender, 50, 60, 10, 24, 61, 84, false},
        {"defender left of box", ObjectKind::defender, 50, 60, 10, 24, 49, 70, false},
        {"big text box edge", ObjectKind::text, 0, 0, 200, 100, 200, 100, true},
        {"big text box outside", ObjectKind::text, 0, 0, 200, 100, 201, 0, false},
        {"plain object", 99, 100, 100, 40, 40, 120, 149, true},
    };
    for (const Case& c : cases) {
        ShapePtr o = add(c.kind, c.l, c.t, c.w, c.h);
        EXPECT_EQ(o->withinTarget(c.x, c.y), c.hit) << c.name;
    }
}

TEST_F(Targets, EveryFigureAndTextBoxIsHitAnywhereInItsBox) {
    for (std::int32_t kind :
         {ObjectKind::neutral, ObjectKind::marker, ObjectKind::goalie, ObjectKind::ball,
          ObjectKind::cone, ObjectKind::flag, ObjectKind::attacker, ObjectKind::text}) {
        // Box 50..60 by 60..84: (60,84) is the far corner, inclusive, and (61,84) lies just
        // outside.
        ShapePtr o = add(kind, 50, 60, 10, 24);
        EXPECT_TRUE(o->withinTarget(60, 84)) << kind;
        EXPECT_FALSE(o->withinTarget(61, 84)) << kind;
        ShapePtr big = add(kind, 0, 0, 300, 300);
        EXPECT_TRUE(big->withinTarget(299, 1)) << kind; // far from the centre
    }
}

TEST_F(Targets, PathObjectIsHitAroundItsMiddleSample) {
    // A path is centred on cotx/coty rather than its box. It hits only strictly inside the radius:
    // 29 < 30 and 14 < 15 hit, but 15 does not.
    ShapePtr p = add(ObjectKind::curvedArrow, 0, 0, 40, 40); // big: radius 30
    p->cotx = 300, p->coty = 300;
    EXPECT_TRUE(p->withinTarget(300, 329));
    EXPECT_FALSE(p->withinTarget(20, 20)); // its box centre
    p->width = 20;                         // small: radius 15
    EXPECT_FALSE(p->withinTarget(300, 315));
    EXPECT_TRUE(p->withinTarget(300, 314));
}

TEST_F(Targets, RingTicksAndCrossOfABigAndASmallBox) {
    add(ObjectKind::rect, 100, 100, 40, 40);
    add(ObjectKind::rect, 100, 100, 20, 20);
    // Big box: centre 120, ring radius 23, ticks out to 29, so the ticks end at 91 and 149 while
    // 90 stays white. 117 and 123 are the cross ends, and 97 is where the ring meets the left
    // tick.
    Picture& big = target(1);
    EXPECT_EQ(inkedPixels(big), expectedTarget(120, 120, 23, 46, 29));
    for (QPoint q : {QPoint(91, 120), QPoint(149, 120), QPoint(120, 91), QPoint(120, 149),
                     QPoint(117, 120), QPoint(123, 120), QPoint(97, 120)})
        EXPECT_EQ(big.pixel(q.x(), q.y()), kTargetGrey) << q.x() << "," << q.y();
    EXPECT_EQ(big.pixel(90, 120), kWhite);

    Picture& small = target(2);
    // Small box: radius 10 and ticks to 12, so 110 ± 12 gives 98 and 122, and 97 stays white.
    EXPECT_EQ(inkedPixels(small), expectedTarget(110, 110, 10, 20, 12));
    EXPECT_EQ(small.pixel(98, 110), kTargetGrey);
    EXPECT_EQ(small.pixel(122, 110), kTargetGrey);
    EXPECT_EQ(small.pixel(97, 110), kWhite);
}

TEST_F(Targets, FractionalCentreIsConvertedAfterTheOffset) {
    add(ObjectKind::rect, 100, 100, 41, 41); // centre 120.5
    Picture& p = target(1);
    // The offset is added to the fractional centre before conversion, so the tick ends fall at
    // toInt32(91.5) and toInt32(149.5) and 150 stays white.
    EXPECT_EQ(p.pixel(toInt32(120.5 - 29), 120), kTargetGrey); // 91
    EXPECT_EQ(p.pixel(toInt32(120.5 + 29), 120), kTargetGrey); // 149
    EXPECT_EQ(p.pixel(150, 120), kWhite);
}

TEST_F(Targets, PathTargetCentresOnTheMiddleSample) {
    ShapePtr p = add(ObjectKind::shot, 0, 0, 10, 10);
    p->cotx = 200, p->coty = 150;
    // A 10x10 shot gets the same ring as a 20x20 rect, at its middle sample (200,150).
    EXPECT_EQ(inkedPixels(target(1)), expectedTarget(200, 150, 10, 20, 12));
}

TEST_F(Targets, NoRingForFiguresTextBoxesOrWithTargetsOff) {
    add(ObjectKind::attacker, 100, 100, 40, 40);
    add(ObjectKind::text, 100, 100, 40, 40);
    add(ObjectKind::rect, 100, 100, 40, 40);
    EXPECT_TRUE(inkedPixels(target(1)).empty());
    EXPECT_TRUE(inkedPixels(target(2)).empty());
    PreferencesModule().prefShowTargets = false;
    Picture& off = target(3);
    EXPECT_TRUE(inkedPixels(off).empty());
    // Even with targets off, the colour and pen width are set on the graphics, and the hit test is
    // unaffected.
    EXPECT_EQ(off.graphics().foreColor(), kTargetGrey);
    EXPECT_EQ(off.graphics().penWidth(), 1);
    EXPECT_TRUE(canvas().objectList[3]->withinTarget(120, 149));
}

TEST_F(Targets, TargetIndexOutsideTheListDrawsNothing) {
    ShapePtr r = add(ObjectKind::rect, 100, 100, 40, 40);
    Picture p(300, 300);
    // Index 5 lies past the single object, so nothing is drawn.
    canvas().targi = 5;
    r->drawtarget(p.graphics());
    EXPECT_TRUE(inkedPixels(p).empty());
}

TEST_F(Targets, TargetShownIsThatOfTheObjectAtTargi) {
    add(ObjectKind::rect, 100, 100, 40, 40);
    ShapePtr other = add(ObjectKind::rect, 0, 0, 20, 20);
    Picture p(300, 300);
    canvas().targi = 1;
    other->drawtarget(p.graphics());
    EXPECT_EQ(inkedPixels(p), expectedTarget(120, 120, 23, 46, 29));
}

TEST_F(Targets, RotationPromptIsCentredOnTheCurrentObject) {
    canvas().currentObject = add(ObjectKind::rect, 100, 100, 40, 40);
    ShapePtr receiver = add(ObjectKind::rect, 0, 0, 10, 10);
    Picture p(300, 300);
    Graphics& g = p.graphics();
    // The prompt follows currentObject, not its receiver, and leaves its colour and text size set.
    receiver->drawrotatecenter(g);
    EXPECT_EQ(g.foreColor(), Color(125, 125, 125));
    EXPECT_EQ(g.textSize(), 11);
    const int w = g.stringWidth(kRotatePrompt);
    const int h = g.stringHeight(kRotatePrompt, w);
    // Centred on the box centre (120, 120), baseline a fifth of the text height below it.
    const int x = toInt32(120 - w / 2.0), baseline = toInt32(120 + h / 5.0);
    Picture expected(300, 300);
    Graphics& e = expected.graphics();
    e.setForeColor(Color(125, 125, 125));
    e.setTextSize(11);
    e.drawString(kRotatePrompt, x, baseline, 0);
    // Guards against two empty pictures comparing equal.
    ASSERT_FALSE(inkedPixels(expected).empty());
    EXPECT_EQ(inkedPixels(p), inkedPixels(expected));
}

TEST_F(Targets, RotationPromptWithoutACurrentObjectDrawsNothing) {
    ShapePtr r = add(ObjectKind::rect, 100, 100, 40, 40);
    Picture p(300, 300);
    // With no current object, nothing is drawn.
    r->drawrotatecenter(p.graphics());
    EXPECT_TRUE(inkedPixels(p).empty());
}
