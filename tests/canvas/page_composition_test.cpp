// Composing a page: multipliers, print copies of every kind, placement on the page, the
// page background, the print state around a composition and its pauses.
#include "canvas/PageComposition.h"
#include "canvas/PrintState.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "shapes/boxes/PrintYield.h"
#include "support/CanvasFixture.h"

#include <stdexcept>

using namespace dy;
using dy::test::CanvasFixture;
using dy::test::kBlack;
using dy::test::kWhite;

namespace page_composition_test {

// Each test starts and ends with no print pause hook and a default print state. Both live outside
// the canvas, so the hook that was there before is kept and put back afterwards.
class PageCompositionTest : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        oldYield_ = setPrintYield({});
        printState() = PrintState{};
    }
    void TearDown() override {
        setPrintYield(oldYield_);
        printState() = PrintState{};
        CanvasFixture::TearDown();
    }
    std::function<void()> oldYield_;
};

// Every resolution here except 300 dpi maps to dpi / 72, so 72 gives 1.0 and 600 about 8.33. 300
// is expected to give exactly 4.0.
TEST_F(PageCompositionTest, TheMultiplierOfAResolution) {
    EXPECT_EQ(printMultiplier(300), 4.0); // not 300 / 72
    EXPECT_DOUBLE_EQ(printMultiplier(150), 150.0 / 72.0);
    EXPECT_EQ(printMultiplier(72), 1.0);
    EXPECT_EQ(printMultiplier(600), 600.0 / 72.0);
}

