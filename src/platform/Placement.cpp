/*
 * Centres a rectangle over another in double precision before converting to whole pixels. Picks
 * the screen sharing the largest area with a frame. Clamps a top-left corner so a window of the
 * given size stays inside an available area.
 */
#include "platform/Placement.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace dy {

QPoint centredOver(const QRect& outer, const QSize& own) {
    // Halves are kept as fractions until toInt32, so an odd outer width and an odd own width are
    // not each truncated separately.
    const double left =
        double(outer.left()) + double(outer.width()) / 2.0 - double(own.width()) / 2.0;
    const double top =
        double(outer.top()) + double(outer.height()) / 2.0 - double(own.height()) / 2.0;
    return QPoint(toInt32(left), toInt32(top));
}

int screenShowing(const QRect& frame, const std::vector<QRect>& screens) {
    int best = -1;
    // Only an area strictly above the best so far wins, so screens with no overlap leave -1 and a
    // tie keeps the earlier index.
    qint64 bestArea = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const QRect shared = frame.intersected(screens[i]);
        const qint64 area = qint64(shared.width()) * shared.height();
        if (area > bestArea) {
            best = int(i);
            bestArea = area;
        }
    }
    return best;
}

QPoint keptInside(const QRect& available, const QPoint& topLeft, const QSize& own) {
    const auto kept = [](int at, int low, int room, int size) {
        // min is applied first and max last, so a window larger than the room lands at low; low 0,
        // room 100, size 30, at 90 gives min(90, 70) = 70.
        return std::max(low, std::min(at, low + room - size));
    };
    return QPoint(kept(topLeft.x(), available.left(), available.width(), own.width()),
                  kept(topLeft.y(), available.top(), available.height(), own.height()));
}

QPoint centredOnScreen(const ScreenArea& screen, CentreOn area, const QSize& own) {
    // Only the centring area depends on `area`; the clamp is always to the available area.
    const QRect& outer = area == CentreOn::Whole ? screen.geometry : screen.available;
    return keptInside(screen.available, centredOver(outer, own), own);
}

QPoint centredOverKeptInside(const QRect& outer, const QRect& available, const QSize& own) {
    return keptInside(available, centredOver(outer, own), own);
}

} // namespace dy
