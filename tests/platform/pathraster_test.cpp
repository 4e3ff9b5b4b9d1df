// Paths of straight edges filled by PathRaster give the pixels of QPainter::fillPath: figures
// near and far, crossing themselves, both fill rules, their outlines of several widths, colours
// of every opacity, on RGB32 and premultiplied images.
#include "path_figures.h"
#include "platform/PathCut.h"
#include "platform/PathRaster.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace dy;
using dy::test::outlineOf;
using dy::test::polygon;

namespace pathraster_test {

QImage patterned(int w, int h, QImage::Format format) {
    QImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 5) % 256, (y * 3) % 256, (x * 7 + y * 3) % 256));
    return img;
}

// Differing pixels between QPainter::fillPath and fillStraightPath, the path placed at
// (dx, dy) on a patterned image of the format.
int differingPixels(const QPainterPath& path, const QColor& colour, double dx, double dy,
                    QImage::Format format, int w = 160, int h = 120) {
    const QImage under = patterned(w, h, format);
    const QImage whole =
        test::paintedAt(under, dx, dy, [&](QPainter& p) { p.fillPath(path, colour); });
    const QImage ours = test::paintedAt(
        under, dx, dy, [&](QPainter& p) { EXPECT_TRUE(fillStraightPath(p, path, colour)); });
    return test::differingPixels(whole, ours);
}

const QColor kColours[] = {QColor(200, 40, 90), QColor(20, 40, 250, 120), QColor(0, 0, 0, 1),
                           QColor(255, 255, 255, 254), QColor(10, 200, 30, 77)};

} // namespace pathraster_test

using namespace pathraster_test;

TEST(PathRaster, FiguresNearAndFarFillThePixelsOfFillPath) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> far(-10000, 10000), near(-40, 200), fine(0, 63);
    int figures = 0;
    for (int n = 0; n < 120; ++n) {
        std::vector<QPointF> points;
        const int count = 3 + n % 9;
        for (int k = 0; k < count; ++k) {
            const bool farOff = n % 3 == 0 ? k % 2 == 1 : n % 3 == 1 && k % 3 == 0;
            const double x = (farOff ? far(random) : near(random)) + fine(random) / 64.0 * (n % 2);
            const double y = (farOff && k % 2 ? far(random) : near(random)) + fine(random) / 37.0;
            points.emplace_back(x, y);
        }
        for (Qt::FillRule rule : {Qt::WindingFill, Qt::OddEvenFill}) {
            const QPainterPath path = polygon(points, rule);
            const QColor& colour = kColours[n % 5];
            const double dx = (n % 7) * 0.5, dy = (n % 5) * 0.25 + 0.5;
            const QImage::Format format =
                n % 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
            EXPECT_EQ(differingPixels(path, colour, dx, dy, format), 0)
                << "figure " << n << " rule " << rule;
            EXPECT_EQ(differingPixels(outlineOf(path, 1 + n % 4), colour, dx + 0.5, dy, format), 0)
                << "outline of figure " << n;
            ++figures;
        }
    }
    EXPECT_EQ(figures, 240);
}

TEST(PathRaster, ManyCrossingEdgesFillThePixelsOfFillPath) {
    // Medium polygons of a hundred vertices over and around the image, and their outlines:
    // long edges crossing each other and the image's sides, rows of many cells.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> around(-300, 500), far(-3000, 3000);
    for (int n = 0; n < 6; ++n) {
        std::vector<QPointF> points;
        for (int k = 0; k < 100; ++k)
            points.emplace_back(n % 2 ? far(random) : around(random),
                                n % 3 ? around(random) : far(random));
        const QPainterPath path = polygon(points, n % 2 ? Qt::OddEvenFill : Qt::WindingFill);
        EXPECT_EQ(differingPixels(path, kColours[n % 5], 0.5, 0.5, QImage::Format_RGB32, 300, 260),
                  0)
            << "polygon " << n;
        EXPECT_EQ(differingPixels(outlineOf(path, 1 + n % 3), kColours[(n + 1) % 5], 0.5, 0.5,
                                  QImage::Format_ARGB32_Premultiplied, 300, 260),
                  0)
            << "outline " << n;
    }
}

