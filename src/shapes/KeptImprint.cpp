/*
 * Keeps a ShapeImprint in an object's paint cache, replacing a cache of any other kind with a
 * fresh empty one, and tests whether a figure's extent dwarfs the visible surface.
 */
#include "shapes/KeptImprint.h"

#include "platform/ShapeStamps.h"
#include "shapes/shapeClass.h"

#include <memory>

namespace dy {

namespace {

struct KeptImprint : PaintCache {
    ShapeImprint imprint;
};

} // namespace

bool reachesFarBeyond(std::int64_t width, std::int64_t height, const QSize& seen) {
    // For example, a 100 by 50 view gives 600, so a 400 by 201 figure (601) qualifies and 400 by
    // 200 does not.
    return width + height > 4 * (std::int64_t(seen.width()) + seen.height());
}

ShapeImprint& keptImprint(shapeClass& o) {
    if (auto* kept = dynamic_cast<KeptImprint*>(o.paintCache.get())) return kept->imprint;
    auto fresh = std::make_shared<KeptImprint>();
    ShapeImprint& imprint = fresh->imprint;
    o.paintCache = std::move(fresh);
    return imprint;
}

} // namespace dy
