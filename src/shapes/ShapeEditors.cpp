/*
 * Holds the editors in use in one function-local shared pointer that starts as the placeholder;
 * installing null puts a fresh placeholder back.
 */
#include "shapes/ShapeEditors.h"

namespace dy {

namespace {
std::shared_ptr<ShapeEditors>& installed() {
    static std::shared_ptr<ShapeEditors> editors = std::make_shared<PlaceholderShapeEditors>();
    return editors;
}
} // namespace

ShapeEditors& shapeEditors() {
    return *installed();
}

std::shared_ptr<ShapeEditors> installShapeEditors(std::shared_ptr<ShapeEditors> editors) {
    // Taken before the swap, so the caller receives the old editors still alive.
    auto previous = installed();
    installed() = editors ? std::move(editors) : std::make_shared<PlaceholderShapeEditors>();
    return previous;
}

} // namespace dy