// Every kind gets the same editing state and painting fields. The copies must keep the painting
// fields but drop selection, lock, groups, samples and the marker list, and the sources must not
// become print objects.
TEST_F(PageCompositionTest, CopiesOfEveryKindCarryWhatTheirPaintingNeeds) {
    for (int kind = ObjectKind::first; kind <= ObjectKind::last; ++kind) {
        ShapePtr o = add(kind, 10 + kind, 20, 30, 40);
        o->text = QStringLiteral("10,10 20,20 T%1").arg(kind);
        o->alignment = 2;
        o->selected = true;
        o->locked = true;
        o->grouplist.append(7.0);
        o->picref = 3;
        o->ghost = true;
        o->fillop = 55;
        o->rotatradians = 0.5;
        o->markerlistname = QStringLiteral("Markers 1");
    }
    // This shape has no kind and is expected to get no copy, so the copy count matches the kinded
    // objects only.
    canvas().objectList.append(std::make_shared<shapeClass>()); // no kind
    // Cleared so the check below shows that appendPrintCopies itself leaves currentObject on
    // object 24.
    canvas().currentObject.reset();
    SlotList<ShapePtr> copies;
    appendPrintCopies(canvas(), copies);

    ASSERT_EQ(copies.ubound(), 24);
    EXPECT_EQ(canvas().currentObject, canvas().objectList[24]);
    for (int i = 1; i <= 24; ++i) {
        const shapeClass& s = *canvas().objectList[i];
        const shapeClass& c = *copies[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(c.kindCode(), s.kindCode());
        EXPECT_TRUE(c.isprintobject);
        EXPECT_FALSE(s.isprintobject);
        EXPECT_EQ(c.left, s.left);
        EXPECT_EQ(c.width, s.width);
        EXPECT_EQ(c.text, s.text);
        EXPECT_EQ(c.alignment, s.alignment);
        EXPECT_EQ(c.picref, s.picref);
        EXPECT_EQ(c.ghost, s.ghost);
        EXPECT_EQ(c.fillop, s.fillop);
        EXPECT_EQ(c.rotatradians, s.rotatradians);
        EXPECT_EQ(c.parametric, s.parametric);
        // The second control point and the interval carry over only for parametric shapes and read
        // 0 otherwise.
        EXPECT_EQ(c.c1x, s.parametric ? s.c1x : 0);
        EXPECT_EQ(c.interval, s.parametric ? s.interval : 0);
        EXPECT_FALSE(c.selected);
        EXPECT_FALSE(c.locked);
        EXPECT_EQ(c.grouplist.ubound(), 0);
        EXPECT_EQ(c.countx.ubound(), 0);
        EXPECT_TRUE(c.markerlistname.isEmpty());
    }
    // A text box whose text is empty gets no "Text" from its init.
    ShapePtr t = add(ObjectKind::text, 0, 0, 50, 20);
    t->text.clear();
    EXPECT_EQ(makePrintCopy(*t)->text, QString());
    EXPECT_EQ(makePrintCopy(*t)->getLineSize(), 0);
}

// Worked case with the canvas centre at (306, 396) and the page centre passed as (1224, 1582). The
// rectangle at (100, 200) goes to x = 1224 + 4 * (100 - 306) = 400 and y = 1582 + 4 * (200 - 396)
// = 798, and its 50 x 30 size scales to 200 x 120.
TEST_F(PageCompositionTest, PlacementPutsTheCanvasCentreOnThePageCentre) {
    // 2448 x 3164 at 4.0: (x, y) lands on (4x, 4y - 2).
    ShapePtr r = add(ObjectKind::rect, 100, 200, 50, 30);
    // Its corner sits on the canvas centre, so it lands exactly on the page centre, while its 10 x
    // 24 size is expected to stay unscaled.
    ShapePtr a = add(ObjectKind::attacker, 306, 396, 10, 24);
    // The path added below takes its ends from these press points, (10, 20) and (310, 420).
    canvas().firstdownx = 10;
    canvas().firstdowny = 20;
    canvas().secdownx = 310;
    canvas().secdowny = 420;
    ShapePtr p = add(ObjectKind::curvedArrow, 10, 20, 300, 400);
    p->countx.append(1);
    p->county.append(1);
    for (const ShapePtr& o : {r, a, p})
        placeOnPage(*o, 1224, 1582, 4.0, 4.0);
    EXPECT_EQ(QRect(r->left, r->top, r->width, r->height), QRect(400, 798, 200, 120));
    EXPECT_EQ(QRect(a->left, a->top, a->width, a->height), QRect(1224, 1582, 10, 24));
    EXPECT_EQ(QPoint(p->x1, p->y1), QPoint(40, 78));
    EXPECT_EQ(QPoint(p->x2, p->y2), QPoint(1240, 1678));
    // (440, 610) is the image of (110, 153), the point a third of the way from (10, 20) to (310,
    // 420).
    EXPECT_EQ(QPoint(p->c0x, p->c0y), QPoint(440, 610)); // the thirds move with the ends
    EXPECT_EQ(p->countx.ubound(), 0);
    EXPECT_EQ(p->interval, 20);
    EXPECT_EQ(p->endgap, 36);
    // At 1.0 placement is a pure shift.
    ShapePtr b = add(ObjectKind::ball, 6, 6, 14, 14);
    // At 1.0 only the shift is left: 500 + (6 - 306) = 200 and 600 + (6 - 396) = 210.
    placeOnPage(*b, 500, 600, 1.0, 1.0);
    EXPECT_EQ(QPoint(b->left, b->top), QPoint(200, 210));
}

TEST_F(PageCompositionTest, TheBackgroundOfEachScheme) {
    const Color green = PreferencesModule().fieldcolor;
    const Color light = PreferencesModule().fieldcolorlight;
    const struct {
        int scheme;
        Color band0, band1, band10;
    } cases[] = {
        {0, kWhite, kWhite, kWhite},
        {1, green, green, green},
        {2, green, light, green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scheme);
        Picture page(120, 3164); // bands of toInt32(3164 / 11) = 287
        paintPageBackground(page.graphics(), c.scheme);
        EXPECT_EQ(page.pixel(0, 0), kBlack); // the frame
        EXPECT_EQ(page.pixel(119, 3163), kBlack);
        EXPECT_EQ(page.pixel(60, 286), c.band0);
        EXPECT_EQ(page.pixel(60, 287), c.band1);
        EXPECT_EQ(page.pixel(60, 573), c.band1);
        EXPECT_EQ(page.pixel(60, 574), c.band0);
        // Row 2583 starts band 9, the last band that differs in scheme 2.
        EXPECT_EQ(page.pixel(60, 9 * 287), c.band1);
        // Band 10 starts at row 2870. It and the short band 11, from row 3157, keep the base
        // colour.
        EXPECT_EQ(page.pixel(60, 10 * 287 + 3), c.band10);
        EXPECT_EQ(page.pixel(60, 3162), c.band10);
    }
}

// With the white scheme and no markings only the rectangle's fill shows. It covers columns 400 to
// 599 and rows 798 to 917, as the placement rule gives.
TEST_F(PageCompositionTest, TheComposedPagePlacesAndScalesTheCopies) {
    canvas().fieldscheme = 0;
    canvas().fieldtype = 8; // no markings
    ShapePtr r = add(ObjectKind::rect, 100, 200, 50, 30);
    r->fillop = 100;
    r->borderop = 0;
    r->fillclr = Color(0x2040A0);
    Picture page(2448, 3164);
    SlotList<ShapePtr> copies;
    {
        // The scope holds the print state at 4.0 only until this block closes.
        PageCompositionScope scope(4.0);
        composePrintPage(canvas(), page, copies, 4.0);
    }
    EXPECT_EQ(copies.ubound(), 1);
    EXPECT_EQ(page.pixel(410, 808), Color(0x2040A0));
    EXPECT_EQ(page.pixel(590, 910), Color(0x2040A0));
    EXPECT_EQ(page.pixel(410, 790), kWhite);
    EXPECT_EQ(page.pixel(610, 808), kWhite);
    EXPECT_EQ(canvas().objectList[1]->left, 100); // the drawing is never changed
    EXPECT_EQ(canvas().obji, 1);
}

// The hook plays a screen repaint during a print pause. It records whether printing looked on and
// forces both multipliers to 1.0.
TEST_F(PageCompositionTest, TheScopeHoldsThePrintStateAndPausesWithTheScreens) {
    bool sawPrinting = true;
    setPrintYield([&] {
        // What a canvas repaint during the pause would do and see.
        sawPrinting = printState().printison;
        printState().printmultx = printState().printmulty = 1.0;
    });
    try {
        PageCompositionScope scope(4.0);
        EXPECT_TRUE(printState().printison);
        // Inside the scope, a pause runs the hook with printing off. Afterwards printing is
        // switched back on and 4.0 is restored, whatever the hook left behind.
        printYield();
        EXPECT_FALSE(sawPrinting);
        EXPECT_TRUE(printState().printison);
        EXPECT_EQ(printState().printmultx, 4.0); // given back after the pause
        EXPECT_EQ(printState().printmulty, 4.0);
        // Leaving by an exception must still end the scope: printing is off afterwards and the
        // hook set above becomes the pause again.
        throw std::runtime_error("a failing page");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(printState().printison);
    printYield(); // the previous pause is back
    EXPECT_FALSE(sawPrinting);
    // Outside a scope nothing restores the multipliers after the hook sets them to 1.0.
    EXPECT_EQ(printState().printmultx, 1.0);
}

} // namespace page_composition_test

using namespace page_composition_test;
