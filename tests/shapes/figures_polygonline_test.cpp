// Polygons from their vertex lists, straight lines.
#include "figures_fixture.h"
#include "shapes/Boxes.h"
#include "shapes/boxes/PolygonVertices.h"

using namespace dy;
using namespace dy::test;

namespace {
const Color kInk(0, 128, 0);

class PolygonLinePaint : public FigurePaintTest {
protected:
    std::shared_ptr<polygonClass> polygon(const QString& vertices, int x1, int y1) {
        auto p = make<polygonClass>(0, 0, 0, 0);
        p->text = vertices;
        p->x1 = x1;
        p->y1 = y1;
        p->fillclr = kInk;
        p->fillop = 100;
        p->borderop = 0;
        return p;
    }
};
} // namespace

TEST(PolygonVertices, ReadsFieldsAsTheListIsWritten) {
    struct Case {
        const char* text;
        QList<QPoint> want;
    };
    const Case cases[] = {
        {"120,340 180,352 160,410", {{120, 340}, {180, 352}, {160, 410}}},
        {"", {{0, 0}}},
        {"100", {{100, 0}}},
        {"10,20  30,40", {{10, 20}, {0, 0}, {30, 40}}},
        {"12abc,7.9 x,-3", {{12, 7}, {0, -3}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(polygonVertices(c.text), c.want) << c.text;
}

TEST_F(PolygonLinePaint, PolygonFollowsItsFirstVertex) {
    auto p = polygon("100,100 200,100 150,200", 300, 50);
    Picture pic(500, 300);
    p->draw(pic.graphics());
    const QRect area = inkArea(pic);
    EXPECT_NEAR(area.left(), 300, 1);
    EXPECT_NEAR(area.top(), 50, 1);
    EXPECT_NEAR(area.right(), 400, 1);
    EXPECT_NEAR(area.bottom(), 150, 1);
}

TEST_F(PolygonLinePaint, TooFewVerticesPaintNothing) {
    for (const char* text : {"", "100,100"}) {
        auto p = polygon(text, 10, 10);
        p->borderop = 100;
        Picture pic(50, 50);
        p->draw(pic.graphics());
        EXPECT_EQ(inkArea(pic), QRect()) << text;
    }
    // Two vertices: one segment, outlined.
    auto two = polygon("0,0 30,0", 10, 10);
    two->borderop = 100;
    two->borderclr = kInk;
    Picture pic(50, 50);
    two->draw(pic.graphics());
    EXPECT_EQ(pic.pixel(25, 10), kInk);
}

TEST_F(PolygonLinePaint, PrintCopyScalesItsVerticesToThePage) {
    printAt(4);
    auto p = polygon("100,100 150,100 125,150", 40, 20);
    p->isprintobject = true;
    Picture page(400, 300);
    p->draw(page.graphics());
    const QRect area = inkArea(page);
    EXPECT_NEAR(area.width(), 200, 2);
    EXPECT_NEAR(area.height(), 200, 2);
    EXPECT_NEAR(area.left(), 40, 1);
}

// The outline of a print copy is as wide, against the page, as on screen: the one-pixel
// outline times the print scale, whole pixels as a line's pen.
TEST_F(PolygonLinePaint, PrintCopyScalesItsOutline) {
    const struct {
        double scale;
        bool printCopy;
        int outline;
    } cases[] = {{1, false, 1}, {4, true, 4}, {300.0 / 72, true, 4}, {4, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.printCopy);
        reset();
        if (c.scale != 1) printAt(c.scale);
        auto p = polygon("10,10 110,10 110,90 10,90", 20, 20);
        p->fillop = 0;
        p->borderop = 100;
        p->borderclr = kInk;
        p->isprintobject = c.printCopy;
        Picture page(600, 500);
        p->draw(page.graphics());
        // Down the middle of the top edge, which runs through the first vertex.
        const double scale = c.printCopy ? c.scale : 1;
        const int x = 20 + toInt32(50 * scale);
        int inked = 0;
        for (int y = 0; y < 20 + 40 * scale; ++y)
            inked += page.pixel(x, y) == kInk;
        EXPECT_EQ(inked, c.outline);
    }
}

TEST_F(PolygonLinePaint, LineRunsFromItsStartInTheDirectionOfItsEnd) {
    struct Case {
        int x2, y2, w, h;
        QPoint end;
    };
    const Case cases[] = {
        {40, 160, 60, 60, {40, 160}},
        {160, 40, 60, 60, {160, 40}},
        {100, 160, 0, 60, {100, 160}}, // x2 equal to x1 counts as rightwards
    };
    for (const auto& c : cases) {
        auto l = make<lineclass>(0, 0, c.w, c.h);
        l->x1 = 100;
        l->y1 = 100;
        l->x2 = c.x2;
        l->y2 = c.y2;
        l->fillclr = kInk;
        l->borderclr = Color(1, 2, 3);
        l->borderwdth = 1;
        Picture pic(250, 250);
        l->draw(pic.graphics());
        const QRect area = inkArea(pic);
        EXPECT_TRUE(area.contains(QPoint(100, 100))) << c.x2;
        EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(c.end)) << c.x2;
        EXPECT_EQ(l->borderclr, kInk);
    }
}

TEST_F(PolygonLinePaint, PrintedLineScalesItsExtentAndPen) {
    auto l = make<lineclass>(0, 0, 50, 20);
    l->x1 = 10;
    l->y1 = 10;
    l->x2 = 60;
    l->y2 = 30;
    l->fillclr = kInk;
    l->borderwdth = 2;
    l->isprintobject = true;
    printAt(4);
    Picture page(300, 150);
    Graphics& g = page.graphics();
    l->draw(g);
    EXPECT_EQ(g.penWidth(), 8);
    EXPECT_EQ(g.penHeight(), 8);
    const QRect area = inkArea(page);
    EXPECT_NEAR(area.right(), 10 + 200, 5);
    EXPECT_NEAR(area.bottom(), 10 + 80, 5);
    EXPECT_GT(area.height(), 80); // the 8 pixel pen

    // Not a print copy: screen size even while printing.
    l->isprintobject = false;
    Picture screen(300, 150);
    l->draw(screen.graphics());
    EXPECT_LT(inkArea(screen).right(), 65);
}
