// Figures reaching far off the surface are cut to it before filling, with the pixels of
// filling them whole.
#include "path_figures.h"
#include "platform/PathCut.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace dy;
using dy::test::outlineOf;
using dy::test::polygon;

namespace pathcut_test {

QImage patterned(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    return img;
}

// Differing pixels between filling whole and filling through the cut, on a surface painted
// with a pattern, the figure placed at (dx, dy).
int differingPixels(const QPainterPath& path, const QColor& colour, double dx, double dy,
                    bool& wasCut) {
    const QImage under = patterned(160, 120);
    const QImage whole =
        test::paintedAt(under, dx, dy, [&](QPainter& p) { p.fillPath(path, colour); });
    const QImage cut = test::paintedAt(under, dx, dy, [&](QPainter& p) {
        wasCut = fillCutToDevice(p, path, colour);
        if (!wasCut) p.fillPath(path, colour);
    });
    return test::differingPixels(whole, cut);
}

} // namespace pathcut_test

using namespace pathcut_test;

TEST(PathCut, FarFiguresAndTheirOutlinesFillTheSamePixels) {
    const std::vector<std::vector<QPointF>> figures = {
        {{-10000, 50}, {10000, 70}, {60, -10000}, {-9000, 9000}},             // crossing every side
        {{-10000, -10000}, {10000, -10000}, {10000, 10000}, {-10000, 10000}}, // around it
        {{-10000, 40}, {10000, 46}, {-10000, 52}},                            // thin, shallow
        {{30, -10000}, {33, 10000}, {40, -10000}, {-3000, 60}}, // steep, crossing itself
        {{-10000, -9000}, {-9000, -10000}, {-9500, 9000}},      // wholly off to the left
        {{20, 20}, {140, 30}, {9000, 9990}, {-7000, 100}},      // partly on the surface
    };
    std::mt19937 random(3);
    std::uniform_int_distribution<int> far(-10000, 10000), near(-100, 260);
    std::vector<std::vector<QPointF>> all = figures;
    for (int n = 0; n < 40; ++n) {
        std::vector<QPointF> points;
        for (int k = 0; k < 3 + n % 5; ++k)
            points.emplace_back(k % 2 ? far(random) : near(random),
                                k % 3 ? near(random) : far(random));
        all.push_back(points);
    }
    int cut = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (Qt::FillRule rule : {Qt::WindingFill, Qt::OddEvenFill}) {
            const QPainterPath path = polygon(all[i], rule);
            const double dx = double(i % 7), dy = i % 2 ? 0.5 : 3.0;
            bool wasCut = false;
            EXPECT_EQ(differingPixels(path, QColor(200, 40, 90, 120), dx, dy, wasCut), 0)
                << "figure " << i << " rule " << rule;
            cut += wasCut;
            EXPECT_EQ(differingPixels(outlineOf(path, 1 + i % 3), QColor(20, 40, 250), dx + 0.5,
                                      dy + 0.5, wasCut),
                      0)
                << "outline of figure " << i;
        }
    }
    EXPECT_GT(cut, 40); // the far ones went through the cut
}

TEST(PathCut, NearFiguresCurvesAndOtherDevicesAreLeftToTheCaller) {
    QImage img(100, 100, QImage::Format_RGB32);
    QPainter p(&img);
    EXPECT_FALSE(fillCutToDevice(p, polygon({{10, 10}, {90, 20}, {50, 90}}), Qt::black));
    QPainterPath curve;
    curve.moveTo(-10000, 0);
    curve.cubicTo(0, 10000, 50, -10000, 10000, 50);
    EXPECT_FALSE(fillCutToDevice(p, curve, Qt::black));
    EXPECT_TRUE(fillCutToDevice(p, polygon({{-10000, 10}, {10000, 20}, {50, 10000}}), Qt::black));
}
