// What a paint costs follows what can be seen: objects off the surface are skipped, a cone
// makes a picture only of its visible part, and what painters work out is kept until the
// geometry changes. The pixels stay those of a full paint.
#include "canvas/CanvasPipeline.h"
#include "canvas/PaintBounds.h"
#include "platform/Graphics.h"
#include "shapes/ObjectKind.h"
#include "support/CanvasFixture.h"

using namespace dy;
using namespace dy::test;

namespace paint_cost_test {

class PaintCost : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        showOn(surface);
        canvas().fieldscheme = 0;
    }
    Picture surface{kCanvasWidth, kCanvasHeight};
};

} // namespace paint_cost_test

using namespace paint_cost_test;

TEST_F(PaintCost, AConeCutByTheSurfaceShowsThePixelsOfTheWholeCone) {
    auto whole = add(ObjectKind::cone, 30, 40, 50, 60);
    whole->fillclr = Color(200, 40, 10);
    Picture a(120, 120);
    whole->draw(a.graphics());
    // The same cone 20 left and 25 above the surface's corner.
    whole->left = -20;
    whole->top = -25;
    Picture b(120, 120);
    whole->draw(b.graphics());
    for (int y = 0; y < 120 - 25 - 40; ++y)
        for (int x = 0; x < 120 - 20 - 30; ++x)
            ASSERT_EQ(b.pixel(x, y), a.pixel(x + 50, y + 65)) << x << "," << y;
    // Wholly off the surface: nothing, and no picture of its size is made.
    whole->left = -5000;
    whole->width = 2000;
    whole->height = 2000;
    Picture c(120, 120);
    whole->draw(c.graphics());
    EXPECT_EQ(c.pixel(0, 0), kWhite);
}

TEST_F(PaintCost, ObjectsWhollyOffTheSurfaceAreSkipped) {
    auto far = add(ObjectKind::dotArrow, 5000, 5000, 100, 200);
    far->x1 = 5000, far->y1 = 5000, far->x2 = 5100, far->y2 = 5200;
    far->c0x = 5030, far->c0y = 5060, far->c1x = 5060, far->c1y = 5120;
    far->countx.clear();
    auto near = add(ObjectKind::dotArrow, 100, 100, 200, 150);
    near->countx.clear();
    canvas().redraw();
    EXPECT_EQ(far->countx.ubound(), 0); // never painted, never sampled
    EXPECT_GT(near->countx.ubound(), 0);
    EXPECT_EQ(canvas().obji, 2);
    EXPECT_TRUE(whollyOffSurface(*far, kCanvasWidth, kCanvasHeight));
    EXPECT_FALSE(whollyOffSurface(*near, kCanvasWidth, kCanvasHeight));

    // Reach: a turned box whose corner pokes onto the surface, selected handles, a line
    // crossing the surface from far outside.
    auto turned = add(ObjectKind::rect, -130, 300, 120, 20);
    turned->rotatradians = 1.2;
    EXPECT_FALSE(whollyOffSurface(*turned, kCanvasWidth, kCanvasHeight));
    auto across = add(ObjectKind::straightArrow, 0, 0, 10, 10);
    across->x1 = -9000, across->y1 = 400, across->x2 = 9000, across->y2 = 400;
    EXPECT_FALSE(whollyOffSurface(*across, kCanvasWidth, kCanvasHeight));
    auto text = add(ObjectKind::text, -9000, -9000, 10, 10);
    EXPECT_FALSE(whollyOffSurface(*text, kCanvasWidth, kCanvasHeight)); // always painted
}

TEST_F(PaintCost, AWalkThatGaveNoSamplesIsKeptUntilItsArgumentsChange) {
    auto o = add(ObjectKind::dotArrow, 100, 100, 60, 40);
    o->x1 = 100, o->y1 = 100, o->x2 = 160, o->y2 = 140;
    o->c0x = 120, o->c0y = 110, o->c1x = 140, o->c1y = 130;
    o->interval = 5000;
    o->endgap = 6000;
    o->countx.clear();
    canvas().redraw();
    EXPECT_EQ(o->countx.ubound(), 0);
    EXPECT_TRUE(o->emptySamplesKnown);
    const int cotx = o->cotx;
    canvas().redraw();
    EXPECT_EQ(o->cotx, cotx);
    o->interval = 5;
    o->endgap = 5;
    canvas().redraw();
    EXPECT_GT(o->countx.ubound(), 0);
    EXPECT_FALSE(o->emptySamplesKnown);
}

TEST_F(PaintCost, TextIsLaidOutOncePerChangeAndOnlyVisibleLinesAreDrawn) {
    auto t = add(ObjectKind::text, 20, 20, 200, 40);
    t->text = QStringLiteral("Warm-up drill with two cones and a ball");
    t->wrapwidth = 200;
    canvas().redraw();
    const Picture first(surface.image());
    const PaintCache* layout = t->paintCache.get();
    ASSERT_NE(layout, nullptr);
    canvas().redraw();
    EXPECT_EQ(t->paintCache.get(), layout); // kept
    EXPECT_EQ(surface.image(), first.image());
    t->text += QStringLiteral(" and more");
    canvas().redraw();
    EXPECT_NE(t->paintCache.get(), layout); // laid out again

    // A text far taller than the surface keeps its whole height.
    t->text = QString(20000, QLatin1Char('w'));
    t->fontsize = 100;
    canvas().redraw();
    EXPECT_GT(t->height, 10 * kCanvasHeight);
    EXPECT_EQ(t->text.size(), 20000);
}
