#include "shapes/arrows/PathHeading.h"

#include <QByteArray>
#include <cmath>
#include <limits>

namespace dy {

namespace {

int sign(std::int64_t v) {
    return (v > 0) - (v < 0);
}

// One row of a direction table: the signs of the step's x and y, and the answer
// base + factor * f, where f is the table's slope term.
struct DirectionRow {
    int sx;
    int sy;
    double base;
    double factor;
};

// Heading rule; f = ATan(|dy / dx|), infinite slope for upright steps.
constexpr DirectionRow kHeadingRows[] = {
    {+1, +1, 1.57, +1},        // down and right
    {+1, -1, 1.57, -1},        // up and right
    {-1, -1, -1.57, +1},       // up and left
    {-1, +1, 1.57 + 3.14, -1}, // down and left
    {+1, 0, 1.57, +1},         // right: 1.57
    {-1, 0, -1.57, +1},        // left: -1.57
    {0, -1, -1.57, +1},        // up: ATan(inf) - 1.57, about 0.0008
    {0, +1, 1.57, +1},         // down: ATan(inf) + 1.57, about 3.1408
};

// Bar steps; f = a = ATan(|dy / dx|) * 180 / 3.14, in degrees.
constexpr DirectionRow kBarRows[] = {
    {+1, +1, 90, -1}, {+1, -1, 90, +1}, {-1, -1, 270, -1}, {-1, +1, -90, +1},
    {+1, 0, 90, 0},   {-1, 0, -90, 0},  {0, -1, 0, 0},     {0, +1, 180, 0},
};

// Foot steps: the slanted rows of the bars, and upright rows that continue them (a step
// straight up gets the 180 that up-and-slightly-right tends to, straight down the 0 of
// down-and-slightly-right), so the feet keep pointing along the trail.
constexpr DirectionRow kFootRows[] = {
    {+1, +1, 90, -1}, {+1, -1, 90, +1}, {-1, -1, 270, -1}, {-1, +1, -90, +1},
    {+1, 0, 90, 0},   {-1, 0, -90, 0},  {0, -1, 180, 0},   {0, +1, 0, 0},
};

template <std::size_t N>
bool lookUp(const DirectionRow (&rows)[N], std::int64_t dx, std::int64_t dy, double f,
            double& out) {
    for (const DirectionRow& r : rows) {
        if (r.sx == sign(dx) && r.sy == sign(dy)) {
            out = r.base + r.factor * f;
            return true;
        }
    }
    return false; // no step
}

// |dy / dx| in double precision; an upright step gives infinity.
double slope(std::int64_t dx, std::int64_t dy) {
    if (dx == 0) return std::numeric_limits<double>::infinity();
    return std::abs(double(dy) / double(dx));
}

double stepDegrees(std::int64_t dx, std::int64_t dy) {
    if (dx == 0) return 0; // the upright rows do not use it
    return std::atan(slope(dx, dy)) * 180.0 / 3.14;
}

// Unit normal of A -> B scaled by 5, to the right of the step on the screen (y down) for
// the right hand, to its left for the left hand; nothing for an upright or level step or an
// unknown side.
bool sidePoint(const char* side, std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb,
               double& x, double& y) {
    x = y = 0;
    const QByteArray s = QByteArray(side ? side : "").toLower();
    const int hand = s == "righthand" ? 1 : s == "lefthand" ? -1 : 0;
    if (hand == 0 || xa == xb || ya == yb) return false;
    const double dx = double(xb) - xa, dy = double(yb) - ya;
    const double d = std::sqrt(dx * dx + dy * dy);
    x = xa + hand * 5.0 * -dy / d;
    y = ya + hand * 5.0 * dx / d;
    return true;
}

} // namespace

std::int32_t quadrant(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb) {
    if (xb < xa && yb < ya) return 4;
    if (xb < xa && ya < yb) return 3;
    if (xa < xb && ya < yb) return 2;
    if (xa < xb && yb < ya) return 1;
    if (xa == xb && yb < ya) return 5;
    if (xa == xb && ya < yb) return 6;
    if (xa < xb && ya == yb) return 7;
    if (xb < xa && ya == yb) return 8;
    return 0;
}

bool headingRule(std::int32_t fx, std::int32_t fy, std::int32_t tx, std::int32_t ty,
                 double& angle) {
    const std::int64_t dx = std::int64_t(tx) - fx, dy = std::int64_t(ty) - fy;
    if (dx == 0 && dy == 0) return false;
    return lookUp(kHeadingRows, dx, dy, std::atan(slope(dx, dy)), angle);
}

bool barStepDegrees(std::int64_t dx, std::int64_t dy, double& degrees) {
    return lookUp(kBarRows, dx, dy, stepDegrees(dx, dy), degrees);
}

bool footStepDegrees(std::int64_t dx, std::int64_t dy, double& degrees) {
    return lookUp(kFootRows, dx, dy, stepDegrees(dx, dy), degrees);
}

double getcontrolx(const char* side, std::int32_t xa, std::int32_t ya, std::int32_t xb,
                   std::int32_t yb) {
    double x, y;
    sidePoint(side, xa, ya, xb, yb, x, y);
    return x;
}

double getcontroly(const char* side, std::int32_t xa, std::int32_t ya, std::int32_t xb,
                   std::int32_t yb) {
    double x, y;
    sidePoint(side, xa, ya, xb, yb, x, y);
    return y;
}

} // namespace dy
