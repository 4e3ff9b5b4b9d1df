/*
 * Forwards the control picture names to the asset catalogue. The cursor getters turn a cursor
 * asset into a QCursor, or nullopt when the asset is null.
 */
#include "controls/ControlPictures.h"

#include "assets/Cursors.h"
#include "assets/Pictures.h"

namespace dy::controlPictures {

PicturePtr sliderbg() {
    return x_sliderbg();
}
PicturePtr SliderThumb() {
    return x_SliderThumb();
}
PicturePtr dimple() {
    return x_dimple();
}

namespace {
std::optional<QCursor> cursorOf(const CursorPtr& c) {
    // A null asset gives nullopt rather than a default cursor.
    if (!c) return std::nullopt;
    return c->cursor();
}
} // namespace

std::optional<QCursor> resizerhor() {
    return cursorOf(dy::resizerhor());
}
std::optional<QCursor> resizervert() {
    return cursorOf(dy::resizervert());
}

} // namespace dy::controlPictures
