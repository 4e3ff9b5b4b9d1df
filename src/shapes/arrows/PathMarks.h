#pragma once
// The marks a painter places along the samples of a path (dots, feet, bars, balls, the
// strokes of a zig-zag), of which only those that can show on the surface are kept. A long
// path far off the canvas places thousands of marks of which none or few show: they are
// worked out once and kept on the object, like the samples, until the samples, the scale
// or the reach change.
#include "shapes/shapeClass.h"

#include <QRect>
#include <array>
#include <cstdint>
#include <memory>

namespace dy {

// What the samples of a path are made from, and their number.
using PathSampleKey = std::array<std::int32_t, 11>;
inline PathSampleKey pathSampleKey(const shapeClass& o) {
    return {o.x1,
            o.y1,
            o.x2,
            o.y2,
            o.c0x,
            o.c0y,
            o.c1x,
            o.c1y,
            o.endgap,
            o.interval,
            o.countx.ubound()};
}

// Marks of one kind that can show, and the working angle the walk over all samples ends
// with (the head takes it up).
template <class Marks> struct KeptMarks : PaintCache {
    PathSampleKey samples{};
    QRect reach;
    double scale = 0;
    Marks marks{};
    double angle = 0;
};

// The kept marks of o for this reach and scale; `place(marks, angle)` walks the samples
// and adds the marks that can show when nothing fits.
template <class Marks, class Place>
const KeptMarks<Marks>& keptMarks(shapeClass& o, const QRect& reach, double scale, Place place) {
    const PathSampleKey samples = pathSampleKey(o);
    auto* kept = dynamic_cast<KeptMarks<Marks>*>(o.paintCache.get());
    if (kept && kept->samples == samples && kept->reach == reach && kept->scale == scale)
        return *kept;
    auto fresh = std::make_shared<KeptMarks<Marks>>();
    fresh->samples = samples;
    fresh->reach = reach;
    fresh->scale = scale;
    place(fresh->marks, fresh->angle);
    kept = fresh.get();
    o.paintCache = std::move(fresh);
    return *kept;
}

} // namespace dy
