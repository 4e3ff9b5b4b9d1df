#pragma once
// What the painters of the path objects (arrows, curved and pressure lines, footprint
// trails, shot and dribble lines) share: the print state they read, a guard that hands the
// graphics back as it found it, the report of a failure caught inside a paint, and the
// pictures they draw.
//
// Style: every painter takes its colours and opacities from the object it paints and writes
// its middle point into that object. The canvas's painting index addresses that very object
// (or, for a print copy, the screen object it was copied from, which holds the same style),
// so reading the object directly gives the same look without depending on the index.
#include "platform/Color.h"
#include "platform/Failures.h"
#include "platform/Picture.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace dy {

class Graphics;
class shapeClass;

struct PathPaintContext {
    bool printison = false;  // a page or the 300 dpi picture is being painted
    double printmultx = 1.0; // page scale, 1 on the canvas
    double printmulty = 1.0;
    // The part of the surface whose marks are placed; unset, the whole surface. (A rectangle
    // holding the whole path places every mark, as painting without bounds does.)
    std::optional<QRect> seen;

    // A print copy painted while printing: most sizes grow by the page scale.
    bool printCopy(const shapeClass& o) const;

    // The program's print state.
    static PathPaintContext current();
};

// The rectangle in which a mark reaching `margin` pixels from its point can show: the seen
// part of the surface of g, grown by the margin.
QRect markReach(const Graphics& g, const PathPaintContext& ctx, int margin);

// Saves the fore colour, pen and opacity of a graphics and restores them when it ends, also
// when a failure leaves the paint.
class GraphicsStateGuard {
public:
    explicit GraphicsStateGuard(Graphics& g);
    ~GraphicsStateGuard();
    GraphicsStateGuard(const GraphicsStateGuard&) = delete;
    GraphicsStateGuard& operator=(const GraphicsStateGuard&) = delete;

private:
    Graphics& g_;
    Color fore_;
    int penWidth_;
    int penHeight_;
    double opacity_;
};

// Reports a failure that a paint handler caught ("<operation> <kind>"); the canvas shows it
// after the paint, never from inside it.
void reportPathPaintFailure(const QString& operation, FailureKind kind, bool shortMismatch);

// The paint index of the canvas (passed to the sampler, which ignores it), 0 without one.
std::int32_t currentPaintIndex();

// The pictures of the footprint trail and the shot line. The program's source is the
// picture catalogue; tests install their own.
class PathPictureSource {
public:
    virtual ~PathPictureSource() = default;
    // step 10, 20, ..., 100: the footprint picture of that opacity step (its mask applied).
    virtual PicturePtr footprint(std::int32_t step) = 0;
    // The shot line's ball and its mask picture, the print pair or the screen pair.
    virtual PicturePtr shotBall(bool print) = 0;
    virtual PicturePtr shotBallMask(bool print) = 0;
};

PathPictureSource& pathPictures();
// Installs a source for its own lifetime (tests); the previous one comes back afterwards.
class ScopedPathPictures {
public:
    explicit ScopedPathPictures(PathPictureSource& source);
    ~ScopedPathPictures();
    ScopedPathPictures(const ScopedPathPictures&) = delete;
    ScopedPathPictures& operator=(const ScopedPathPictures&) = delete;

private:
    PathPictureSource* previous_;
};

} // namespace dy
