#pragma once
#include <QtGlobal>
#include <cstddef>
#include <vector>

// Small vector shapes drawn again and again (the dots of a dotted line, rings, heads) are
// rasterised once per look into transparent stamps, one per layer, and copied. Copying a
// layer's stamp with source-over gives the pixels that filling the layer in place gives:
// the coverage is the same and so is the blend's rounding. Shapes opt in through
// Object2D's stamp members.
class QPainter;

namespace dy {

class Object2D;

// Draws `shape` as paintObject would with its origin at (x + shape.x, y + shape.y) on the
// painter, from stamps. False when the painter or the shape does not allow it (not a
// raster painter, a clip, an opacity, a transform beyond a whole-pixel shift, a shape too
// big or not stampable); the caller then paints it in place.
bool drawStamped(QPainter& p, const Object2D& shape, double x, double y);

// The bytes all imprints of the program may hold together (64 MB unless set); with 0 none
// is kept. Returns the budget it replaces.
std::size_t setImprintBudget(std::size_t bytes);

// A big shape of which only a part can show, such as a long curve crossing the surface:
// its layers as they fall on the painter's device, painted once and kept as runs of painted
// pixels per row, until the look, the place or the device change. On an image of 32-bit
// pixels the runs are blended straight into its rows with the raster engine's source-over
// arithmetic; on other raster devices each run is drawn as a one-row image. Either gives the
// pixels of painting the shape in place, like stamps. Images of straight alpha or fewer bits
// are painted in place.
class ShapeImprint {
public:
    ShapeImprint() = default;
    ~ShapeImprint();
    ShapeImprint(const ShapeImprint&) = delete;
    ShapeImprint& operator=(const ShapeImprint&) = delete;

    // Draws `shape` as paintObject would with its origin at (x + shape.x, y + shape.y), from
    // the kept bands (made anew when anything differs). False when the painter does not
    // allow it (as for stamps) or the imprints of the program would grow beyond their
    // budget; the caller then paints it in place.
    bool draw(QPainter& p, const Object2D& shape, double x, double y);

private:
    struct Run {
        quint16 x, y, length; // on the device; its pixels follow those of the runs before
    };
    void release();
    // Paints the layers into runs; false when they would not fit the budget.
    bool make(QPainter& p, const Object2D& shape, double tx, double ty, int w, int h);
    // Blends the runs into the painter's device image; false when the device is no image of
    // 32-bit pixels that can be written while the painter is open.
    bool blendInto(QPainter& p) const;

    std::vector<double> key_;
    std::vector<Run> runs_;       // in the order they are painted
    std::vector<quint32> pixels_; // premultiplied
    std::size_t bytes_ = 0;
    bool made_ = false;    // runs_ and pixels_ show the look in key_
    bool refused_ = false; // the look in key_ did not fit: painted in place
};

} // namespace dy
