// Putting an undo snapshot back on the canvas.
#include "canvas/DocumentCodec.h"
#include "canvas/drawCanvasClass.h"

#include <exception>

namespace dy {

bool drawCanvasClass::loadUndo(const QByteArray& block) {
    if (block.isNull()) return false;
    // Read into new lists first: a block that does not read changes nothing. The pure
    // factory makes the objects, so keys held for the shortcut change none of them.
    std::optional<doc::DocumentContent> content;
    try {
        content = doc::parseDocument(block, doc::canvasObjectMaker(*this));
    } catch (const std::exception&) {
        return false;
    }
    if (!content) return false;
    doc::installDocument(*this, std::move(*content));
    redraw();
    return true;
}

} // namespace dy
