#include "shapes/ObjectKind.h"

namespace dy {
namespace {

constexpr unsigned P = kDefaultsPath, B = kDefaultsBox, F = kDefaultsFigure,
                   W = kDefaultsWindowFill;
constexpr unsigned NO = 0, BO = kPaintsBorderOpacity, FO = kPaintsFillOpacity, BC = kPaintsBorder;

// Indexed by code. The paint column follows the kinds' paint code. Opacities: boxes and
// polygons stroke and fill with theirs, the circle-dotted arrow's ring takes the border
// opacity, and the other paths take the fill opacity for their strokes, dots, bars, heads
// and footprint shades; lines, straight arrows, text boxes and figures paint at full
// strength. Border colour: the outlines of boxes and polygons, the circle-dotted arrow's
// ring and a line's stroke (kept equal to its colour); the other paths draw in their fill
// colour only, and figures write their labels in the border colour.
constexpr KindInfo kKinds[] = {
    {ObjectKind::circle, "circleClass", B, false, BO | FO | BC},
    {ObjectKind::rect, "rectClass", B, false, BO | FO | BC},
    {ObjectKind::straightArrow, "straightarrowClass", W, false, NO},
    {ObjectKind::polygon, "polygonClass", kDefaultsNone, false, BO | FO | BC},
    {ObjectKind::defender, "defendClass", F, true, NO},
    {ObjectKind::text, "textClass", B | F, true, NO},
    {ObjectKind::dotArrow, "DOTarrowclass", P, false, FO},
    {ObjectKind::attacker, "Attackclass", F, true, NO},
    {ObjectKind::ball, "ballclass", F, true, NO},
    {ObjectKind::line, "lineclass", B, false, BC},
    {ObjectKind::circleArrow, "CIRCLEarrowclass", P, false, BO | FO | BC},
    {ObjectKind::footprint, "footprintclass", P, false, FO},
    {ObjectKind::goalie, "Goalieclass", F, true, NO},
    {ObjectKind::cone, "Coneclass", F, true, NO},
    {ObjectKind::flag, "Flagclass", F, true, NO},
    {ObjectKind::rectArrow, "rectarrowclass", P, false, FO},
    {ObjectKind::curvedArrow, "curvedarrowclass", P, false, FO},
    {ObjectKind::marker, "Markerclass", F, true, NO},
    {ObjectKind::curvedLine, "CurvedLineClass", P, false, FO},
    {ObjectKind::neutral, "neutralClass", F | W, true, NO},
    {ObjectKind::shot, "shotClass", P, false, FO},
    {ObjectKind::dribble, "dribbleClass", P, false, FO},
    {ObjectKind::pressureLine, "PressureLineClass", P, false, FO},
};
static_assert(sizeof(kKinds) / sizeof(kKinds[0]) == ObjectKind::last + 1);

} // namespace

const KindInfo* kindInfo(std::int32_t code) noexcept {
    if (code < ObjectKind::first || code > ObjectKind::last) return nullptr;
    return &kKinds[code];
}

bool isKnownKind(std::int32_t code) noexcept {
    return kindInfo(code) != nullptr;
}

bool isPathKind(std::int32_t code) noexcept {
    const KindInfo* k = kindInfo(code);
    return k && (k->defaults & kDefaultsPath);
}

bool paintsBorderOpacity(std::int32_t code) noexcept {
    const KindInfo* k = kindInfo(code);
    return k && (k->paints & kPaintsBorderOpacity);
}

bool paintsFillOpacity(std::int32_t code) noexcept {
    const KindInfo* k = kindInfo(code);
    return k && (k->paints & kPaintsFillOpacity);
}

bool paintsBorder(std::int32_t code) noexcept {
    const KindInfo* k = kindInfo(code);
    return k && (k->paints & kPaintsBorder);
}

bool isWholeBoxKind(std::int32_t code) noexcept {
    const KindInfo* k = kindInfo(code);
    return k && k->wholeBoxTarget;
}

} // namespace dy