TEST(PathRaster, EdgesAlongBordersAndThroughCorners) {
    // Horizontal and vertical edges on and between pixel borders, edges ending on the image's
    // sides and corners, degenerate and repeated points, several subpaths.
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(160, 0);
    path.lineTo(160, 120);
    path.lineTo(0, 120);
    path.closeSubpath();
    path.moveTo(10.5, 10.5);
    path.lineTo(10.5, 10.5);
    path.lineTo(150.25, 10.5);
    path.lineTo(-20, 130);
    path.lineTo(-20, -20);
    path.moveTo(40, 40);
    path.lineTo(80, 40);
    path.lineTo(80, 40.015625);
    path.lineTo(40, 80);
    path.moveTo(200, 200); // a lone point at the end
    for (Qt::FillRule rule : {Qt::WindingFill, Qt::OddEvenFill}) {
        path.setFillRule(rule);
        for (double d : {0.0, 0.5, -0.25})
            EXPECT_EQ(differingPixels(path, kColours[1], d, d, QImage::Format_RGB32), 0) << d;
    }
}

TEST(PathRaster, FarFiguresMatchTheCutFill) {
    // Beyond the engine's own reach of 2^23 pixels it clips; the cut fill keeps the exact
    // edges, and so does PathRaster.
    const std::vector<std::vector<QPointF>> figures = {
        {{-4e9, -4e9}, {4e9, 4e9 - 3e6}, {-4e9 + 3e6, 4e9}},
        {{-3e9, 60}, {3e9, 75}, {70, -3e9}, {-2.9e9, 2.8e9}},
    };
    for (const auto& points : figures) {
        const QPainterPath path = polygon(points, Qt::WindingFill);
        QImage cut = patterned(160, 120, QImage::Format_RGB32), ours = cut;
        {
            QPainter p(&cut);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(0.5, 0.5);
            ASSERT_TRUE(fillCutToDevice(p, path, kColours[0]));
        }
        {
            QPainter p(&ours);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(0.5, 0.5);
            ASSERT_TRUE(fillStraightPath(p, path, kColours[0]));
        }
        EXPECT_EQ(cut, ours);
        EXPECT_NE(ours, patterned(160, 120, QImage::Format_RGB32)); // it crosses the image
    }
}

TEST(PathRaster, ARegionClipKeepsThePixelsOutsideIt) {
    // As a move repaints only where the moved objects were and are: two rectangles.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> far(-2000, 2000);
    std::vector<QPointF> points;
    for (int k = 0; k < 60; ++k)
        points.emplace_back(far(random), far(random));
    const QPainterPath path = polygon(points, Qt::WindingFill);
    const QRegion dirty = QRegion(10, 20, 50, 40) + QRegion(90, 5, 30, 100);
    QImage whole = patterned(160, 120, QImage::Format_RGB32), ours = whole;
    for (QImage* img : {&whole, &ours}) {
        QPainter p(img);
        p.setClipRegion(dirty);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(3.5, 0.5);
        if (img == &whole)
            p.fillPath(path, kColours[1]);
        else
            EXPECT_TRUE(fillStraightPath(p, path, kColours[1]));
    }
    EXPECT_EQ(whole, ours);
    EXPECT_NE(ours, patterned(160, 120, QImage::Format_RGB32));
}

TEST(PathRaster, OtherPaintersAndCurvesAreLeftToTheCaller) {
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(10, 50, 50, -10, 90, 90);
    const QPainterPath triangle = polygon({{10, 10}, {90, 20}, {50, 90}}, Qt::WindingFill);
    QImage rgb(100, 100, QImage::Format_RGB32);
    {
        QPainter p(&rgb);
        p.setRenderHint(QPainter::Antialiasing);
        EXPECT_FALSE(fillStraightPath(p, curve, Qt::black));
        p.setOpacity(0.5);
        EXPECT_FALSE(fillStraightPath(p, triangle, Qt::black));
        p.setOpacity(1);
        p.rotate(10);
        EXPECT_FALSE(fillStraightPath(p, triangle, Qt::black));
        p.resetTransform();
        p.setClipPath(triangle); // not whole pixels
        EXPECT_FALSE(fillStraightPath(p, triangle, Qt::black));
        p.setClipping(false);
        EXPECT_TRUE(fillStraightPath(p, triangle, Qt::black));
    }
    QImage straight(100, 100, QImage::Format_ARGB32);
    QPainter p(&straight);
    p.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(fillStraightPath(p, triangle, Qt::black));
}
