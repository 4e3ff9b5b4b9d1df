// The press on the canvas: handle grabs, hits, Shift toggles, the start of a rubber band,
// the style pick-up and the failures.
#include "MouseFixture.h"

#include "shapes/Handles.h"

using namespace dy;
using namespace dy::test;

namespace mouse_press_test {
using MousePress = MouseFixture;

// One probe of the handle test: where to press, whether that press must grab a handle, and which
// handle. The handle value is only checked when a grab is expected, so the misses carry 0.
struct HandleRow {
    int x, y;
    bool grab;
    int handle;
};
} // namespace mouse_press_test

using namespace mouse_press_test;

// A selected 40 x 20 rectangle at (100, 100): each corner square is 5 by 5 pixels, the
// bottom-left one a row lower than the others.
TEST_F(MousePress, HandlesOfASelectedBox) {
    // The box spans x 100 to 140 and y 100 to 120. The top corners take x 96 to 100 or 140 to 144
    // and y 96 to 100. Bottom-right takes y 120 to 124, while bottom-left takes y 121 to 124, so
    // (96, 120) misses. (95, 96) and (145, 124) lie one pixel outside. (120, 110) hits the body,
    // not a handle.
    const HandleRow rows[] = {
        {96, 96, true, Handle::topLeft},
        {100, 100, true, Handle::topLeft},
        {140, 96, true, Handle::topRight},
        {144, 100, true, Handle::topRight},
        {140, 120, true, Handle::bottomRight},
        {144, 124, true, Handle::bottomRight},
        {96, 121, true, Handle::bottomLeft},
        {100, 124, true, Handle::bottomLeft},
        {96, 120, false, 0},
        {95, 96, false, 0},
        {145, 124, false, 0},
        {120, 110, false, 0},
    };
    // Every row starts from an empty drawing and a freshly selected box, so a grab left by one row
    // cannot pass to the next.
    for (const HandleRow& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
        canvas().emptyLists();
        ShapePtr box = add(ObjectKind::rect, 100, 100, 40, 20);
        box->selected = true;
        // The press reports success whether it lands on a handle or only on the body.
        EXPECT_TRUE(press(r.x, r.y));
        EXPECT_EQ(box->draggingHandle, r.grab);
        if (r.grab) {
            EXPECT_EQ(box->theHandle, r.handle);
            EXPECT_EQ(canvas().currentObject, box);
            EXPECT_TRUE(box->selected);
        }
    }
}

// The circle is added after the rectangle, so it is topmost at (120, 120), and controli 2 is its
// one-based place in the object list. The 80.7 and 55.7 opacities reach the sliders as 80 and 55,
// so the fraction is dropped, not rounded. The other ball loses its selection, and the surface
// changes exactly twice.
TEST_F(MousePress, PlainPressSelectsTheTopmostHitAloneAndPicksUpItsStyle) {
    ShapePtr low = add(ObjectKind::rect, 100, 100, 40, 40);
    ShapePtr high = add(ObjectKind::circle, 100, 100, 40, 40);
    ShapePtr other = add(ObjectKind::ball, 300, 300, 10, 10);
    other->selected = true;
    high->borderop = 80.7;
    high->fillop = 55.7;
    high->fillclr = Color(1, 2, 3);
    high->borderclr = Color(4, 5, 6);
    const int before = surfaceChanges();
    EXPECT_TRUE(press(120, 120));
    EXPECT_EQ(canvas().currentObject, high);
    EXPECT_EQ(canvas().controli, 2);
    EXPECT_TRUE(high->selected && high->targeted);
    EXPECT_FALSE(low->selected || other->selected);
    EXPECT_EQ(host().borderSlider, 80);
    EXPECT_EQ(host().fillSlider, 55);
    EXPECT_EQ(host().fill, Color(1, 2, 3));
    EXPECT_EQ(host().border, Color(4, 5, 6));
    EXPECT_EQ(host().textStylePickUps, 0);
    EXPECT_EQ(surfaceChanges() - before, 2);
    EXPECT_TRUE(host().c1dragison);
    EXPECT_EQ(host().fontChooserCloses, 1);
}

// Pressing an object that is already selected keeps every other selected object too. There is no
// repaint and no style pick-up.
TEST_F(MousePress, PressOnASelectedObjectKeepsTheSelectionQuietly) {
    ShapePtr a = add(ObjectKind::ball, 100, 100, 10, 10);
    ShapePtr b = add(ObjectKind::ball, 200, 200, 10, 10);
    a->selected = b->selected = true;
    const int before = surfaceChanges();
    EXPECT_TRUE(press(105, 105));
    EXPECT_TRUE(a->selected && b->selected);
    EXPECT_EQ(surfaceChanges(), before);
    EXPECT_EQ(host().stylePickUps, 0);
}

