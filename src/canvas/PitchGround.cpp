/*
 * Lays the ground under the pitch and paints the grass stripes, using one band-colour rule both
 * for full grounds and for partial repaints. Band i covers rows i*bandHeight up to
 * (i+1)*bandHeight. paintStripes fills only the slice of each band that falls inside the requested
 * rectangle, and afterwards it puts back the pen colour it found.
 */
#include "canvas/PitchGround.h"

#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "shapes/PreferencesModule.h"

#include <algorithm>
#include <cstdint>

namespace dy {

int stripeBandHeight(int surfaceHeight) {
    return toInt32(double(surfaceHeight) / 11.0);
}

bool isLightBand(int band) {
    return band % 2 != 0 && band <= 9;
}

Color stripeBandColor(int band) {
    return isLightBand(band) ? PreferencesModule().fieldcolorlight : PreferencesModule().fieldcolor;
}

void paintStripes(Graphics& g, int x, int y, int w, int h, int bandHeight) {
    const Color saved = g.foreColor();
    if (bandHeight <= 0) {
        g.setForeColor(PreferencesModule().fieldcolor);
        g.fillRect(x, y, w, h);
        g.setForeColor(saved);
        return;
    }
    const std::int64_t band = bandHeight;
    const std::int64_t top = y;
    const std::int64_t bottom = std::int64_t(y) + h; // the row just below the rectangle
    // These are the band indices of the top row and of the row just below the rectangle. For y
    // 100, h 50 and band 71 they are 1 and 2, which gives a 42-row slice from row 100 and an 8-row
    // slice from row 142.
    const int first = Floor(double(y) / double(band));
    const int last = Floor(double(bottom) / double(band));
    if (first == last) {
        g.setForeColor(stripeBandColor(first));
        g.fillRect(x, y, w, h);
    } else {
        // Bands wholly above or below the surface paint nothing; skip them.
        const std::int64_t from = std::max<std::int64_t>(first, -1);
        const std::int64_t to = std::min<std::int64_t>(last, g.height() / band + 1);
        for (std::int64_t i = from; i <= to; ++i) {
            std::int64_t fy = i * band, fh = band;
            if (i == first) {
                fy = top;
                fh = (i + 1) * band - top;
            } else if (i == last) {
                fh = bottom - i * band;
            }
            g.setForeColor(stripeBandColor(int(i)));
            // The products are computed in 64 bits, so large or negative coordinates cannot
            // overflow before they are clamped back to int. A bottom that lies exactly on a band
            // edge yields a last slice of zero height.
            g.fillRect(x, int(std::clamp<std::int64_t>(fy, INT32_MIN, INT32_MAX)), w,
                       int(std::clamp<std::int64_t>(fh, 0, INT32_MAX)));
        }
    }
    g.setForeColor(saved);
}

Color groundColor(int scheme) {
    return scheme == kSchemeWhite ? Color(0xFFFFFF) : PreferencesModule().fieldcolor;
}

void paintPitchGround(Graphics& g, int scheme, int bandHeight) {
    g.clearRect(0, 0, g.width(), g.height());
    g.setForeColor(groundColor(scheme));
    g.fillRect(0, 0, g.width(), g.height());
    if (scheme == kSchemeStriped) paintStripes(g, 0, 0, g.width(), g.height(), bandHeight);
}

} // namespace dy
