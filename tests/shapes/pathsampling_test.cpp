// Path sampling: straight and curved walks, the middle sample, and walks that must end.
#include "platform/Numbers.h"
#include "shapes/PathSampling.h"
#include "shapes/shapeClass.h"

#include <QPoint>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace dy;

namespace pathsampling_test {

// The fields follow generatepoints' argument order: the two end points, the two control points,
// then endgap and interval.
struct Path {
    int x1, y1, x2, y2, c0x, c0y, c1x, c1y, endgap, interval;
};

// Every test samples through this one call, so the argument order lives only here. The trailing 7
// is passed unchanged in every case.
void sample(shapeClass& o, const Path& p) {
    o.generatepoints(p.x1, p.y1, p.x2, p.y2, p.c0x, p.c0y, p.c1x, p.c1y, p.endgap, p.interval, 7);
}

// Samples are read 1-based, from 1 to countx.ubound(), with county kept the same length as countx.
QPoint at(const shapeClass& o, int i) {
    return QPoint(o.countx[i], o.county[i]);
}

} // namespace pathsampling_test

using namespace pathsampling_test;

// A straight walk starts at (x2, y2) and steps the interval toward (x1, y1). For "vertical, 5"
// that gives 150, 145 … 100, which is 11 samples. For "vertical, 7" it gives 150 … 101, which is
// 8. The middle index is (count + 1) / 2 in integer division: 11 gives 6, 8 gives 4, 15 gives 8
// and 1 gives 1.
TEST(PathSampling, StraightPathsStepByIntervalFromTheEndPoint) {
    struct Case {
        const char* name;
        Path path;
        int count;
        QPoint first, last;
        int cot;
        QPoint middle;
    };
    // In "vertical, 7" the control points lie beyond both end points but on the same vertical
    // line, and the walk is still straight.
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
        // ASSERT rather than EXPECT, so at(o, c.count) is never read when the length is wrong.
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
        // The walk starts at x2 = 100 and climbs by 14, reaching 296 at sample 15.
        EXPECT_EQ(o.countx[i], 100 + 14 * (i - 1));
        EXPECT_EQ(o.county[i], 200);
    }
}

// A curve walk records the origin first. Its end point lies at least the interval from (0, 0), so
// the origin becomes sample 1, and the first curve evaluation, at t = 1, gives the end point as
// sample 2. The middle of 50 samples is sample 25.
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
    // Only c0x = 130 leaves the vertical line, and that alone switches to the curve walk, as the
    // origin in sample 1 shows.
    sample(o, {100, 100, 100, 150, 130, 110, 100, 140, 9, 5});
    ASSERT_GE(o.countx.ubound(), 2);
    EXPECT_EQ(at(o, 1), QPoint(0, 0));
    EXPECT_EQ(at(o, 2), QPoint(100, 150));
}

// The end points are only 5 apart, so the walk stops after the origin and the end point. The
// middle is sample 2 rather than sample 1, which keeps it a point on the curve instead of the
// origin.
TEST(PathSampling, ShortCurveTakesARealMiddleSample) {
    shapeClass o;
    sample(o, {100, 100, 105, 100, 100, 50, 105, 50, 9, 5});
    ASSERT_EQ(o.countx.ubound(), 2);
    EXPECT_EQ(at(o, 1), QPoint(0, 0));
    EXPECT_EQ(at(o, 2), QPoint(105, 100));
    EXPECT_EQ(o.cot, 2);
    EXPECT_EQ(QPoint(o.cotx, o.coty), QPoint(105, 100));
}

// The origin is about 7.07 from P1 (5, 5), which is already within endgap 9. The walk therefore
// ends before any sample, and the middle falls back to the end point.
TEST(PathSampling, CurveStartingNearTheOriginHasNoSamplesAndCentresOnItsEnd) {
    shapeClass o;
    sample(o, {5, 5, 200, 300, 50, 100, 100, 200, 9, 5});
    EXPECT_EQ(o.countx.ubound(), 0);
    EXPECT_EQ(o.cot, 0);
    EXPECT_EQ(QPoint(o.cotx, o.coty), QPoint(200, 300));
}

// The end point (3, 2) is about 3.6 from the origin, which is under the interval 5. The origin is
// therefore never recorded, and sample 1 is the first curve point at least 5 from the end point.
TEST(PathSampling, EndPointNearTheOriginStartsAtTheFirstRealStep) {
    shapeClass o;
    sample(o, {300, 300, 3, 2, 200, 100, 100, 200, 9, 5});
    ASSERT_GE(o.countx.ubound(), 1);
    EXPECT_EQ(at(o, 1), QPoint(5, 7)); // about (5.88, 7.79)
}

// Equal counts after a second call mean the samples are replaced rather than appended.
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
    // The cases cover interval 0 and negative intervals, endgap 0, endgap below the interval, and
    // coordinates near the int32 limits, where distances and steps can overflow or never grow.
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
        // However long the path, the sample count stays within the evaluation bound.
        EXPECT_LE(o.countx.ubound(), kMaxPathEvaluations) << c.name;
        EXPECT_EQ(o.countx.ubound(), o.county.ubound()) << c.name;
    }
}

// An interval of 0 is walked as an interval of 1: 150 down to 100 in steps of 1 is 51 samples. An
// endgap below the interval is walked as if it equalled the interval.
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