// Shift presses flip only the pressed ball: the first press selects a, the second deselects it. b
// stays selected throughout, and Shift never picks up a style.
TEST_F(MousePress, ShiftTogglesTheObjectAndNothingElse) {
    ShapePtr a = add(ObjectKind::ball, 100, 100, 10, 10);
    ShapePtr b = add(ObjectKind::ball, 200, 200, 10, 10);
    b->selected = true;
    press(105, 105, true);
    EXPECT_TRUE(a->selected && b->selected);
    press(105, 105, true);
    EXPECT_FALSE(a->selected);
    EXPECT_TRUE(b->selected);
    EXPECT_EQ(host().stylePickUps, 0);
}

// Pressing a text box copies its bold, underline and italic flags and its fill colour to the
// host's text controls, as one text-style pick-up.
TEST_F(MousePress, TextBoxPressSetsTheTextToggles) {
    ShapePtr t = add(ObjectKind::text, 100, 100, 60, 20);
    t->wrapwidth = 60;
    t->bold = true;
    t->underline = true;
    t->fillclr = Color(9, 9, 9);
    press(110, 110);
    EXPECT_EQ(host().textStylePickUps, 1);
    EXPECT_TRUE(host().toggles.bold && host().toggles.underline);
    EXPECT_FALSE(host().toggles.italic);
    EXPECT_EQ(host().textColor, Color(9, 9, 9));
}

// A press on empty pitch records the band's start at the press point. It clears object selection,
// targeting, handle grabs and group selection alike, but leaves currentObject as it was.
TEST_F(MousePress, EmptyPitchStartsABandFromAnEmptySelection) {
    ShapePtr a = add(ObjectKind::ball, 100, 100, 10, 10);
    GroupPtr g = addGroup(7, 0, 0, 10, 10);
    a->selected = a->targeted = a->draggingHandle = true;
    g->selected = true;
    canvas().currentObject = a;
    EXPECT_TRUE(press(400, 400));
    EXPECT_TRUE(canvas().draggingtoselect);
    EXPECT_EQ(canvas().draggingtoselectx, 400);
    EXPECT_FALSE(a->selected || a->targeted || a->draggingHandle || g->selected);
    EXPECT_EQ(canvas().currentObject, a);
    EXPECT_EQ(canvas().controli, 1);
    EXPECT_FALSE(host().c1dragison); // something was cleared, so the canvas was redrawn
    EXPECT_EQ(host().focusRequests, 1);

    // Nothing to clear: no redraw, the drag flag stays.
    const int before = surfaceChanges();
    // The same point again: now nothing is selected, so nothing needs clearing.
    press(400, 400);
    EXPECT_EQ(surfaceChanges(), before);
    EXPECT_TRUE(host().c1dragison);
}

// With no objects at all the press still returns true and records its point in firstx, but it
// starts no band and asks for no focus.
TEST_F(MousePress, EmptyDrawingTakesThePressAndDoesNothing) {
    EXPECT_TRUE(press(10, 10));
    EXPECT_FALSE(canvas().draggingtoselect);
    EXPECT_EQ(host().focusRequests, 0);
    EXPECT_EQ(canvas().firstx, 10);
}

// A handle grabbed in an earlier gesture and never released as such must not turn the
// next move of the object into a resize.
TEST_F(MousePress, AHitClearsAStaleHandleGrab) {
    // The box is not selected but carries a leftover bottom-right grab. A body press at (120, 120)
    // and a drag 10 to the right must move left from 100 to 110 and keep the width at 40.
    ShapePtr box = add(ObjectKind::rect, 100, 100, 40, 40);
    box->draggingHandle = true;
    box->theHandle = Handle::bottomRight;
    press(120, 120);
    drag(130, 120);
    release(130, 120);
    EXPECT_EQ(box->left, 110);
    EXPECT_EQ(box->width, 40);
}

// Shrinking the palette state list to three entries makes the press fail. The failure shows up as
// a false return and exactly one host message.
TEST_F(MousePress, FailureShowsItsMessageAndRefusesTheDrag) {
    host().paletteStates.resize(3); // a palette without the polygon button
    add(ObjectKind::ball, 100, 100, 10, 10);
    EXPECT_FALSE(press(105, 105));
    EXPECT_EQ(host().messages, QStringList{"mousedown Out Of Bounds"});
}

// A selected group with no selected object does not count as a selection, while groupcount counts
// group records whether or not they are selected.
TEST_F(MousePress, QueriesOfTheSelection) {
    EXPECT_FALSE(canvas().thereisaselection());
    EXPECT_EQ(canvas().groupcount(), 0);
    addGroup(1, 0, 0, 1, 1)->selected = true;
    add(ObjectKind::ball, 0, 0, 1, 1);
    EXPECT_FALSE(canvas().thereisaselection());
    EXPECT_EQ(canvas().groupcount(), 1);
}
