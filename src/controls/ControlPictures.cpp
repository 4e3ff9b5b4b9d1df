#include "controls/ControlPictures.h"

namespace dy::controlPictures {

// Until the asset catalogue is in, no pictures: the controls draw their stand-ins.
PicturePtr sliderbg() {
    return nullptr;
}
PicturePtr SliderThumb() {
    return nullptr;
}
PicturePtr dimple() {
    return nullptr;
}
std::optional<QCursor> resizerhor() {
    return std::nullopt;
}
std::optional<QCursor> resizervert() {
    return std::nullopt;
}

} // namespace dy::controlPictures
