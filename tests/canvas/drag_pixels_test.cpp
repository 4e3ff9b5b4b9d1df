// A move of the selection paints only where something changed; after every step the
// canvas must show exactly what a full repaint shows.
#include "MouseFixture.h"

#include "canvas/DocumentCodec.h"
#include "canvas/GroupBoxes.h"
#include "canvas/LayerSupport.h"
#include "canvas/PitchMarkings.h"
#include "canvas/SelectionKeys.h"
#include "shapes/PreferencesModule.h"

#include <limits>

using namespace dy;
using namespace dy::test;

namespace drag_pixels_test {

class DragPixels : public MouseFixture {
protected:
    void SetUp() override {
        MouseFixture::SetUp();
        PreferencesModule().prefShowTargets = true;
        canvas().fieldtype = kFullField;
        canvas().fieldscheme = 2;
        host().keysStatus = 0;
        host().fillWell = Color(30, 90, 200);
        host().borderWell = Color(200, 20, 20);
        host().border = Color(0, 0, 0);
        host().fill = Color(250, 200, 0);
        // Every kind, overlapping, with translucent boxes, text, paths and a group.
        for (int i = 0; i < 46; ++i) {
            const int kind = i % 23;
            const int x = 80 + (i * 47) % 400, y = 90 + (i * 71) % 560;
            canvas().firstdownx = x;
            canvas().firstdowny = y;
            canvas().secdownx = x + 60;
            canvas().secdowny = y + 35;
            ShapePtr o = add(kind, x, y, 50, 40);
            if (kind == ObjectKind::text) o->text = "Press high\\rthen cover";
            if (kind == ObjectKind::polygon) o->text = "0,0 40,10 20,45";
            if (i % 5 == 0) o->targeted = true;
        }
        canvas().firstdownx = canvas().firstdowny = canvas().secdownx = canvas().secdowny = 0;
        for (int i : {20, 21, 22})
            canvas().objectList[i]->grouplist.append(77);
        addGroup(77, 100, 100, 300, 300);
        fitGroupBoxes(canvas()); // the box on its members
        canvas().redraw();
    }

    // The canvas after the step against a repaint from scratch of the same drawing.
    void expectFullRepaintPixels(const char* when) {
        Picture full(kCanvasWidth, kCanvasHeight);
        canvas().candraw(full.graphics());
        expectSamePixels(full, when);
    }

    // The canvas after a band step against a repaint from scratch in the state the step
    // painted: the band paints onto the host's surface and shows the targets of what it
    // newly encloses, so the repaint goes to another surface from the targets before.
    void expectBandRepaintPixels(const std::vector<bool>& targetedBefore, const char* when) {
        std::vector<bool> targetedAfter;
        for (int i = 1; i <= canvas().objectCount(); ++i) {
            targetedAfter.push_back(canvas().objectList[i]->targeted);
            canvas().objectList[i]->targeted = targetedBefore[std::size_t(i - 1)];
        }
        Picture full(kCanvasWidth, kCanvasHeight);
        host().surface = &full.graphics();
        canvas().candraw(full.graphics());
        host().surface = &surface.graphics();
        for (int i = 1; i <= canvas().objectCount(); ++i)
            ASSERT_EQ(canvas().objectList[i]->targeted, targetedAfter[std::size_t(i - 1)]) << i;
        expectSamePixels(full, when);
    }

    std::vector<bool> targetedNow() {
        std::vector<bool> t;
        for (int i = 1; i <= canvas().objectCount(); ++i)
            t.push_back(canvas().objectList[i]->targeted);
        return t;
    }

    void bandAlong(QPoint from, const std::vector<QPoint>& corners) {
        press(from.x(), from.y());
        ASSERT_TRUE(canvas().draggingtoselect);
        for (const QPoint& c : corners) {
            const std::vector<bool> before = targetedNow();
            drag(c.x(), c.y());
            expectBandRepaintPixels(before, "band step");
        }
        release(corners.back().x(), corners.back().y());
        expectFullRepaintPixels("band release");
    }

