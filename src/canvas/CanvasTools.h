#pragma once
// The drawing tools that are placed by clicks, as the palette arms them: a palette button
// in a state, and the object kind the finished tool makes.
#include "shapes/ObjectKind.h"

#include <cstdint>

namespace dy {

class CanvasHost;

struct ClickTool {
    int button;
    int state;
    std::int32_t kind;
    bool polygon() const { return kind == ObjectKind::polygon; }
};

// The order in which a press, a release and a hover look for an armed tool.
inline constexpr ClickTool kArmedTools[] = {
    {2, 2, ObjectKind::curvedArrow},   {6, 2, ObjectKind::dotArrow},
    {10, 2, ObjectKind::dribble},      {11, 2, ObjectKind::line},
    {11, 5, ObjectKind::curvedLine},   {14, 2, ObjectKind::shot},
    {15, 2, ObjectKind::pressureLine}, {7, 8, ObjectKind::polygon},
};

// The order in which a finished line takes its kind (the polygon comes last, by its own
// test).
inline constexpr ClickTool kCompletionKinds[] = {
    {11, 2, ObjectKind::line},         {2, 2, ObjectKind::curvedArrow},
    {6, 2, ObjectKind::dotArrow},      {11, 5, ObjectKind::curvedLine},
    {14, 2, ObjectKind::shot},         {10, 2, ObjectKind::dribble},
    {15, 2, ObjectKind::pressureLine},
};

inline constexpr int kPolygonButton = 7;
inline constexpr int kPolygonState = 8;
// A polygon click this close to the first corner (each axis, inclusive) closes it.
inline constexpr int kClosePolygonDistance = 4;

// The first armed tool in kArmedTools order, or null.
const ClickTool* armedClickTool(const CanvasHost& host);

} // namespace dy
