/*
 * Fills the whole widget as a rounded rectangle, then strokes an outline over it when borderWidth
 * is positive; the corner radii are half ovalWidth and half ovalHeight.
 */
#include "controls/RoundRectangle.h"

#include <QPainter>

namespace dy {

void RoundRectangle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double rx = ovalWidth / 2.0, ry = ovalHeight / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(fillColor.toQColor());
    p.drawRoundedRect(QRectF(0, 0, width(), height()), rx, ry);
    if (borderWidth > 0) {
        // The stroke straddles its path, so insetting by half the width keeps it inside the
        // widget: width 2 traces from 1 to width - 1.
        const double half = borderWidth / 2.0;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(borderColor.toQColor(), borderWidth));
        p.drawRoundedRect(QRectF(half, half, width() - borderWidth, height() - borderWidth), rx,
                          ry);
    }
}

} // namespace dy