    void expectSamePixels(const Picture& full, const char* when) {
        int differing = 0;
        QPoint firstDiff;
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x)
                if (surface.pixel(x, y) != full.pixel(x, y) && differing++ == 0)
                    firstDiff = QPoint(x, y);
        if (differing && !qEnvironmentVariableIsEmpty("DRILLYARD_DRAG_DIFF")) {
            surface.image().save(qEnvironmentVariable("DRILLYARD_DRAG_DIFF") + "/step.png");
            full.image().save(qEnvironmentVariable("DRILLYARD_DRAG_DIFF") + "/full.png");
        }
        EXPECT_EQ(differing, 0) << when << ": first at " << firstDiff.x() << "," << firstDiff.y();
    }

    void dragAlong(int fromIndex, std::vector<QPoint> path, bool shift = false) {
        const shapeClass& o = *canvas().objectList[fromIndex];
        const QByteArray before = doc::documentBytes(canvas());
        // Press inside the object's target.
        QPoint at(o.left + o.width / 2, o.top + o.height / 2);
        if (o.parametric) at = QPoint(o.cotx, o.coty);
        press(at.x(), at.y());
        for (const QPoint& d : path) {
            at += d;
            drag(at.x(), at.y(), shift);
            expectFullRepaintPixels("step");
        }
        release(at.x(), at.y());
        expectFullRepaintPixels("release");
        // Equal pixels prove nothing unless the drag changed the drawing.
        EXPECT_NE(doc::documentBytes(canvas()), before) << "the drag changed nothing";
    }
};

} // namespace drag_pixels_test

using namespace drag_pixels_test;

TEST_F(DragPixels, SelectionAtTheBottomMiddleAndTop) {
    const std::vector<QPoint> path{{3, 1}, {5, 4}, {-7, 2}, {0, -9}, {12, 12}, {1, 0}};
    for (int index : {1, 2, 13, 24, 35, 45, 46}) {
        SCOPED_TRACE(index);
        // A few more selected objects around it, one of them locked.
        canvas().DeselectAll();
        for (int other : {index, (index + 7) % 46 + 1, (index + 19) % 46 + 1})
            canvas().objectList[other]->selected = true;
        canvas().objectList[(index + 19) % 46 + 1]->locked = true;
        dragAlong(index, path);
        canvas().objectList[(index + 19) % 46 + 1]->locked = false;
    }
}

TEST_F(DragPixels, AGroupMovesItsBoxAndMembers) {
    const Groupclass& g = *canvas().grouplist[1];
    const QPoint start(g.groupleft, g.grouptop);
    dragAlong(21, {{4, 4}, {10, -3}, {-20, 6}});
    EXPECT_EQ(QPoint(g.groupleft, g.grouptop), start + QPoint(-6, 7));
    for (int member : {20, 22})
        EXPECT_TRUE(canvas().objectList[member]->selected) << member;
}

TEST_F(DragPixels, KeyHintAndAxisLock) {
    host().keysStatus = 1;
    canvas().redraw();
    canvas().objectList[8]->selected = true;
    dragAlong(8, {{6, 1}, {4, 9}, {-3, 0}}, true);
}

TEST_F(DragPixels, ArrowNudgesRepaintLikeAFullRepaint) {
    for (int i : {3, 17, 21, 30, 44})
        canvas().objectList[i]->selected = true;
    canvas().objectList[30]->locked = true;
    canvas().grouplist[1]->selected = true;
    const std::int32_t codes[] = {NudgeCode::Right, NudgeCode::Right, NudgeCode::Down,
                                  NudgeCode::Left,  NudgeCode::Up,    NudgeCode::Up};
    for (std::int32_t code : codes) {
        nudgeSelection(canvas(), code);
        canvas().redrawMoveStep();
        expectFullRepaintPixels("nudge");
    }
    // Between two nudges an unselected object below the selection moves under a selected
    // one and the canvas is repainted: the next nudge must not paint the old drawing back.
    shapeClass& under = *canvas().objectList[2];
    under.left = canvas().objectList[3]->left - 10;
    under.top = canvas().objectList[3]->top - 5;
    under.fillclr = Color(10, 160, 40);
    canvas().redraw();
    nudgeSelection(canvas(), NudgeCode::Down);
    canvas().redrawMoveStep();
    expectFullRepaintPixels("nudge after another change");
}

