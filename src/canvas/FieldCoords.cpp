// The "Field Position" readout: where the pointer stands on the pitch, in yards, by the
// window and the conversion of each background.
#include "canvas/drawCanvasClass.h"

#include "platform/Numbers.h"

#include <cmath>

namespace dy {

namespace {

// A window in canvas pixels where the readout applies, plus two functions that turn a point inside
// it into the vertical and horizontal figures; each function uses only one coordinate.
struct PitchReadout {
    int xmin, xmax, ymin, ymax;
    double (*vertical)(double x, double y);
    double (*horizontal)(double x, double y);
};

// One row per background 0..7 (none, 8, has no window).
constexpr PitchReadout kReadouts[] = {
    {86, 524, 112, 678,
     [](double, double y) { return std::abs(55 - std::abs(y - 395) * 0.19434628975265017); },
     [](double x, double) { return std::abs(308 - x) * 80 / 417; }},
    {86, 531, 125, 409, [](double, double y) { return (y - 125) * 0.1936619718309859; },
     [](double x, double) { return std::abs(309 - x) * 85 / 445; }},
    {86, 531, 147, 673, [](double, double y) { return (y - 147) * 0.1317490494296578; },
     [](double x, double) { return std::abs(309 - x) * 60 / 445; }},
    {110, 533, 126, 664, [](double, double y) { return std::abs(397 - y) * 62 / 538; },
     [](double x, double) { return (x - 110) * 0.10638297872340426; }},
    {86, 531, 156, 664, [](double, double y) { return (y - 156) * 0.10346534653465346; },
     [](double x, double) { return std::abs(495 - x) * 45 / 445; }},
    {86, 531, 151, 664, [](double, double y) { return (y - 151) * 0.10891089108910891; },
     [](double x, double) { return std::abs(137 - x) * 48 / 445; }},
    {86, 531, 151, 636, [](double, double y) { return std::abs(y - 636) * 0.10693069306930693; },
     [](double x, double) { return std::abs(487 - x) * 48 / 445; }},
    {86, 531, 151, 636, [](double, double y) { return std::abs(y - 636) * 0.10693069306930693; },
     [](double x, double) { return std::abs(120 - x) * 48 / 445; }},
};

} // namespace

// The row index is the fieldtype. Fieldtype 8, any other code, or a point outside the window
// leaves both strings empty, so showFieldPosition receives blanks. Example with fieldtype 1 at
// (531, 409): vertical is (409 - 125) * 0.19366… = 55, and horizontal is |309 - 531| * 85 / 445 ≈
// 42.4, which Round makes 42.
void drawCanvasClass::fieldcoords(std::int32_t x, std::int32_t y) {
    QString vertical, horizontal;
    if (fieldtype >= 0 && fieldtype < int(std::size(kReadouts))) {
        const PitchReadout& r = kReadouts[fieldtype];
        // The bounds are inclusive on all four sides.
        if (x >= r.xmin && x <= r.xmax && y >= r.ymin && y <= r.ymax) {
            vertical = QString::number(Round(r.vertical(x, y)));
            horizontal = QString::number(Round(r.horizontal(x, y)));
        }
    }
    host().showFieldPosition(vertical, horizontal);
}

} // namespace dy
