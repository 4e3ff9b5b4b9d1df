#pragma once
// What a move of the selection keeps between its steps: the scene below the first object
// whose look follows the move, painted once, and the bounds of what each object paints.
// What a rubber band keeps between its steps: the drawing without the band, and what each
// object's selection marks cover.
#include "canvas/drawCanvasClass.h"

#include <QImage>
#include <QRect>
#include <QRegion>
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

struct drawCanvasClass::BandLayers {
    bool valid = false;
    std::uint64_t signature = 0;
    QSize size;
    QImage ground;                   // ground, frame, pitch, margins and watermark
    QImage scene;                    // ground and every object, as last painted
    std::vector<QRect> bounds;       // by object index: what it first painted, with a margin
    std::vector<QRegion> marks;      // by object index: its handles and target as painted
    std::vector<std::uint8_t> looks; // by object index: the state its marks show
    QRect overlay;                   // the band and the key hint on the surface
};

} // namespace dy
