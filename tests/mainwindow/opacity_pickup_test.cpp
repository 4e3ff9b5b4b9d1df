// What a press, Undo and Redo take into the opacity sliders: only the opacities that the
// pressed kind paints with, so a square or polygon made next shows, and a slider set by a
// tool shows the value it holds. A press takes the border colour only from a kind that draws
// a border, and the border well's ring shows the colour the next square, circle or polygon
// takes.
#include "DocumentFixture.h"
#include "controls/Colorwellclass.h"
#include "controls/ControlCanvas.h"
#include "controls/SliderCanvasClass.h"
#include "controls/TextControls.h"

#include <functional>

using namespace dy;
using dy::test::DocumentFixture;

namespace opacity_pickup_test {

class OpacityPickUp : public DocumentFixture {
protected:
    shapeClass& last() { return *canvas().objectList[canvas().objectCount()]; }
    void clickAt(QPoint p) {
        mouse(QEvent::MouseButtonPress, p);
        mouse(QEvent::MouseButtonRelease, p);
        input->now += 100; // never a double click
    }
    void clickOn(const shapeClass& o) {
        clickAt(QPoint(o.left + o.width / 2, o.top + o.height / 2));
    }
    // A click on an object of any kind: a path is laid from (100, 100) to (300, 200) and
    // clicked on the target its painting places.
    void pressOn(shapeClass& o) {
        if (!o.parametric) return clickOn(o);
        o.x1 = 100, o.y1 = 100, o.x2 = 300, o.y2 = 200;
        o.c0x = 167, o.c0y = 133, o.c1x = 233, o.c1y = 167;
        canvas().redraw();
        clickAt(QPoint(o.cotx, o.coty));
    }
    // The colour the border well's ring shows.
    Color ring() { return Color::fromQRgb(w->Colorcanvas2()->image().pixel(2, 16)); }
    void setBorderColour(Color c) {
        w->bordercolor = w->Colorcanvas2()->wellcolor = c;
        w->paintcolors();
    }
    CustomControlClass& button(int i) {
        return *w->DrawingElementCanvas()->customcontrols.at(size_t(i));
    }
    // A plain click on palette button i.
    void paletteClick(int i) {
        const CustomControlClass& b = button(i);
        ControlCanvas* palette = w->DrawingElementCanvas();
        if (palette->pressAt(b.left + 16, b.top + 16)) palette->releaseAt(b.left + 16, b.top + 16);
    }
    // A tool armed in the palette (button, state), then canvas clicks at the points.
    void drawWithTool(int buttonIndex, int state, std::initializer_list<QPoint> clicks) {
        button(buttonIndex).state = state;
        w->tryingtodraw = true;
        for (QPoint p : clicks)
            clickAt(p);
    }
    void drawPolygon() { drawWithTool(7, 8, {{400, 400}, {480, 400}, {440, 470}, {402, 402}}); }
    // The sliders and their labels as the coach left them.
    void setSliders(int border, int fill) {
        w->showBorderOpacity(border);
        w->showFillOpacity(fill);
    }
    void expectSliders(int border, int fill) {
        EXPECT_EQ(w->Slider2()->value, border);
        EXPECT_EQ(w->Slider3()->value, fill);
        EXPECT_EQ(w->StaticText18()->text(), QStringLiteral("Border opacity %1%").arg(border));
        EXPECT_EQ(w->StaticText19()->text(), QStringLiteral("Fill opacity %1%").arg(fill));
    }
    static std::pair<double, double> opacities(const shapeClass& o) {
        return {o.borderop, o.fillop};
    }
};

// The captions the window opens with are the ones a slider writes.
TEST_F(OpacityPickUp, TheCaptionsReadTheSameBeforeAndAfterASliderMoves) {
    const QString border = w->StaticText18()->text(), fill = w->StaticText19()->text();
    setSliders(40, 70);
    expectSliders(40, 70);
    setSliders(100, 100);
    EXPECT_EQ(w->StaticText18()->text(), border);
    EXPECT_EQ(w->StaticText19()->text(), fill);
}

// Figures and text boxes are stored with opacity 0 (files of every age hold them so) and
// paint at full strength: a press on one leaves the sliders for what is made next.
TEST_F(OpacityPickUp, APressOnAKindThatPaintsWithoutOpacitiesKeepsTheSliders) {
    const int kinds[] = {ObjectKind::attacker, ObjectKind::defender,     ObjectKind::neutral,
                         ObjectKind::goalie,   ObjectKind::ball,         ObjectKind::cone,
                         ObjectKind::flag,     ObjectKind::marker,       ObjectKind::text,
                         ObjectKind::line,     ObjectKind::straightArrow};
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        canvas().emptyLists(kObjectListBit | kGroupListBit);
        button(7).state = 0; // the square, not the polygon drawn last time
        setSliders(60, 45);
        const shapeClass& figure = addWithOpacities(kind, 100, 100, 0, 0);

        clickOn(figure);
        ASSERT_TRUE(figure.selected);
        expectSliders(60, 45);
        paletteClick(7); // the square
        ASSERT_EQ(last().kindCode(), ObjectKind::rect);
        EXPECT_EQ(opacities(last()), std::pair(60.0, 45.0));

        clickOn(figure);
        drawPolygon();
        ASSERT_EQ(last().kindCode(), ObjectKind::polygon);
        EXPECT_EQ(opacities(last()), std::pair(60.0, 45.0));
        expectSliders(60, 45);
        EXPECT_EQ(opacities(figure), std::pair(0.0, 0.0)); // the file keeps what it held
    }
}

