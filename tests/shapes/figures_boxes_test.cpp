// Circles and rectangles on screen and printed into the page.
#include "figures_fixture.h"
#include "shapes/Boxes.h"

#include <cmath>

using namespace dy;
using namespace dy::test;

namespace figures_boxes_test {
const Color kFill(0, 0, 255);
const Color kBorder(255, 0, 0);

class BoxPaint : public FigurePaintTest {
protected:
    template <class T> std::shared_ptr<T> box(int l, int t, int w, int h) {
        auto b = make<T>(l, t, w, h);
        b->fillclr = kFill;
        b->fillop = 100;
        b->borderclr = kBorder;
        b->borderop = 100;
        b->borderwdth = 1;
        return b;
    }
};
} // namespace figures_boxes_test

using namespace figures_boxes_test;

TEST_F(BoxPaint, RectangleTurnsClockwiseAboutItsCentre) {
    auto r = box<rectClass>(100, 100, 100, 60);
    r->borderop = 0;
    Picture flat(300, 300);
    r->draw(flat.graphics());
    EXPECT_EQ(colourArea(flat, kFill), QRect(100, 100, 100, 60));

    r->rotatradians = M_PI / 2;
    Picture upright(300, 300);
    r->draw(upright.graphics());
    const QRect area = inkArea(upright);
    EXPECT_NEAR(area.width(), 60, 2);
    EXPECT_NEAR(area.height(), 100, 2);
    EXPECT_NEAR(area.center().x(), 150, 1);
    EXPECT_NEAR(area.center().y(), 130, 1);

    // A small clockwise turn lowers the right-hand end and lifts the left-hand one.
    r->rotatradians = 0.2;
    Picture turned(300, 300);
    r->draw(turned.graphics());
    EXPECT_EQ(turned.pixel(194, 139), kFill);  // right end, lowered
    EXPECT_EQ(turned.pixel(112, 96), kFill);   // left end, above the unturned box
    EXPECT_EQ(turned.pixel(195, 102), kWhite); // top right corner moved down
    EXPECT_EQ(turned.pixel(105, 158), kWhite); // bottom left corner moved up
}

TEST_F(BoxPaint, OpacitiesChooseWhatShows) {
    struct Case {
        double fillop, borderop;
        bool fill, border;
    };
    const Case cases[] = {
        {100, 100, true, true}, {0, 100, false, true}, {100, 0, true, false}, {0, 0, false, false}};
    for (const auto& c : cases) {
        for (bool oval : {false, true}) {
            std::shared_ptr<shapeClass> b;
            if (oval)
                b = box<circleClass>(20, 20, 60, 40);
            else
                b = box<rectClass>(20, 20, 60, 40);
            b->fillop = c.fillop;
            b->borderop = c.borderop;
            b->borderwdth = 3;
            Picture pic(100, 100);
            b->draw(pic.graphics());
            EXPECT_EQ(pic.pixel(50, 40) == kFill, c.fill) << c.fillop << " " << oval;
            EXPECT_EQ(pic.pixel(50, 21) == kBorder, c.border) << c.borderop << " " << oval;
        }
    }
}

TEST_F(BoxPaint, PrintRoadNeedsPrintingAndACopy) {
    // A screen box while printing, and a print copy outside printing: vector shapes.
    // A print copy while printing: the page road (here: an opaque fill, no smoothing).
    auto r = box<rectClass>(10, 10, 20, 20);
    r->rotatradians = 0.3;
    r->fillop = 50;
    r->borderop = 0;
    Picture screen(60, 60);
    r->draw(screen.graphics());

    printAt(4);
    Picture whilePrinting(60, 60);
    r->draw(whilePrinting.graphics());
    EXPECT_TRUE(sameImage(screen, whilePrinting));

    r->isprintobject = true;
    Picture page(60, 60);
    r->draw(page.graphics());
    EXPECT_FALSE(sameImage(screen, page));
    // The blend drops fractions: white under blue at 50 percent.
    EXPECT_EQ(page.pixel(20, 20), Color(127, 127, 254));
}

