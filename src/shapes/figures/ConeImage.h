#pragma once
// The cone's screen image: the fill colour through the cone mask scaled to the box, of the
// part of the box that reaches the surface, premultiplied as a masked picture composes.
// Cones of one box size, visible part and colour share one image.
#include "platform/Color.h"
#include "platform/Picture.h"

#include <QImage>
#include <QRect>
#include <QSize>

namespace dy {

// `part` is the visible part in box coordinates (the box's top-left at 0, 0). Callers only
// draw the image.
QImage coneScreenImage(const PicturePtr& mask, QSize box, const QRect& part, Color fill);

} // namespace dy
