// Wide and thin lines: exactly the pixels of the pen's top-left corner following every point
// of the Bresenham path.
#include "platform/Graphics.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>
#include <utility>

using namespace dy;

namespace drawline_test {

// The whole walk, every point stamped with the pen (what reaches the surface is kept).
std::set<std::pair<int, int>> expectedPixels(int x1, int y1, int x2, int y2, int pw, int ph, int w,
                                             int h) {
    std::set<std::pair<int, int>> out;
    const long long dx = std::llabs(x2 - 0LL - x1), dy = -std::llabs(y2 - 0LL - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long long err = dx + dy, x = x1, y = y1;
    for (;;) {
        if (x + pw > 0 && y + ph > 0 && x < w && y < h)
            for (int j = 0; j < ph; ++j)
                for (int i = 0; i < pw; ++i)
                    if (x + i >= 0 && y + j >= 0 && x + i < w && y + j < h)
                        out.insert({int(x + i), int(y + j)});
        if (x == x2 && y == y2) break;
        const long long e2 = 2 * err;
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

std::set<std::pair<int, int>> drawnPixels(int x1, int y1, int x2, int y2, int pw, int ph, int w,
                                          int h) {
    Picture pic(w, h);
    Graphics& g = pic.graphics();
    g.setForeColor(Color(0x000000));
    g.setPenWidth(pw);
    g.setPenHeight(ph);
    g.drawLine(x1, y1, x2, y2);
    std::set<std::pair<int, int>> drawn;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pic.pixel(x, y) == Color(0x000000)) drawn.insert({x, y});
    return drawn;
}

} // namespace drawline_test

using namespace drawline_test;

TEST(DrawLine, EveryPenAndDirectionCoversThePensPathExactly) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coord(-5, 64), pen(1, 9);
    for (int n = 0; n < 400; ++n) {
        const int x1 = coord(random), y1 = coord(random), x2 = coord(random), y2 = coord(random);
        const int pw = n % 4 == 0 ? 1 : pen(random), ph = n % 4 == 0 ? 1 : pen(random);
        ASSERT_EQ(drawnPixels(x1, y1, x2, y2, pw, ph, 60, 60),
                  expectedPixels(x1, y1, x2, y2, pw, ph, 60, 60))
            << x1 << "," << y1 << " -> " << x2 << "," << y2 << " pen " << pw << "x" << ph;
    }
}

// Lines reaching far beyond the surface: only the part whose pen reaches it is walked, with
// the pixels of the whole walk.
TEST(DrawLine, FarAndCrossingLinesCoverWhatTheWholeWalkCovers) {
    struct Case {
        int x1, y1, x2, y2, pw, ph;
    };
    const Case cases[] = {
        {-10000, -10000, -9000, 10000, 1, 1},       // far off to the left
        {-10000, 80, 10000, 90, 1, 1},              // far off below
        {-10000, -9993, 10000, 9993, 1, 1},         // crossing, nearly diagonal
        {-10000, 10000, 10000, -10000, 1, 1},       // crossing the other diagonal
        {20, -10000, 27, 10000, 1, 1},              // steep, crossing top to bottom
        {-10000, 30, 10000, 33, 1, 1},              // shallow, crossing left to right
        {10000, 25, -10000, 5, 3, 2},               // right to left, wide pen
        {-9000, -8000, 30, 30, 7, 5},               // ends on the surface
        {30, 30, 9000, 8000, 5, 7},                 // starts on the surface
        {-10000, -1, 10000, -3, 4, 6},              // path above, the pen hangs down onto it
        {-3, -10000, -9, 10000, 8, 1},              // path to the left, the pen reaches right
        {-50, -6000, -10, 6000, 1, 1},              // just off to the left, pen too narrow
        {59, -10000, 59, 10000, 1, 1},              // last column
        {-10000, 59, 10000, 59, 40, 40},            // last row, a very wide pen
        {-7000, 70, 70, -7000, 12, 12},             // passing by the bottom-right corner
        {-1000000, -999983, 1000000, 999983, 2, 3}, // a million steps each side
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawnPixels(c.x1, c.y1, c.x2, c.y2, c.pw, c.ph, 60, 60),
                  expectedPixels(c.x1, c.y1, c.x2, c.y2, c.pw, c.ph, 60, 60))
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2 << " pen " << c.pw << "x"
            << c.ph;

    std::mt19937 random(11);
    std::uniform_int_distribution<int> coord(-3000, 3000), pen(1, 12);
    for (int n = 0; n < 300; ++n) {
        const int x1 = coord(random), y1 = coord(random), x2 = coord(random), y2 = coord(random);
        const int pw = pen(random), ph = pen(random);
        ASSERT_EQ(drawnPixels(x1, y1, x2, y2, pw, ph, 50, 40),
                  expectedPixels(x1, y1, x2, y2, pw, ph, 50, 40))
            << x1 << "," << y1 << " -> " << x2 << "," << y2 << " pen " << pw << "x" << ph;
    }
}

// Ends at the int limits: the line still crosses the surface where it passes.
TEST(DrawLine, EndsAtTheIntLimitsCrossTheSurface) {
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    std::set<std::pair<int, int>> row, column;
    for (int i = 0; i < 60; ++i) {
        row.insert({i, 30});
        column.insert({12, i});
    }
    EXPECT_EQ(drawnPixels(lo, 30, hi, 30, 1, 1, 60, 60), row);
    EXPECT_EQ(drawnPixels(12, hi, 12, lo, 1, 1, 60, 60), column);
    EXPECT_TRUE(drawnPixels(lo, lo, lo, hi, 1, 1, 60, 60).empty());
}
