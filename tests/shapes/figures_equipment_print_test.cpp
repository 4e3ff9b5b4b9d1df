// Cones and markers on print copies: drawn shapes, no pictures.
#include "figures_fixture.h"
#include "shapes/Figures.h"

using namespace dy;
using namespace dy::test;

namespace figures_equipment_print_test {
// onGround paints this colour first, so every pixel that differs from it counts as the figure's
// ink.
const Color kGround(0, 160, 0);
const Color kCone(0, 0, 255);

class EquipmentPrint : public FigurePaintTest {
protected:
    // The object draws at its own left and top, so pixel coordinates in the result are the
    // figure's page coordinates.
    static std::unique_ptr<Picture> onGround(shapeClass& o, QSize size) {
        auto pic = std::make_unique<Picture>(size.width(), size.height());
        pic->graphics().setForeColor(kGround);
        pic->graphics().fillRect(0, 0, size.width(), size.height());
        o.draw(pic->graphics());
        return pic;
    }
};
} // namespace figures_equipment_print_test

using namespace figures_equipment_print_test;

// At scale 4 the 40 x 40 box holds a 32-pixel ring. The ink runs from 20,30 to 51,61, and widening
// it by one pixel on each side gives 19,29 34 x 34.
TEST_F(EquipmentPrint, ConePrintsAsARingWithAHole) {
    printAt(4);
    auto c = make<Coneclass>(20, 30, 40, 40); // a 10 x 10 cone scaled by the print road
    c->isprintobject = true;
    c->fillclr = kCone;
    c->ghost = true; // no effect
    auto pic = onGround(*c, QSize(100, 100));
    EXPECT_EQ(pixelsWhere(*pic, [](Color x) { return x != kGround; }).adjusted(-1, -1, 1, 1),
              QRect(19, 29, 34, 34));
    // Offset 16 is the centre of the 32-pixel ring and shows ground. Offsets 3 across and 28 down
    // fall on the ring, while 36 lies past it but still inside the 40 box.
    EXPECT_EQ(pic->pixel(20 + 16, 30 + 16), kGround); // the hole shows the page
    EXPECT_EQ(pic->pixel(20 + 3, 30 + 16), kCone);
    EXPECT_EQ(pic->pixel(20 + 16, 30 + 28), kCone);
    EXPECT_EQ(pic->pixel(20 + 36, 30 + 16), kGround);
}

TEST_F(EquipmentPrint, ConeRingAtOtherScales) {
    // At scale 1 the side is 10 and the ring about 8 wide. At 600/72 ≈ 8.33 the side rounds to 83
    // and the ring to about 67, with one pixel of slack.
    for (double scale : {1.0, 600.0 / 72.0}) {
        printAt(scale);
        const int side = toInt32(10 * scale);
        auto c = make<Coneclass>(10, 10, side, side);
        c->isprintobject = true;
        c->fillclr = kCone;
        auto pic = onGround(*c, QSize(120, 120));
        const QRect ring = pixelsWhere(*pic, [](Color x) { return x != kGround; });
        EXPECT_NEAR(ring.width(), toInt32(8 * scale), 1) << scale;
    }
}

TEST_F(EquipmentPrint, EmptyConesPaintNothing) {
    for (bool print : {false, true}) {
        printState().printison = print;
        // Zero or negative widths and heights, both on screen and in print, must leave the ground
        // untouched, giving an empty QRect.
        for (QSize size : {QSize(0, 10), QSize(10, 0), QSize(-5, 10)}) {
            auto c = make<Coneclass>(10, 10, size.width(), size.height());
            c->isprintobject = print;
            c->fillclr = kCone;
            auto pic = onGround(*c, QSize(40, 40));
            EXPECT_EQ(pixelsWhere(*pic, [](Color x) { return x != kGround; }), QRect());
        }
    }
}

TEST_F(EquipmentPrint, MarkerPrintsADiscWithItsLabelCentred) {
    printAt(4);
    auto m = make<Markerclass>(100, 50, 16, 16);
    m->isprintobject = true;
    m->fillclr = Color(20, 20, 160);
    m->borderclr = Color(255, 255, 0);
    m->text = QStringLiteral("12");
    auto pic = onGround(*m, QSize(240, 160));
    // At scale 4 the 16 x 16 marker inks from 100,50 to 163,113, which is 64 pixels square.
    EXPECT_EQ(pixelsWhere(*pic, [](Color x) { return x != kGround; }).adjusted(-1, -1, 1, 1),
              QRect(99, 49, 66, 66));
    // The label in Arial bold 40, baseline 44 below the top, centred on left + 32.
    Picture want(240, 160);
    Graphics& g = want.graphics();
    g.setTextFont(QStringLiteral("Arial"));
    g.setTextSize(40);
    g.setBold(true);
    g.setForeColor(Color(255, 255, 0));
    const int w = g.stringWidth(QStringLiteral("12"));
    g.drawString(QStringLiteral("12"), toInt32(100 + 32 - w / 2.0), 50 + 44);
    // Yellow, the border colour, is the label's ink. Its bounding box must match the reference
    // string drawn at 100 + 32 − w/2 on baseline 94.
    EXPECT_EQ(colourArea(*pic, Color(255, 255, 0)), colourArea(want, Color(255, 255, 0)));
    // The marker's text size of 40 is still set on the graphics after drawing.
    EXPECT_EQ(pic->graphics().textSize(), 40);
}
