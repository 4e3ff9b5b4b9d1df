/*
 * Prints a turned rectangle or ellipse by blending its fill colour into the page pixels whose
 * centres fall inside it, then drawing the outline as a vector shape on top. turnedBoxExtremes
 * turns the four corners about the whole-number centre to find the rows and columns worth
 * scanning. InsideTest decides each pixel, with terms that depend only on the row worked out once
 * by Row. blendChannel, or a 256-entry table of its results per channel, turns an old channel
 * value and the fill opacity into the new one. printBoxIntoPage picks a plain vector fill, a line
 * for a box with no area, or the blend with an optional outline.
 */
#include "shapes/boxes/PrintBlend.h"

#include "platform/Numbers.h"
#include "platform/VectorShapes.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace dy {

namespace {

// Values outside the 32-bit range pin to its ends, so 3000000000 becomes 2147483647.
std::int32_t clampToInt32(std::int64_t v) {
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// The box centre made whole, as the system converts doubles.
std::int64_t wholeCentre(std::int32_t edge, std::int32_t size) {
    // Worked in double so edge plus half the size cannot overflow; edge -3, size 4 gives
    // toInt32(-1.0), that is -1.
    return toInt32(double(edge) + double(size) / 2.0);
}

} // namespace

BoxExtremes turnedBoxExtremes(std::int32_t left, std::int32_t top, std::int32_t width,
                              std::int32_t height, double rotation, int pageWidth, int pageHeight) {
    const std::int64_t cx = wholeCentre(left, width);
    const std::int64_t cy = wholeCentre(top, height);
    const double c = std::cos(rotation), s = std::sin(rotation);
    // Seeding with the page size and 0 keeps rtop at most the page height, rleft at most its
    // width, and rbottom and rright at least 0.
    std::int64_t rtop = pageHeight, rleft = pageWidth, rbottom = 0, rright = 0;
    // Right and bottom in 64 bits, since left + width can pass the 32-bit range.
    const std::int64_t l = left, t = top, r = std::int64_t(left) + width,
                       b = std::int64_t(top) + height;
    const std::int64_t corners[4][2] = {{l, t}, {r, t}, {r, b}, {l, b}};
    for (const auto& corner : corners) {
        const double dx = double(corner[0] - cx), dy = double(corner[1] - cy);
        // A corner 10 right of centre at a quarter turn (c 0, s 1) lands at cx, cy + 10: 10 below,
        // as y grows downward.
        const std::int64_t x = cx + Round(dx * c - dy * s);
        const std::int64_t y = cy + Round(dy * c + dx * s);
        rleft = std::min(rleft, x);
        rright = std::max(rright, x);
        rtop = std::min(rtop, y);
        rbottom = std::max(rbottom, y);
    }
    return {clampToInt32(rtop), clampToInt32(rbottom), clampToInt32(rleft), clampToInt32(rright)};
}

namespace {

// Per-call constants of the inside test.
struct InsideTest {
    BoxForm form;
    // The exact, unrounded box centre, and the cosine and sine of the reverse turn.
    double cx, cy, c, s;
    double left, top, right, bottom; // rectangle edges
    double a2, b2;                   // squared half axes of the ellipse
    // Set for a zero or negative side; such a box has no pixel inside.
    bool empty;

    // Negating the rotation turns pixel offsets back into the box's unturned frame.
    explicit InsideTest(const PrintedBox& box)
        : form(box.form), cx(box.left + box.width / 2.0), cy(box.top + box.height / 2.0),
          c(std::cos(-box.rotation)), s(std::sin(-box.rotation)), left(box.left), top(box.top),
          right(double(box.left) + box.width), bottom(double(box.top) + box.height),
          a2((box.width / 2.0) * (box.width / 2.0)), b2((box.height / 2.0) * (box.height / 2.0)),
          empty(box.width <= 0 || box.height <= 0) {}

    // The test along row i, with the row's own terms worked out once.
    struct Row {
        const InsideTest& t;
        double dyc, dys; // dy * c, dy * s

