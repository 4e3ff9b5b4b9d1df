// Sampling of a cubic Bezier path from its end point back towards its start point.
#include "shapes/PathSampling.h"

#include "platform/Numbers.h"
#include "shapes/shapeClass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace dy {

namespace {

constexpr double kSampleRoom = 1 << 16; // room made ahead at most; longer walks grow

struct Pt {
    double x = 0, y = 0;
};

double squaredDistance(Pt a, Pt b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

double distance(Pt a, Pt b) {
    return std::sqrt(squaredDistance(a, b));
}

// distance(a, b) < r, decided from the square where that is certain (r a whole number).
bool closerThan(Pt a, Pt b, double r) {
    const double s = squaredDistance(a, b), r2 = r * r;
    if (r < (1 << 26)) { // r * r is exact: the root of r2 is r
        if (s < r2 * (1 - 1e-9)) return true;
        if (s >= r2) return false;
    }
    return std::sqrt(s) < r;
}

// distance(a, b) > r, likewise.
bool fartherThan(Pt a, Pt b, double r) {
    const double s = squaredDistance(a, b), r2 = r * r;
    if (r < (1 << 26)) {
        if (s > r2 * (1 + 1e-9)) return true;
        if (s <= r2) return false;
    }
    return std::sqrt(s) > r;
}

// B(t) = (1-t)^3 P1 + 3t(1-t)^2 C0 + 3t^2(1-t) C1 + t^3 P2
Pt bezier(double t, Pt p1, Pt c0, Pt c1, Pt p2) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    return {a * p1.x + b * c0.x + c * c1.x + d * p2.x, a * p1.y + b * c0.y + c * c1.y + d * p2.y};
}

// The curve's parameter along the walk: t = 1 / L, L from 1 in steps of 0.005 while it is
// at most 2, then of 0.02.
class WalkParameter {
public:
    double t() const { return 1 / L_; }
    void step() { L_ += L_ > 2 ? 0.02 : 0.005; }
    // The same value as n calls of step. Above 2, inside one binade [2^e, 2^(e+1)) every
    // step adds the same rounded amount (0.02 is no tie at any of these spacings), so a run
    // of steps that stays inside it is one exact multiplication.
    void advance(std::int64_t n) {
        while (n > 0) {
            if (L_ <= 2) {
                step();
                --n;
                continue;
            }
            if (!(L_ < top_)) enterBinade();
            const std::int64_t room = std::int64_t((top_ - L_) / inc_) - 2;
            if (room < 1) {
                step();
                --n;
                continue;
            }
            const std::int64_t s = std::min(n, room);
            L_ += double(s) * inc_;
            n -= s;
        }
    }
    // A number of steps after which L is still at most `limit` (no step is larger than 0.02).
    std::int64_t stepsWithin(double limit) const {
        const double s = std::floor((limit - L_) / 0.02 * (1 - 1e-6));
        if (!(s > 0)) return 0;
        return s >= double(kMaxPathEvaluations) ? kMaxPathEvaluations : std::int64_t(s);
    }

private:
    // The binade of L (above 2): its top, and the amount a step adds inside it.
    void enterBinade() {
        int e = 0;
        std::frexp(L_, &e);
        top_ = std::ldexp(1.0, e);
        const double bottom = top_ / 2;
        inc_ = (bottom + 0.02) - bottom;
    }

    double L_ = 1;
    double top_ = 0;
    double inc_ = 0.02;
};

struct Cubic {
    Pt p1, c0, c1, p2;
    double maxBend = 0;   // a bound of |B''| over [0, 1]
    double tolerance = 0; // a bound of the rounding in one evaluation and distance

