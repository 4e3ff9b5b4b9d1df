#pragma once
// Printing of ellipses and rectangles into the page picture: a turned or translucent
// box is blended pixel by pixel into what the page already holds.
#include "platform/Color.h"
#include "platform/Graphics.h"

#include <cstdint>
#include <functional>

namespace dy {

enum class BoxForm { Ellipse, Rectangle };

// Bounds of the turned box, inclusive, in page pixels.
struct BoxExtremes {
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    std::int32_t left = 0;
    std::int32_t right = 0;
};

// The box of a print copy, in page pixels.
struct PrintedBox {
    BoxForm form = BoxForm::Rectangle;
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    double rotation = 0; // radians, clockwise on the page
    Color fillColor;
    double fillOpacity = 100; // percent
    Color borderColor;
    double borderOpacity = 100; // percent
    double borderWidth = 1;     // canvas pixels; the page outline is this times the scale
};

// The bounding box of the turned box's four corners, started from the page's size
// (top = page height, left = page width, bottom = right = 0) and not clipped.
BoxExtremes turnedBoxExtremes(std::int32_t left, std::int32_t top, std::int32_t width,
                              std::int32_t height, double rotation, int pageWidth, int pageHeight);

// Whether the centre of the pixel at column j, row i lies strictly inside the turned box
// (the outline is drawn at pixel centres too, so the blend never leaves a fringe outside it).
bool insideTurnedBox(const PrintedBox& box, std::int64_t j, std::int64_t i);

// One colour channel of the blend: both terms drop their fractions; the opacity is held
// to 0..100.
int blendChannel(int oldValue, int fillValue, double fillOpacity);

// Blends the fill of a turned box into the page, limited to the part of its bounding box
// that lies on the page. afterRow runs once after every row worked on.
void blendBoxIntoPage(Graphics& page, const PrintedBox& box,
                      const std::function<void()>& afterRow = {});

// An outline is printed, opaque, when its opacity is at least this.
constexpr double kPrintedOutlineOpacity = 50;

// The whole print of a box: one opaque vector shape for an unturned opaque box, else the
// blend; the outline, opaque and borderWidth x scale wide, when the border opacity is at
// least kPrintedOutlineOpacity. A box of negative size prints nothing; one of zero width or
// height blends nothing and prints its outline as a line along its other side.
void printBoxIntoPage(Graphics& page, const PrintedBox& box, double scale,
                      const std::function<void()>& afterRow = {});

} // namespace dy
