// Wide and thin lines: exactly the pixels of the pen's top-left corner following every point
// of the Bresenham path.
#include "platform/Graphics.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <utility>

using namespace dy;

namespace {

std::set<std::pair<int, int>> expectedPixels(int x1, int y1, int x2, int y2, int pw, int ph, int w,
                                             int h) {
    std::set<std::pair<int, int>> out;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy, x = x1, y = y1;
    for (;;) {
        for (int j = 0; j < ph; ++j)
            for (int i = 0; i < pw; ++i)
                if (x + i >= 0 && y + j >= 0 && x + i < w && y + j < h) out.insert({x + i, y + j});
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return out;
}

} // namespace

TEST(DrawLine, EveryPenAndDirectionCoversThePensPathExactly) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coord(-5, 64), pen(1, 9);
    for (int n = 0; n < 400; ++n) {
        const int x1 = coord(random), y1 = coord(random), x2 = coord(random), y2 = coord(random);
        const int pw = n % 4 == 0 ? 1 : pen(random), ph = n % 4 == 0 ? 1 : pen(random);
        Picture pic(60, 60);
        Graphics& g = pic.graphics();
        g.setForeColor(Color(0x000000));
        g.setPenWidth(pw);
        g.setPenHeight(ph);
        g.drawLine(x1, y1, x2, y2);
        std::set<std::pair<int, int>> drawn;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (pic.pixel(x, y) == Color(0x000000)) drawn.insert({x, y});
        ASSERT_EQ(drawn, expectedPixels(x1, y1, x2, y2, pw, ph, 60, 60))
            << x1 << "," << y1 << " -> " << x2 << "," << y2 << " pen " << pw << "x" << ph;
    }
}