    Cubic(Pt a, Pt b, Pt c, Pt d) : p1(a), c0(b), c1(c), p2(d) {
        auto len = [](double x, double y) { return std::sqrt(x * x + y * y); };
        maxBend = 6 * std::max(len(c1.x - 2 * c0.x + p1.x, c1.y - 2 * c0.y + p1.y),
                               len(p2.x - 2 * c1.x + c0.x, p2.y - 2 * c1.y + c0.y));
        double reach = 1;
        for (const Pt& q : {p1, c0, c1, p2})
            reach = std::max({reach, std::abs(q.x), std::abs(q.y)});
        tolerance = 1e-9 * reach;
    }
    Pt at(double t) const { return bezier(t, p1, c0, c1, p2); }
    double speed(double t) const {
        const double u = 1 - t;
        const double a = u * u, b = 2 * t * u, c = t * t;
        const double dx = 3 * (a * (c0.x - p1.x) + b * (c1.x - c0.x) + c * (p2.x - c1.x));
        const double dy = 3 * (a * (c0.y - p1.y) + b * (c1.y - c0.y) + c * (p2.y - c1.y));
        return std::sqrt(dx * dx + dy * dy);
    }
    // A length of parameter below t over which the curve moves less than `slack` from B(t):
    // |B(t - D) - B(t)| <= |B'(t)| D + maxBend D^2.
    double stillWithin(double t, double slack) const {
        const double v = speed(t) * (1 + 1e-9);
        return 2 * slack / (v + std::sqrt(v * v + 4 * maxBend * slack)) * (1 - 1e-9);
    }
};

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

    // Samples lie at least `step` apart on the path, which is no longer than its control
    // polygon: room for that many, and for the walk's starting point.
    const double hull = std::hypot(double(pc0x) - px1, double(pc0y) - py1) +
                        std::hypot(double(pc1x) - pc0x, double(pc1y) - pc0y) +
                        std::hypot(double(px2) - pc1x, double(py2) - pc1y);
    const int room = int(std::min(hull / step + 3, double(kSampleRoom)));
    countx.reserve(room);
    county.reserve(room);

    bool originFirst = false; // sample 1 is the walk's starting point (0, 0), not on the path
    if (px1 == px2 && px1 == pc0x && px1 == pc1x) {
        straightWalk(county, countx, py1, py2, px1, step);
    } else if (px1 != px2 && py1 == py2 && py1 == pc0y && py1 == pc1y) {
        straightWalk(countx, county, px1, px2, py1, step);
    } else {
        const Cubic curve({double(px1), double(py1)}, {double(pc0x), double(pc0y)},
                          {double(pc1x), double(pc1y)}, {double(px2), double(py2)});
        Pt current{0, 0};
        Pt lastSample = curve.p2;
        WalkParameter L;
        std::int64_t evaluations = 0;
        bool bounded = false;
        double t = -1;     // the parameter of `current` once it is a curve point
        double moved = -1; // about how far the last evaluation went (an upper bound)
        while (!bounded && fartherThan(current, curve.p1, gap)) {
            const std::int64_t before = evaluations;
            while (closerThan(lastSample, current, step)) {
                // The next sample is the first evaluation `step` from the last one. Where
                // many evaluations lie between, those that cannot reach that far are
                // counted without being made.
                if (moved >= 0) {
                    const double slack = step - distance(lastSample, current) - curve.tolerance;
                    if (slack > 2 * moved) {
                        const double below = t - curve.stillWithin(t, slack);
                        std::int64_t skip =
                            below <= 0 ? kMaxPathEvaluations : L.stepsWithin(1 / below);
                        skip = std::min(skip, kMaxPathEvaluations - evaluations);
                        L.advance(skip);
                        evaluations += skip;
                    }
                }
                if (evaluations >= kMaxPathEvaluations) {
                    bounded = true;
                    break;
                }
                t = L.t();
                const Pt previous = current;
                current = curve.at(t);
                moved = evaluations == before && countx.isEmpty()
                            ? -1 // from the walk's starting point, not a curve point
                            : std::abs(current.x - previous.x) + std::abs(current.y - previous.y);
                L.step();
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
