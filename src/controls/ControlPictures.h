#pragma once
// The pictures and cursors the custom controls draw and show, from the asset catalogue.
// Each returns null while its file cannot be had: the slider then draws a plain track and
// thumb, the splitter a small grip and the standard split cursor.
#include "platform/Picture.h"

#include <QCursor>
#include <optional>

namespace dy::controlPictures {

PicturePtr sliderbg();
PicturePtr SliderThumb();
PicturePtr dimple();
std::optional<QCursor> resizerhor();
std::optional<QCursor> resizervert();

} // namespace dy::controlPictures
