#pragma once
// Centring a window over another or on a screen: left = outer left + outer width / 2 -
// own width / 2, top likewise, worked out in double precision and made whole by toInt32.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace dy {

QPoint centredOver(const QRect& outer, const QSize& own);

// One screen of the desktop: its whole area and the part that panels leave free, both in
// desktop coordinates (a second screen has its offset).
struct ScreenArea {
    QRect geometry;
    QRect available;
};

// Which part of a screen a window is centred on.
enum class CentreOn { Whole, Available };

// The screen that shows a window: the one that holds the largest part of its frame; on a
// tie (the window split evenly across the seam) the first of them. -1 when none holds any.
int screenShowing(const QRect& frame, const std::vector<QRect>& screens);

// The window's top-left corner moved as little as needed to keep it inside `available`; a
// window wider or taller than it goes to its left or top edge.
QPoint keptInside(const QRect& available, const QPoint& topLeft, const QSize& own);

// A window of size `own` centred on the screen's whole or available area, kept inside the
// available area.
QPoint centredOnScreen(const ScreenArea& screen, CentreOn area, const QSize& own);

// A window of size `own` centred over `outer` (another window), kept inside `available`.
QPoint centredOverKeptInside(const QRect& outer, const QRect& available, const QSize& own);

} // namespace dy