// A kind picks up the opacities its painting uses and leaves the other slider alone.
TEST_F(OpacityPickUp, APressTakesTheOpacitiesTheKindPaintsWith) {
    struct Row {
        int kind;
        int border, fill; // the sliders after the press, from 60 / 45
    } rows[] = {
        {ObjectKind::rect, 30, 20},        {ObjectKind::circle, 30, 20},
        {ObjectKind::polygon, 30, 20},     {ObjectKind::circleArrow, 30, 20},
        {ObjectKind::curvedArrow, 60, 20}, {ObjectKind::dotArrow, 60, 20},
        {ObjectKind::footprint, 60, 20},   {ObjectKind::pressureLine, 60, 20},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        canvas().emptyLists(kObjectListBit | kGroupListBit);
        setSliders(60, 45);
        shapeClass& o = addWithOpacities(r.kind, 100, 100, 30.7, 20.2);
        pressOn(o);
        ASSERT_TRUE(o.selected);
        expectSliders(r.border, r.fill);
    }
}

// A press shows the pressed border in the border well's ring; the square, circle or polygon
// made next takes that colour, and the ring keeps it when the well paints itself again.
TEST_F(OpacityPickUp, NewShapesTakeTheBorderTheRingShows) {
    const Color red(220, 20, 20), black(0, 0, 0);
    const struct {
        const char* name;
        std::function<void()> make;
        int kind;
    } shapes[] = {
        {"square", [this] { button(7).state = 0, paletteClick(7); }, ObjectKind::rect},
        {"circle", [this] { button(7).state = 3, paletteClick(7); }, ObjectKind::circle},
        {"polygon", [this] { drawPolygon(); }, ObjectKind::polygon},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.name);
        canvas().emptyLists(kObjectListBit | kGroupListBit);
        setBorderColour(black);
        shapeClass& box = addWithOpacities(ObjectKind::rect, 100, 100, 80, 20);
        box.borderclr = red;

        clickOn(box);
        ASSERT_TRUE(box.selected);
        EXPECT_EQ(ring(), red);
        s.make();
        ASSERT_EQ(last().kindCode(), s.kind);
        EXPECT_EQ(last().borderclr, red);
        EXPECT_EQ(w->bordercolor, red);
        w->Colorcanvas2()->refreshSurface();
        EXPECT_EQ(ring(), red);
    }
}

