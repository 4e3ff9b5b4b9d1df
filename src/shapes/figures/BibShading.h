#pragma once
// The shaded bib of a printed neutral player.
#include "platform/Color.h"
#include "platform/Picture.h"

namespace dy {

// A picture of the map's size in the fill colour, each pixel darkened by the map:
// a pure white map pixel keeps the fill, any other loses 255 - (its red) on every channel,
// clamped at 0. Null for a missing or empty map.
PicturePtr shadedBib(const Picture* map, Color fill);

} // namespace dy
