// Path sampling: straight and curved walks, the middle sample, and walks that must end.
#include "shapes/PathSampling.h"
#include "shapes/shapeClass.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <cmath>

using namespace dy;

namespace {

struct Path {
    int x1, y1, x2, y2, c0x, c0y, c1x, c1y, endgap, interval;
};

void sample(shapeClass& o, const Path& p) {
    o.generatepoints(p.x1, p.y1, p.x2, p.y2, p.c0x, p.c0y, p.c1x, p.c1y, p.endgap, p.interval, 7);
}

QPoint at(const shapeClass& o, int i) {
    return QPoint(o.countx[i], o.county[i]);
}

} // namespace

TEST(PathSampling, StraightPathsStepByIntervalFromTheEndPoint) {
    struct Case {
        const char* name;
        Path path;
        int count;
        QPoint first, last;
        int cot;
        QPoint middle;
    };
    const Case cases[] = {
        {"vertical, 5",
         {100, 100, 100, 150, 100, 120, 100, 130, 9, 5},
         11,
         {100, 150},
         {100, 100},
         6,
         {100, 125}},
        {"vertical, 7",
         {100, 100, 100, 150, 100, 0, 100, 999, 9, 7},
         8,
         {100, 150},
         {100, 101},
         4,
         {100, 129}},
        {"horizontal, 14",
         {300, 200, 100, 200, 250, 200, 150, 200, 15, 14},
         15,
         {100, 200},
         {296, 200},
         8,
         {198, 200}},
        {"a single point",
         {40, 40, 40, 40, 40, 40, 40, 40, 9, 5},
         1,
         {40, 40},
         {40, 40},
         1,
         {40, 40}},
    };
    for (const Case& c : cases) {
        shapeClass o;
        sample(o, c.path);
        ASSERT_EQ(o.countx.ubound(), c.count) << c.name;
        EXPECT_EQ(o.county.ubound(), c.count) << c.name;
        EXPECT_EQ(at(o, 1), c.first) << c.name;
        EXPECT_EQ(at(o, c.count), c.last) << c.name;
        EXPECT_EQ(o.cot, c.cot) << c.name;
        EXPECT_EQ(QPoint(o.cotx, o.coty), c.middle) << c.name;
    }
}

TEST(PathSampling, HorizontalSamplesAreEvenlySpaced) {
    shapeClass o;
    sample(o, {300, 200, 100, 200, 250, 200, 150, 200, 15, 14});
    for (int i = 1; i <= o.countx.ubound(); ++i) {
        EXPECT_EQ(o.countx[i], 100 + 14 * (i - 1));
        EXPECT_EQ(o.county[i], 200);
    }
}

TEST(PathSampling, CurveWalksFromTheEndPointTowardsTheStart) {
    shapeClass o;
    sample(o, {50, 400, 250, 400, 100, 300, 200, 300, 9, 5});
    ASSERT_EQ(o.countx.ubound(), 50);
    EXPECT_EQ(at(o, 1), QPoint(0, 0));     // the walk's starting point
    EXPECT_EQ(at(o, 2), QPoint(250, 400)); // the end point
    EXPECT_EQ(at(o, 3), QPoint(247, 394)); // about (247.00, 394.23)
    EXPECT_EQ(at(o, 50), QPoint(53, 392)); // about (53.88, 392.62), within 9 of the start
    EXPECT_EQ(o.cot, 25);
    EXPECT_EQ(QPoint(o.cotx, o.coty), QPoint(156, 325)); // about (156.55, 325.25)
    // Each sample after the end point lies at least the interval from the one before.
    for (int i = 3; i <= 50; ++i) {
        const double d = std::hypot(o.countx[i] - o.countx[i - 1], o.county[i] - o.county[i - 1]);
        EXPECT_GE(d, 3.5) << i; // truncation can shorten a step by under 1.5
    }
}

TEST(PathSampling, OffAxisControlPointMakesACurve) {
    shapeClass o;
    sample(o, {100, 100, 100, 150, 130, 110, 100, 140, 9, 5});
    ASSERT_GE(o.countx.ubound(), 2);
    EXPECT_EQ(at(o, 1), QPoint(0, 0));
    EXPECT_EQ(at(o, 2), QPoint(100, 150));
}

