// Text dropped on the canvas becomes selected text boxes in the text panel's style.
#include "MouseFixture.h"

#include "platform/Graphics.h"
#include "shapes/PreferencesModule.h"
#include "support/PaintedLines.h"

using namespace dy;
using namespace dy::test;

namespace text_drop_test {
// MouseFixture with the host marked closed, so the boxes keep the sizes the drop measured.
class TextDrop : public MouseFixture {
protected:
    void SetUp() override {
        MouseFixture::SetUp();
        // Nothing painted: a text box's paint would lay its text out again.
        host().opened = false;
    }
};
} // namespace text_drop_test

using namespace text_drop_test;

// Boxes are placed at the drop point minus playerDelta (300-10=290, 200-5=195) and stack downwards
// by one text height each. Width and wrapwidth are the measured width plus 2, fontsize comes from
// the host and the first toggle gives bold. A NUL is dropped from the text, and only the last new
// box stays selected.
TEST_F(TextDrop, OneBoxPerTextStackedDownwardsOnlyTheLastSelected) {
    PreferencesModule().prefFont = "Arial";
    host().fontSize = 14;
    host().toggles = TextToggles{true, false, false};
    host().fillWell = Color(200, 0, 0);
    host().playerDelta = QPoint(10, 5);
    ShapePtr old = add(ObjectKind::ball, 0, 0, 10, 10);
    old->selected = true;
    // The reference sizes are measured on the same surface with the font, size and bold the drop
    // should use, so h and w match the drop's own measurement.
    Graphics& g = surface.graphics();
    g.setTextFont("Arial");
    g.setTextSize(14);
    g.setBold(true); // measured as drawn: bold
    const int h = g.textHeight();
    const int w = g.stringWidth("Sam Jones") + 2;

    canvas().Event_DropObject({"Sam Jones", "Lee", QString::fromLatin1("A\0B", 3)}, 300, 200);
    // Four objects means the old ball plus one box per string, so the new boxes sit at indexes 2
    // to 4.
    ASSERT_EQ(canvas().objectCount(), 4);
    const ShapePtr first = canvas().objectList[2];
    EXPECT_EQ(first->text, "Sam Jones");
    EXPECT_EQ(QList<int>({first->left, first->top, first->width, first->wrapwidth, first->height}),
              QList<int>({290, 195, w, w, h}));
    EXPECT_EQ(first->textfont, "Arial"); // drawn in the font it was measured in
    EXPECT_EQ(first->font, "Arial");
    EXPECT_EQ(first->fontsize, 14);
    EXPECT_TRUE(first->bold);
    EXPECT_FALSE(first->italic || first->underline);
    EXPECT_EQ(first->fillclr, Color(200, 0, 0));
    EXPECT_EQ(canvas().objectList[3]->top, 195 + h);
    EXPECT_EQ(canvas().objectList[4]->text, "AB");
    EXPECT_FALSE(old->selected || first->selected);
    EXPECT_TRUE(canvas().objectList[4]->selected);
}

// A white fill well gives black text. With no preferred font the box uses "system", and for a
// multi-line string wrapwidth follows the widest line, not the first.
TEST_F(TextDrop, WhiteWellGivesBlackTextAndWideLinesMeasureTheWidest) {
    host().fillWell = Color(255, 255, 255);
    PreferencesModule().prefFont.clear();
    Graphics& g = surface.graphics();
    canvas().Event_DropObject({"x\nwide line here"}, 300, 200);
    const ShapePtr t = canvas().objectList[1];
    EXPECT_EQ(t->fillclr, Color(0, 0, 0));
    EXPECT_EQ(t->textfont, "system"); // no preferred font yet
    EXPECT_EQ(t->wrapwidth, g.stringWidth("wide line here") + 2);
}

// An empty list adds nothing but still changes the surface once. An empty string gives a box whose
// wrapwidth is just the 2-pixel margin.
TEST_F(TextDrop, NothingDroppedStillRepaintsAndEmptyTextIsTwoWide) {
    const int before = surfaceChanges();
    canvas().Event_DropObject({}, 10, 10);
    EXPECT_EQ(surfaceChanges() - before, 1);
    canvas().Event_DropObject({""}, 10, 10);
    EXPECT_EQ(canvas().objectList[1]->wrapwidth, 2);
}

// With italic on, both the screen and the print paths paint one line for the single-line string
// and two for the two-line one: the slant adds no extra wrapping.
TEST_F(TextDrop, SlantedTextKeepsItsLines) {
    PreferencesModule().prefFont = "Liberation Sans";
    host().fontSize = 24;
    host().toggles = TextToggles{false, true, false};
    canvas().Event_DropObject({"Otto Brandvik", "Milo\nOtto Brandvik"}, 300, 200);
    ASSERT_EQ(canvas().objectCount(), 2);
    for (bool print : {false, true}) {
        EXPECT_EQ(paintedLines(*canvas().objectList[1], print), 1);
        EXPECT_EQ(paintedLines(*canvas().objectList[2], print), 2);
    }
}