namespace pathsampling_test {

// The walk evaluation by evaluation, as it was first written: each sample is the first
// curve point `interval` from the one before, down to the first within `endgap` of P1.
struct PlainWalk {
    // The samples are in walk order, including the origin when the end point is at least the
    // interval from it.
    std::vector<QPoint> samples;
    // This is set when the walk stops because the evaluation count reached kMaxPathEvaluations
    // rather than because it came within gap of P1.
    bool bounded = false;
};

PlainWalk plainCurveWalk(const Path& p) {
    struct Pt {
        double x, y;
    };
    auto dist = [](Pt a, Pt b) {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    };
    const Pt p1{double(p.x1), double(p.y1)}, p2{double(p.x2), double(p.y2)};
    const Pt c0{double(p.c0x), double(p.c0y)}, c1{double(p.c1x), double(p.c1y)};
    // This is the cubic Bézier at t, with P2 at t = 1 and P1 at t = 0.
    auto at = [&](double t) {
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
        return Pt{a * p1.x + b * c0.x + c * c1.x + d * p2.x,
                  a * p1.y + b * c0.y + c * c1.y + d * p2.y};
    };
    // These are the same clamps generatepoints is shown to apply by
    // ClampedIntervalAndGapBehaveLikeTheLimits.
    const int step = std::max(p.interval, 1), gap = std::max(p.endgap, step);
    PlainWalk walk;
    // Because current starts at (0, 0) and last at P2, the first pass records the origin whenever
    // it is at least step from P2.
    Pt current{0, 0}, last = p2;
    // t = 1 / L starts at the end point and moves toward P1 without ever reaching t = 0.
    double L = 1;
    std::int64_t evaluations = 0;
    // The walk ends once a recorded point is within gap of P1, or at the bound.
    while (!walk.bounded && dist(current, p1) > gap) {
        // The walk evaluates forward until a point is at least step from the last sample.
        while (dist(last, current) < step) {
            if (evaluations >= kMaxPathEvaluations) {
                walk.bounded = true;
                break;
            }
            current = at(1 / L);
            // L grows finely while t > 0.5 and coarsely after that.
            L += L > 2 ? 0.02 : 0.005;
            ++evaluations;
        }
        if (walk.bounded) break;
        last = current;
        walk.samples.emplace_back(toInt32(current.x), toInt32(current.y));
    }
    return walk;
}

} // namespace pathsampling_test

// The walk leaves out the evaluations that cannot reach the next sample: it must still give
// the samples of the walk that makes every one of them, for ordinary curves and for long
// ones that end on the evaluation bound.
TEST(PathSampling, CurveWalkGivesTheSamplesOfTheFullWalk) {
    std::vector<Path> paths = {
        {50, 400, 250, 400, 100, 300, 200, 300, 9, 5},
        {50, 400, 250, 400, 100, 300, 200, 300, 1, 1},
        {300, 300, 3, 2, 200, 100, 100, 200, 9, 5},
        {100, 100, 100, 150, 130, 110, 100, 140, 9, 1},
        {20, 700, 590, 30, 600, 700, 10, 10, 2, 2},                 // an S across the canvas
        {306, 400, 306, 401, 5000, -3000, -4000, 3000, 1, 1},       // a loop far off the canvas
        {-9983, 4458, 7212, -2301, 9950, 9120, -8876, -7745, 1, 1}, // ends on the bound
        {-120, 300, 700, 900, 5, 5, 5, 5, 3, 3},                    // both controls on one point
    };
    // A fixed seed gives the same 300 random paths on every run, so a failure reproduces.
    std::uint32_t seed = 12345;
    auto next = [&](int lo, int hi) {
        seed = seed * 1664525u + 1013904223u;
        // The value is taken from the bits above the lowest 8 and reduced into [lo, hi].
        return lo + int((seed >> 8) % std::uint32_t(hi - lo + 1));
    };
    // The random paths stay around the 612 by 791 canvas, with endgap never below the interval.
    for (int i = 0; i < 300; ++i) {
        const int interval = next(1, 30);
        paths.push_back({next(-50, 660), next(-50, 840), next(-50, 660), next(-50, 840),
                         next(-50, 660), next(-50, 840), next(-50, 660), next(-50, 840),
                         next(interval, 40), interval});
    }
    for (const Path& p : paths) {
        const PlainWalk expected = plainCurveWalk(p);
        shapeClass o;
        sample(o, p);
        const QString name = QStringLiteral("%1,%2 %3,%4 %5,%6 %7,%8 gap %9 interval %10")
                                 .arg(p.x1)
                                 .arg(p.y1)
                                 .arg(p.x2)
                                 .arg(p.y2)
                                 .arg(p.c0x)
                                 .arg(p.c0y)
                                 .arg(p.c1x)
                                 .arg(p.c1y)
                                 .arg(p.endgap)
                                 .arg(p.interval);
        // This is an ASSERT so the sample loop never indexes past expected.samples.
        ASSERT_EQ(o.countx.ubound(), int(expected.samples.size())) << name.toStdString();
        for (int i = 1; i <= o.countx.ubound(); ++i)
            ASSERT_EQ(at(o, i), expected.samples[std::size_t(i - 1)])
                << name.toStdString() << " sample " << i;
    }
}