TEST_F(BoxPaint, PrintedOutlineFollowsBorderWidthAndScale) {
    printAt(4);
    for (double borderop : {100.0, 80.0, 50.0}) {
        auto r = box<rectClass>(40, 40, 80, 80);
        r->isprintobject = true;
        r->borderwdth = 2;
        r->borderop = borderop;
        Picture page(200, 200);
        r->draw(page.graphics());
        // 2 x 4 = 8 pixels of outline inside the box, then the fill.
        EXPECT_EQ(page.pixel(40, 80), kBorder) << borderop;
        EXPECT_EQ(page.pixel(47, 80), kBorder) << borderop;
        EXPECT_EQ(page.pixel(48, 80), kFill) << borderop;
        EXPECT_EQ(page.pixel(39, 80), kWhite) << borderop;
    }
}

TEST_F(BoxPaint, PrintedOutlineOneOpacityRule) {
    // Below 50 percent no outline, in every case; at 50 and more an opaque one.
    printAt(1);
    struct Case {
        double rotation, fillop, borderop;
        bool outline;
    };
    const Case cases[] = {
        {0, 100, 49.9, false}, {0, 100, 50, true},  {0.4, 30, 49.9, false},
        {0.4, 30, 50, true},   {0, 0, 49.9, false}, {0, 0, 99, true},
    };
    for (const auto& c : cases) {
        auto r = box<rectClass>(20, 20, 60, 60);
        r->isprintobject = true;
        r->rotatradians = c.rotation;
        r->fillop = c.fillop;
        r->borderop = c.borderop;
        r->borderwdth = 3;
        Picture page(100, 100);
        r->draw(page.graphics());
        int borderPixels = 0;
        colourArea(page, kBorder, &borderPixels);
        EXPECT_EQ(borderPixels > 0, c.outline)
            << c.rotation << " " << c.fillop << " " << c.borderop;
    }
}

TEST_F(BoxPaint, PrintedEllipseBlendsInsideOnly) {
    printAt(4);
    auto c = box<circleClass>(100, 100, 10, 10);
    c->isprintobject = true;
    c->fillop = 50;
    c->borderop = 0;
    Picture page(200, 200);
    c->draw(page.graphics());
    // Pixels are tested at their centres.
    EXPECT_NE(page.pixel(105, 100), kWhite); // (105.5, 100.5)
    EXPECT_EQ(page.pixel(100, 100), kWhite); // the box's corner
    EXPECT_EQ(page.pixel(109, 109), kWhite);
}

TEST_F(BoxPaint, PrintedBoxOffThePageIsClipped) {
    printAt(4);
    auto r = box<rectClass>(-50, 150, 400, 400);
    r->isprintobject = true;
    r->rotatradians = 0.1;
    r->fillop = 100;
    r->borderop = 0;
    Picture page(200, 200);
    r->draw(page.graphics());
    EXPECT_EQ(page.pixel(100, 199), kFill);
    EXPECT_EQ(page.pixel(100, 100), kWhite);
}

TEST_F(BoxPaint, ZeroAndNegativeBoxesPaintNoArea) {
    // On screen nothing; printed, a zero-sized box keeps its outline (borderop 50 or more)
    // as a line, and a negative one prints nothing.
    for (auto size : {QSize(0, 30), QSize(30, 0), QSize(-20, 30)}) {
        for (bool print : {false, true}) {
            auto r = box<rectClass>(20, 20, size.width(), size.height());
            r->isprintobject = print;
            r->borderop = 100;
            printState().printison = print;
            Picture pic(80, 80);
            r->draw(pic.graphics());
            const QRect ink = inkArea(pic);
            if (print && size.width() >= 0) {
                EXPECT_FALSE(ink.isEmpty()) << size.width() << "x" << size.height();
                EXPECT_LE(std::min(ink.width(), ink.height()), 2);
            } else {
                EXPECT_EQ(ink, QRect()) << size.width() << "x" << size.height() << print;
            }
        }
    }
}
