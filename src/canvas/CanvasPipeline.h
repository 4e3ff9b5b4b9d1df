#pragma once
// Measures of the canvas painting pipeline.
#include "platform/Color.h"

#include <QString>
#include <vector>

namespace dy {

// The canvas control's size: the frame is drawn around it and its bands are height / 11.
inline constexpr int kCanvasWidth = 612;
inline constexpr int kCanvasHeight = 791;

// The key hint sits 30 pixels from the left edge, its bottom 30 pixels above the bottom.
inline constexpr int kKeyHintInset = 30;

// The rubber band: a black veil of 5 % with a 4 % border.
inline constexpr double kBandFillOpacity = 0.05;
inline constexpr double kBandBorderOpacity = 0.04;

// The pending polygon's vertex marks: red squares of 4 centred on each vertex.
inline constexpr Color kVertexMarkColor(255, 0, 0);
inline constexpr int kVertexMarkSize = 4;

// Vertices of a pending polygon's text: blank-separated "x,y" fields; each part read as a
// number (its leading digits; nothing readable is 0) and converted to an integer.
struct Vertex {
    int x = 0;
    int y = 0;
    bool operator==(const Vertex&) const = default;
};
std::vector<Vertex> parseVertices(const QString& text);

} // namespace dy