TEST_F(DragPixels, BandStepsGrowShrinkAndTurn) {
    canvas().objectList[9]->locked = true;
    canvas().objectList[33]->selected = true; // a press on empty ground deselects it
    const std::vector<QPoint> corners{{150, 200}, {320, 380}, {250, 260}, {480, 600},
                                      {200, 700}, {470, 120}, {600, 780}, {3, 4}};
    bandAlong({2, 2}, corners);
    int selected = 0;
    for (int i = 1; i <= canvas().objectCount(); ++i)
        selected += canvas().objectList[i]->selected;
    EXPECT_EQ(selected, 0) << "the last band encloses nothing";
    // From the opposite corner, over the group, the key hint showing part of the way.
    const std::vector<QPoint> back{{300, 300}, {90, 95}};
    press(605, 785);
    for (const QPoint& c : back) {
        const std::vector<bool> before = targetedNow();
        drag(c.x(), c.y());
        expectBandRepaintPixels(before, "band step back");
        host().keysStatus = 1;
    }
    const std::vector<bool> before = targetedNow();
    drag(250, 250);
    expectBandRepaintPixels(before, "band step with the key hint");
    EXPECT_TRUE(canvas().grouplist[1]->selected);
    release(250, 250);
    expectFullRepaintPixels("band release");
}

TEST_F(DragPixels, InkAtTheIntLimitsRepaintsLikeAFullRepaint) {
    // A polygon with a vertex three billion pixels away and a box turned by 1e308 radians:
    // both measure ink out to the ends of the int range.
    shapeClass& polygon = *canvas().objectList[4];
    shapeClass& box = *canvas().objectList[2];
    ASSERT_EQ(polygon.kindCode(), ObjectKind::polygon);
    ASSERT_EQ(box.kindCode(), ObjectKind::rect);
    polygon.text = "0,0 3000000000,10 20,45";
    box.rotatradians = 1e308;
    polygon.selected = true;
    box.selected = true;
    canvas().objectList[30]->selected = true; // an ordinary object moves with them
    canvas().redraw();
    for (std::int32_t code : {NudgeCode::Right, NudgeCode::Down, NudgeCode::Left}) {
        nudgeSelection(canvas(), code);
        canvas().redrawMoveStep();
        expectFullRepaintPixels("nudge");
    }
    canvas().DeselectAll();
    canvas().redraw();
    bandAlong({2, 2}, {{200, 150}, {400, 500}, {120, 90}, {600, 780}});
}

TEST(InkRepaintRect, WidensMeasuredInkWithinTheSurface) {
    const QSize surface(612, 791);
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const struct {
        QRect ink;
        QRect expected;
    } cases[] = {
        {QRect(QPoint(10, 20), QPoint(30, 40)), QRect(QPoint(6, 16), QPoint(34, 44))},
        {QRect(QPoint(lo, lo), QPoint(hi, hi)), QRect(0, 0, 612, 791)},
        {QRect(QPoint(100, lo), QPoint(hi, 50)), QRect(QPoint(96, 0), QPoint(611, 54))},
        {QRect(QPoint(hi - 5, 0), QPoint(hi, 10)), QRect()}, // wholly off to the right
        {QRect(QPoint(lo, 5), QPoint(lo + 1, 9)), QRect()},  // and to the left
        {QRect(QPoint(614, 100), QPoint(700, 120)), QRect(QPoint(610, 96), QPoint(611, 124))},
        {QRect(), QRect()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inkRepaintRect(c.ink, surface), c.expected) << c.ink.left() << "," << c.ink.top();
}
