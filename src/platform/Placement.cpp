#include "platform/Placement.h"

#include "platform/Numbers.h"

namespace dy {

QPoint centredOver(const QRect& outer, const QSize& own) {
    const double left =
        double(outer.left()) + double(outer.width()) / 2.0 - double(own.width()) / 2.0;
    const double top =
        double(outer.top()) + double(outer.height()) / 2.0 - double(own.height()) / 2.0;
    return QPoint(toInt32(left), toInt32(top));
}

} // namespace dy