TEST(PathSampling, ShortCurveTakesARealMiddleSample) {
    shapeClass o;
    sample(o, {100, 100, 105, 100, 100, 50, 105, 50, 9, 5});
    ASSERT_EQ(o.countx.ubound(), 2);
    EXPECT_EQ(at(o, 1), QPoint(0, 0));
    EXPECT_EQ(at(o, 2), QPoint(105, 100));
    EXPECT_EQ(o.cot, 2);
    EXPECT_EQ(QPoint(o.cotx, o.coty), QPoint(105, 100));
}

TEST(PathSampling, CurveStartingNearTheOriginHasNoSamplesAndCentresOnItsEnd) {
    shapeClass o;
    sample(o, {5, 5, 200, 300, 50, 100, 100, 200, 9, 5});
    EXPECT_EQ(o.countx.ubound(), 0);
    EXPECT_EQ(o.cot, 0);
    EXPECT_EQ(QPoint(o.cotx, o.coty), QPoint(200, 300));
}

TEST(PathSampling, EndPointNearTheOriginStartsAtTheFirstRealStep) {
    shapeClass o;
    sample(o, {300, 300, 3, 2, 200, 100, 100, 200, 9, 5});
    ASSERT_GE(o.countx.ubound(), 1);
    EXPECT_EQ(at(o, 1), QPoint(5, 7)); // about (5.88, 7.79)
}

TEST(PathSampling, SamplingAgainGivesTheSameSamples) {
    shapeClass o;
    const Path p{50, 400, 250, 400, 100, 300, 200, 300, 9, 5};
    sample(o, p);
    const int n = o.countx.ubound();
    const QPoint mid(o.cotx, o.coty);
    sample(o, p);
    EXPECT_EQ(o.countx.ubound(), n);
    EXPECT_EQ(QPoint(o.cotx, o.coty), mid);
}

// Inputs from outside (a document) that made the walk run forever now end it.
TEST(PathSampling, EveryWalkEnds) {
    struct Case {
        const char* name;
        Path path;
    };
    const Case cases[] = {
        {"interval 0, curve", {50, 400, 250, 400, 100, 300, 200, 300, 9, 0}},
        {"negative interval, vertical", {100, 100, 100, 150, 100, 100, 100, 100, 9, -4}},
        {"interval 0, horizontal", {300, 200, 100, 200, 250, 200, 150, 200, 15, 0}},
        {"endgap 0", {50, 400, 250, 400, 100, 300, 200, 300, 0, 5}},
        {"endgap below interval", {50, 400, 250, 400, 100, 300, 200, 300, 2, 20}},
        {"far control point", {0, 100, 300, 300, 2000000000, 2000000000, -5, 9, 9, 5}},
        {"longest vertical", {7, -2000000000, 7, 2000000000, 7, 0, 7, 0, 9, 1}},
        {"longest curve",
         {-2000000000, -2000000000, 2000000000, 2000000000, 2000000000, -2000000000, -2000000000,
          2000000000, 1, 1}},
    };
    for (const Case& c : cases) {
        shapeClass o;
        sample(o, c.path); // returns at all
        EXPECT_LE(o.countx.ubound(), kMaxPathEvaluations) << c.name;
        EXPECT_EQ(o.countx.ubound(), o.county.ubound()) << c.name;
    }
}

TEST(PathSampling, ClampedIntervalAndGapBehaveLikeTheLimits) {
    shapeClass zero, one;
    sample(zero, {100, 100, 100, 150, 100, 100, 100, 100, 9, 0});
    sample(one, {100, 100, 100, 150, 100, 100, 100, 100, 9, 1});
    EXPECT_EQ(zero.countx.ubound(), 51);
    EXPECT_EQ(one.countx.ubound(), 51);

    shapeClass lowGap, equalGap;
    sample(lowGap, {50, 400, 250, 400, 100, 300, 200, 300, 2, 20});
    sample(equalGap, {50, 400, 250, 400, 100, 300, 200, 300, 20, 20});
    ASSERT_EQ(lowGap.countx.ubound(), equalGap.countx.ubound());
    for (int i = 1; i <= lowGap.countx.ubound(); ++i)
        EXPECT_EQ(at(lowGap, i), at(equalGap, i));
}