        bool operator()(std::int64_t j) const {
            // Pixels are tested at their centres: pixel j covers j to j + 1.
            const double dx = double(j) + 0.5 - t.cx;
            // The pixel centre's offsets in the box's own unturned frame.
            const double u = dx * t.c - dys;
            const double v = dyc + dx * t.s;
            // Strict test, so the ellipse edge is outside; a 10 by 6 box has a2 25, b2 9, and
            // offset (4, 2) gives 0.64 + 0.44, about 1.08, outside.
            if (t.form == BoxForm::Ellipse) return u * u / t.a2 + v * v / t.b2 < 1.0;
            // Strict edges here too: a pixel centre lying exactly on a side is not blended.
            return t.left < t.cx + u && t.cx + u < t.right && t.top < t.cy + v &&
                   t.cy + v < t.bottom;
        }
    };

    Row row(std::int64_t i) const {
        const double dy = double(i) + 0.5 - cy;
        return Row{*this, dy * c, dy * s};
    }

    // The single-pixel form behind insideTurnedBox; the scan uses row() directly to keep each
    // row's terms.
    bool operator()(std::int64_t j, std::int64_t i) const { return !empty && row(i)(j); }
};

// The blend of one channel for each of its 256 values, as Color keeps it (its low 8 bits).
using ChannelBlend = std::array<std::uint32_t, 256>;

// Holds blendChannel for all 256 old values of one channel, so each pixel needs three lookups.
ChannelBlend channelBlend(int fillValue, double fillOpacity) {
    ChannelBlend table{};
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = std::uint32_t(blendChannel(v, fillValue, fillOpacity)) & 0xFFu;
    return table;
}

} // namespace

int blendChannel(int oldValue, int fillValue, double fillOpacity) {
    // NaN opacity counts as 0 and the rest clamps to 0..100, so 150 blends as full fill.
    const double f = std::isnan(fillOpacity) ? 0.0 : std::clamp(fillOpacity, 0.0, 100.0);
    // Each share is rounded on its own: old 200, fill 0, opacity 50 gives toInt32(100.0) +
    // toInt32(0.0), that is 100.
    return toInt32(double(oldValue) * (100.0 - f) / 100.0) + toInt32(double(fillValue) * f / 100.0);
}

bool insideTurnedBox(const PrintedBox& box, std::int64_t j, std::int64_t i) {
    return InsideTest(box)(j, i);
}

void blendBoxIntoPage(Graphics& page, const PrintedBox& box,
                      const std::function<void()>& afterRow) {
    if (page.width() <= 0 || page.height() <= 0) return;
    const InsideTest inside(box);
    const BoxExtremes e = turnedBoxExtremes(box.left, box.top, box.width, box.height, box.rotation,
                                            page.width(), page.height());
    // Only the part of the bounding box that lies on the page is worked on.
    const std::int64_t firstRow = std::max<std::int64_t>(e.top, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(e.bottom, page.height() - 1);
    const std::int64_t firstCol = std::max<std::int64_t>(e.left, 0);
    const std::int64_t lastCol = std::min<std::int64_t>(e.right, page.width() - 1);
    // A box wholly off the page leaves an empty range and nothing is touched.
    if (firstRow > lastRow || firstCol > lastCol) return;
    const double f = box.fillOpacity;
    const int fr = box.fillColor.red(), fg = box.fillColor.green(), fb = box.fillColor.blue();
    const ChannelBlend red = channelBlend(fr, f), green = channelBlend(fg, f),
                       blue = channelBlend(fb, f);
    for (std::int64_t i = firstRow; i <= lastRow; ++i) {
        const InsideTest::Row insideRow = inside.row(i);
        // An empty box starts past the last column, so no pixel is blended, yet afterRow still
        // runs for the row.
        std::int64_t j = inside.empty ? lastCol + 1 : firstCol;
        // Skips to the first pixel inside, so a row with none asks the page for no pixel row.
        while (j <= lastCol && !insideRow(j))
            ++j;
        // From the row's first pixel inside: in place where the page gives its rows, else
        // one call per pixel.
        if (QRgb* pixels = j <= lastCol ? page.pixelRow(int(i)) : nullptr) {
            for (; j <= lastCol; ++j) {
                if (!insideRow(j)) continue;
                const QRgb old = pixels[j];
                // Alpha is set fully opaque; each channel is looked up in its table by its old
                // value.
                pixels[j] =
                    0xFF000000u | red[qRed(old)] << 16 | green[qGreen(old)] << 8 | blue[qBlue(old)];
            }
        } else {
            for (; j <= lastCol; ++j) {
                if (!insideRow(j)) continue;
                // The same blend worked out per pixel through the page's pixel accessors.
                const Color old = page.pixel(int(j), int(i));
                page.setPixel(int(j), int(i),
                              Color(blendChannel(old.red(), fr, f),
                                    blendChannel(old.green(), fg, f),
                                    blendChannel(old.blue(), fb, f)));
            }
        }
        // Runs once per scanned row, whether or not the row had a pixel inside.
        if (afterRow) afterRow();
    }
}

namespace {

// An OvalShape is held through RectShape, so the caller sets border and fill the same way on
// either form.
std::unique_ptr<RectShape> boxShape(const PrintedBox& box) {
    std::unique_ptr<RectShape> shape;
    if (box.form == BoxForm::Ellipse)
        shape = std::make_unique<OvalShape>();
    else
        shape = std::make_unique<RectShape>();
    shape->width = box.width;
    shape->height = box.height;
    shape->rotation = box.rotation;
    shape->borderColor = box.borderColor;
    shape->fillColor = box.fillColor;
    return shape;
}

} // namespace

void printBoxIntoPage(Graphics& page, const PrintedBox& box, double scale,
                      const std::function<void()>& afterRow) {
    if (box.width < 0 || box.height < 0) return;
    // The centre is made whole the way turnedBoxExtremes makes it, then passed as a double.
    const double cx = toInt32(box.left + box.width / 2.0);
    const double cy = toInt32(box.top + box.height / 2.0);
    // The outline is drawn only when border opacity reaches kPrintedOutlineOpacity, and then at
    // full strength.
    const bool outline = box.borderOpacity >= kPrintedOutlineOpacity;
    if (box.width == 0 || box.height == 0) {
        // No area to blend; the outline collapses onto a line along the other side.
        if (!outline || (box.width == 0 && box.height == 0)) return;
        // From one end of the side to the other, turned about the box centre.
        const double c = std::cos(box.rotation), s = std::sin(box.rotation);
        const double hx = box.width / 2.0, hy = box.height / 2.0;
        CurveShape line;
        line.order = 0;
        // Unturned, width 0 and height 8 give hx 0, hy 4: the line starts at (0, -4) from the
        // centre and runs 8 down to (0, 4).
        line.x = -(hx * c - hy * s);
        line.y = -(hy * c + hx * s);
        line.x2 = 2 * (hx * c - hy * s);
        line.y2 = 2 * (hy * c + hx * s);
        line.borderColor = box.borderColor;
        line.borderWidth = box.borderWidth * scale;
        line.border = 100;
        page.drawObject(line, cx, cy);
        return;
    }
    std::unique_ptr<RectShape> shape = boxShape(box);
    shape->borderWidth = box.borderWidth * scale;
    shape->border = outline ? 100 : 0;
    // An unturned, fully opaque box is drawn as a vector shape alone, with no pixel blend.
    if (box.rotation == 0 && box.fillOpacity == 100) {
        shape->fill = 100;
        page.drawObject(*shape, cx, cy);
        return;
    }
    // Zero opacity skips the scan; otherwise the blend goes down first so the outline lands on top
    // of it.
    if (box.fillOpacity != 0) blendBoxIntoPage(page, box, afterRow);
    if (!outline) return;
    // Fill off, so only the outline goes over the blended pixels.
    shape->fill = 0;
    page.drawObject(*shape, cx, cy);
}

} // namespace dy
