// Polygons from their vertex lists, straight lines.
#include "figures_fixture.h"
#include "shapes/Boxes.h"
#include "shapes/boxes/PolygonVertices.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <random>

using namespace dy;
using namespace dy::test;

namespace figures_polygonline_test {
// Fill and outline colour of the fixture's polygons; the pixel checks below look for exactly this
// colour.
const Color kInk(0, 128, 0);

class PolygonLinePaint : public FigurePaintTest {
protected:
    // Builds a polygon with a zero box, whose figure comes only from the vertex text, with (x1,
    // y1) as the place its first vertex lands. The fill is kInk at full opacity and the outline is
    // off (borderop 0), so a test that wants the outline raises borderop itself.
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
} // namespace figures_polygonline_test

using namespace figures_polygonline_test;

// Fields are split on single spaces, so the two spaces in the fourth case leave an empty field,
// expected as (0, 0), and the spaces at both ends of the sixth give its first and last (0, 0). A
// field without a comma has y 0 and a third value is dropped. A y of -9876543210, below the int
// range, is expected as the int minimum.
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
        {" +5,-0 -7,+8 ", {{0, 0}, {5, 0}, {-7, 8}, {0, 0}}},
        {"123456789,-987654321 1234567890,-9876543210",
         {{123456789, -987654321}, {1234567890, -2147483647 - 1}}},
        {"1,2,3 4, ,5 , - ,+ -,- 6",
         {{1, 2}, {4, 0}, {0, 5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {6, 0}}},
        {"3e2,1.5e1 0x10,08 1\t2,3\t", {{300, 15}, {0, 8}, {1, 3}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(polygonVertices(c.text), c.want) << c.text;
}

// Offsets from the first vertex (100, 100) are (0, 0), (100, 0) and (50, 100). Placed at (300,
// 50), the ink should span x 300..400 and y 50..150, each to within a pixel.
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
    // Empty text still parses to one vertex, and "100,100" to one, so neither paints, even with
    // its outline fully opaque.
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
    // The segment runs from (10, 10) to (40, 10), and (25, 10) is its middle, so only the outline
    // can colour that pixel.
    EXPECT_EQ(pic.pixel(25, 10), kInk);
}

namespace figures_polygonline_test {

// The polygon as QPainter paints it in place, without our rasteriser or imprints: its figure
// (offsets from the first vertex, as floats) at (x1, y1), moved half a pixel for its 1-pixel
// outline, filled, then its outline's area filled.
QImage plainQtPolygon(const QImage& under, const polygonClass& o) {
    const QList<QPoint> points = polygonVertices(o.text);
    QPainterPath figure;
    for (int i = 0; i < points.size(); ++i) {
        // Each offset from the first vertex is taken in 64 bits, so vertices thousands of pixels
        // apart or near the int limits cannot overflow. Only then is it narrowed through double to
        // float.
        const QPointF at(float(double(std::int64_t(points[i].x()) - points[0].x())),
                         float(double(std::int64_t(points[i].y()) - points[0].y())));
        if (i == 0)
            figure.moveTo(at);
        else
            figure.lineTo(at);
    }
    // Closing the subpath makes the stroke run back from the last vertex to the first, joined like
    // every other corner.
    figure.closeSubpath();
    // Winding fill makes the self-crossing scattered polygons fill where their parts overlap,
    // instead of leaving even-odd holes.
    figure.setFillRule(Qt::WindingFill);
    QImage out = under;
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(o.x1, o.y1);
    // The half-pixel shift comes after the translation, so a one-pixel line along whole-number
    // coordinates covers the pixel centres under it, not halves of two rows.
    p.setTransform(p.transform() * QTransform::fromTranslate(0.5, 0.5));
    QColor fill = o.fillclr.toQColor(), border = o.borderclr.toQColor();
    // Opacities are percentages, mapped to alpha by dividing by 100.
    fill.setAlphaF(float(o.fillop / 100));
    border.setAlphaF(float(o.borderop / 100));
    p.fillPath(figure, fill);
    // The outline becomes a filled shape, built from a 1-wide stroke with flat caps and miter
    // joins, rather than a line drawn with a pen.
    QPainterPathStroker stroker;
    stroker.setWidth(1);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath outline = stroker.createStroke(figure);
    outline.setFillRule(Qt::WindingFill);
    // The outline is filled after the fill, so it lies over the fill's edge.
    p.fillPath(outline, border);
    return out;
}

// Gives n "x,y" fields, each coordinate uniform in [from, to], joined by single spaces as
// polygonVertices reads them. The same seed always gives the same text.
QString scatteredVertices(int n, int from, int to, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> at(from, to);
    QStringList fields;
    for (int i = 0; i < n; ++i) {
        // The two declarators are evaluated in order, x before y, so the draws, and so the text,
        // are fixed for each seed.
        const int x = at(random), y = at(random);
        fields << QStringLiteral("%1,%2").arg(x).arg(y);
    }
    return fields.join(QLatin1Char(' '));
}

// Counts the positions where the two images differ, walking a's size; b must be at least as large.
int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace figures_polygonline_test

TEST_F(PolygonLinePaint, ManyVerticesAndFarVerticesPaintThePixelsOfQPainter) {
    // Polygons of many vertices over and around the surface, far off it, and small ones, with
    // their fill and outline of every opacity; each painted three times at one place (the
    // third from the kept imprint) and once moved by a pixel.
    struct Case {
        QString vertices;
        int x1, y1;
        double fillop, borderop;
    };
    // The first two cases scatter hundreds of vertices over and around the 160 by 120 surface, and
    // the third spreads them thousands of pixels off it. The fourth starts at (-10000, 30) with
    // every vertex far out, and the last is a small triangle.
    const std::vector<Case> cases = {
        {scatteredVertices(600, -60, 220, 1), 0, 0, 100, 100},
        {scatteredVertices(700, -40, 200, 2), 7, -3, 40, 100},
        {scatteredVertices(150, -3000, 3000, 3), 12, 40, 100, 60},
        {QStringLiteral("-10000,30 10000,90 100,-10000 -9000,9000"), -10000, 30, 100, 100},
        {QStringLiteral("120,340 180,352 160,410"), 20, 30, 70, 100},
    };
    int i = 0;
    for (const Case& c : cases) {
        auto p = polygon(c.vertices, c.x1, c.y1);
        p->fillclr = Color(40, 150, 60);
        p->borderclr = Color(250, 250, 40);
        p->fillop = c.fillop;
        p->borderop = c.borderop;
        Picture pic(160, 120);
        // The background varies in red with x and in green with y, so any blend of fill or outline
        // changes the pixel under it.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                pic.setPixel(x, y, Color((x * 5) % 256, (y * 3) % 256, 90));
        const QImage under = pic.image().copy();
        const QImage want = plainQtPolygon(under, *p);
        // If the reference left the background untouched, a draw that painted nothing would pass,
        // so that case is stopped here.
        ASSERT_NE(differingPixels(want, under), 0) << "case " << i;
        // Each draw starts from a fresh copy of the background and must match the reference pixel
        // for pixel.
        for (int time = 0; time < 3; ++time) {
            Picture again(under);
            p->draw(again.graphics());
            EXPECT_EQ(differingPixels(again.image(), want), 0) << "case " << i << " time " << time;
        }
        // Moving x1 by one moves the whole figure, so the reference is computed again for the new
        // place.
        p->x1 += 1;
        Picture moved(under);
        p->draw(moved.graphics());
        EXPECT_EQ(differingPixels(moved.image(), plainQtPolygon(under, *p)), 0) << "case " << i;
        ++i;
    }
}

TEST_F(PolygonLinePaint, PrintCopyScalesItsVerticesToThePage) {
    // The triangle's offsets span 50 by 50, or 200 by 200 at print scale 4, while its left edge
    // stays at x1 = 40: only the offsets scale.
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
    // At 300/72, about 4.17, the outline is expected 4 pixels wide, as a whole-pixel pen. An
    // object that is not a print copy keeps 1 pixel even while printing at 4.
    const struct {
        double scale;
        bool printCopy;
        int outline;
    } cases[] = {{1, false, 1}, {4, true, 4}, {300.0 / 72, true, 4}, {4, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.printCopy);
        // Each case starts from reset(), so the previous case's printAt does not carry over.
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
        // The top edge spans offsets 0..100 from the first vertex at (20, 20), so x is its middle.
        // Rows above 20 + 40·scale stay clear of the bottom edge at offset 80. At scale 4 that is
        // column 220, rows 0..179.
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
    // The ends lie down-left, up-right and straight down from (100, 100); w and h are the box, 0
    // wide for the vertical line.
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
        // Whichever way the line runs, its ink must hold the start and, to within a pixel, the
        // end.
        EXPECT_TRUE(area.contains(QPoint(100, 100))) << c.x2;
        EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(c.end)) << c.x2;
        // The test expects the draw to leave borderclr set to fillclr, the colour the line is
        // painted in.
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
    // Pen width 2 at print scale 4 becomes 8, both across and down.
    EXPECT_EQ(g.penWidth(), 8);
    EXPECT_EQ(g.penHeight(), 8);
    const QRect area = inkArea(page);
    // The 50 by 20 extent from (10, 10) scales to 200 by 80, ending near (210, 90).
    EXPECT_NEAR(area.right(), 10 + 200, 5);
    EXPECT_NEAR(area.bottom(), 10 + 80, 5);
    EXPECT_GT(area.height(), 80); // the 8 pixel pen

    // Not a print copy: screen size even while printing.
    l->isprintobject = false;
    Picture screen(300, 150);
    l->draw(screen.graphics());
    // Drawn as a screen object, the line ends near x 60, although printAt(4) is still in effect.
    EXPECT_LT(inkArea(screen).right(), 65);
}
