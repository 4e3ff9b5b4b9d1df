/*
 * Builds the bib by filling a picture of the map's size with the colour, then darkening it
 * wherever the map, laid on white, is not pure white.
 */
#include "shapes/figures/BibShading.h"

#include "platform/Graphics.h"

#include <algorithm>

namespace dy {

PicturePtr shadedBib(const Picture* map, Color fill) {
    if (!map || map->width() <= 0 || map->height() <= 0) return nullptr;
    auto bib = Picture::create(map->width(), map->height());
    bib->graphics().setForeColor(fill);
    bib->graphics().fillRect(0, 0, bib->width(), bib->height());
    // The map is first laid on white, so what its own mask hides counts as white.
    Picture white(map->width(), map->height());
    white.graphics().drawPicture(map, 0, 0);
    for (int x = 0; x < white.width(); ++x) {
        for (int y = 0; y < white.height(); ++y) {
            const Color v = white.pixel(x, y);
            if (v == Color(0xFFFFFF)) continue;
            // Only red counts: a map pixel with red 235 gives a darkening of 20, so a fill of
            // (200, 120, 30) becomes (180, 100, 10).
            const int d = 255 - v.red();
            bib->setPixel(x, y,
                          Color(std::max(0, fill.red() - d), std::max(0, fill.green() - d),
                                std::max(0, fill.blue() - d)));
        }
    }
    return bib;
}

} // namespace dy