// A figure's border colour is its label's, and arrows other than the circle-dotted one draw
// in their fill colour alone: a press on them leaves the coach's border colour in the well,
// its ring and the window, for the next square. Kinds that draw a border give theirs (a
// line's border is its colour). The fill colour is taken from every kind.
TEST_F(OpacityPickUp, APressTakesTheBorderColourOnlyFromKindsThatDrawABorder) {
    const Color blue(40, 60, 230), white(255, 255, 255), red(200, 30, 30);
    namespace K = ObjectKind;
    const struct {
        int kind;
        Color next; // the next square's border after a press on a white-bordered red object
    } rows[] = {
        {K::circle, white},     {K::rect, white},   {K::straightArrow, blue}, {K::polygon, white},
        {K::defender, blue},    {K::text, blue},    {K::dotArrow, blue},      {K::attacker, blue},
        {K::ball, blue},        {K::line, red},     {K::circleArrow, white},  {K::footprint, blue},
        {K::goalie, blue},      {K::cone, blue},    {K::flag, blue},          {K::rectArrow, blue},
        {K::curvedArrow, blue}, {K::marker, blue},  {K::curvedLine, blue},    {K::neutral, blue},
        {K::shot, blue},        {K::dribble, blue}, {K::pressureLine, blue},
    };
    static_assert(sizeof(rows) / sizeof(rows[0]) == K::last + 1);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        canvas().emptyLists(kObjectListBit | kGroupListBit);
        button(7).state = 0; // the square
        setBorderColour(blue);
        const Color fillWell = w->colorcanvas1()->wellcolor;
        shapeClass& o = addWithOpacities(r.kind, 100, 100, 80, 20);
        o.borderclr = white;
        o.fillclr = red;

        pressOn(o);
        ASSERT_TRUE(o.selected);
        EXPECT_EQ(ring(), r.next);
        EXPECT_EQ(w->Colorcanvas2()->wellcolor, r.next);
        EXPECT_EQ(w->bordercolor, r.next);
        EXPECT_EQ(w->fillcolor, red);
        EXPECT_EQ(w->colorcanvas1()->wellcolor, fillWell);
        paletteClick(7);
        ASSERT_EQ(last().kindCode(), K::rect);
        EXPECT_EQ(last().borderclr, r.next);
        w->Colorcanvas2()->refreshSurface();
        EXPECT_EQ(ring(), r.next);
    }
}

// A swatch dropped on the fill well gives the selection the fill slider's opacity: after a
// press on a player it is still the coach's, not the player's stored 0.
TEST_F(OpacityPickUp, ASwatchDropAfterAPressOnAPlayerKeepsTheRectangleVisible) {
    setSliders(60, 45);
    shapeClass& box = addWithOpacities(ObjectKind::rect, 300, 300, 80, 50);
    const shapeClass& player = addWithOpacities(ObjectKind::attacker, 100, 100, 0, 0);
    clickOn(player);
    box.selected = true;
    Module1().dragswatch = Color(200, 30, 30);
    w->colorcanvas1()->readyfordrop = true;
    w->dropswatch();
    w->cleardrops();
    EXPECT_EQ(box.fillclr, Color(200, 30, 30));
    EXPECT_EQ(box.fillop, 45.0);
}

TEST_F(OpacityPickUp, UndoAndRedoToASelectedFigureKeepTheSliders) {
    canvas().addObject(ObjectKind::attacker, 100, 100, 10, 24); // stored 0 / 0
    canvas().objectList[1]->selected = true;
    tick();
    canvas().addObject(ObjectKind::cone, 300, 300, 12, 12);
    tick();
    canvas().objectList[1]->selected = false;
    canvas().objectList[2]->left = 320;
    w->havedragged = true;
    tick();
    setSliders(60, 45);

    for (const char* step : {"EditUndo", "EditUndo", "EditRedo"}) {
        SCOPED_TRACE(step);
        choose(step);
        ASSERT_TRUE(canvas().objectList[1]->selected); // the restored selection: the player
        expectSliders(60, 45);
    }
    paletteClick(7);
    EXPECT_EQ(opacities(last()), std::pair(60.0, 45.0));
}

// A tool that sets a slider (a curved arrow sets the fill slider to its own 100) shows it:
// the thumb on screen is the one that drags, and the label says the same.
TEST_F(OpacityPickUp, ASliderSetByAToolShowsItsValue) {
    setSliders(60, 0);
    SliderCanvasClass& fill = *w->Slider3();
    drawWithTool(2, 2, {{100, 100}, {300, 200}});
    ASSERT_EQ(last().kindCode(), ObjectKind::curvedArrow);
    EXPECT_EQ(fill.value, 100);
    const QImage shown = fill.mpic->image();
    fill.candraw();
    EXPECT_EQ(shown, fill.mpic->image());
    expectSliders(60, 100);
}

} // namespace opacity_pickup_test

using namespace opacity_pickup_test;
