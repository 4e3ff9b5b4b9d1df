#pragma once
// Centring a window over another or on a screen: left = outer left + outer width / 2 -
// own width / 2, top likewise, worked out in double precision and made whole by toInt32.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace dy {

QPoint centredOver(const QRect& outer, const QSize& own);

} // namespace dy
