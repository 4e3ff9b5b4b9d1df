// Sampling of a cubic Bezier path from its end point back towards its start point.
#include "shapes/PathSampling.h"

#include "platform/Numbers.h"
#include "shapes/shapeClass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dy {

namespace {

struct Pt {
    double x = 0, y = 0;
};

double distance(Pt a, Pt b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// B(t) = (1-t)^3 P1 + 3t(1-t)^2 C0 + 3t^2(1-t) C1 + t^3 P2
Pt bezier(double t, Pt p1, Pt c0, Pt c1, Pt p2) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    return {a * p1.x + b * c0.x + c * c1.x + d * p2.x, a * p1.y + b * c0.y + c * c1.y + d * p2.y};
}

// Samples along an axis-parallel straight path from `to` towards `from`, `interval` apart.
void straightWalk(SlotList<std::int32_t>& along, SlotList<std::int32_t>& across, std::int32_t from,
                  std::int32_t to, std::int32_t fixed, std::int32_t interval) {
    const std::int64_t n = std::llabs(std::int64_t(from) - to);
    const int s = from < to ? -1 : 1;
    const double last = double(n) / interval;
    for (std::int64_t c = 0; c <= last && c < kMaxPathEvaluations; ++c) {
        along.append(toInt32(double(to) + double(c) * interval * s));
        across.append(fixed);
    }
}

} // namespace

void shapeClass::generatepoints(std::int32_t px1, std::int32_t py1, std::int32_t px2,
                                std::int32_t py2, std::int32_t pc0x, std::int32_t pc0y,
                                std::int32_t pc1x, std::int32_t pc1y, std::int32_t pendgap,
                                std::int32_t pinterval, std::int32_t /*ignored*/) {
    // A walk that gave no samples is not walked again for the same arguments.
    const std::array<std::int32_t, 10> args{px1,  py1,  px2,  py2,     pc0x,
                                            pc0y, pc1x, pc1y, pendgap, pinterval};
    countx.clear();
    county.clear();
    if (emptySamplesKnown && emptySamplesFor == args) {
        cot = 0;
        cotx = px2;
        coty = py2;
        return;
    }
    // Values outside what the walk can take are raised: a walk with them need not end.
    const std::int32_t step = std::max(pinterval, kMinPathInterval);
    const std::int32_t gap = std::max(pendgap, step);

    bool originFirst = false; // sample 1 is the walk's starting point (0, 0), not on the path
    if (px1 == px2 && px1 == pc0x && px1 == pc1x) {
        straightWalk(county, countx, py1, py2, px1, step);
    } else if (px1 != px2 && py1 == py2 && py1 == pc0y && py1 == pc1y) {
        straightWalk(countx, county, px1, px2, py1, step);
    } else {
        const Pt p1{double(px1), double(py1)}, p2{double(px2), double(py2)};
        const Pt c0{double(pc0x), double(pc0y)}, c1{double(pc1x), double(pc1y)};
        Pt current{0, 0};
        Pt lastSample = p2;
        double L = 1;
        std::int64_t evaluations = 0;
        bool bounded = false;
        while (!bounded && distance(current, p1) > gap) {
            const std::int64_t before = evaluations;
            while (distance(lastSample, current) < step) {
                if (evaluations >= kMaxPathEvaluations) {
                    bounded = true;
                    break;
                }
                current = bezier(1 / L, p1, c0, c1, p2);
                L += L > 2 ? 0.02 : 0.005;
                ++evaluations;
            }
            if (bounded) break;
            if (countx.isEmpty() && evaluations == before) originFirst = true;
            lastSample = current;
            countx.append(toInt32(current.x));
            county.append(toInt32(current.y));
        }
    }

    const std::int32_t n = countx.ubound();
    emptySamplesKnown = n == 0;
    if (emptySamplesKnown) emptySamplesFor = args;
    cot = Round(n / 2.0);
    // The middle sample is a real point of the path: never the starting point (0, 0) of the
    // walk, and the end point when the walk took no sample on the path.
    if (originFirst && cot == 1) cot = n >= 2 ? 2 : 0;
    if (cot >= 1) {
        cotx = countx[cot];
        coty = county[cot];
    } else {
        cot = 0;
        cotx = px2;
        coty = py2;
    }
}

} // namespace dy
