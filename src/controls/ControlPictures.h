#pragma once
// The pictures and cursors the custom controls draw and show, from the asset catalogue.
// Each returns null while its file cannot be had; the controls then draw a stand-in.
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
