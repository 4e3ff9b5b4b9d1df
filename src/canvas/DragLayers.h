#pragma once
// What a move of the selection keeps between its steps: the scene below the first object
// whose look follows the move, painted once, and the bounds of what each object paints.
#include "canvas/drawCanvasClass.h"

#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

namespace dy {

struct drawCanvasClass::DragLayers {
    bool valid = false;
    std::uint64_t signature = 0;
    QSize size;
    QImage below;                       // ground, pitch and objects 1 .. first - 1
    std::int32_t first = 0;             // the lowest object that follows the move
    std::vector<std::int32_t> changing; // the objects that follow the move
    std::vector<QRect> bounds;          // by object index: what it paints, with a margin
};

} // namespace dy
