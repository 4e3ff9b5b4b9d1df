#include "shapes/ObjectKind.h"

namespace dy {
namespace {

constexpr unsigned P = kDefaultsPath, B = kDefaultsBox, F = kDefaultsFigure,
                   W = kDefaultsWindowFill;

// Indexed by code.
constexpr KindInfo kKinds[] = {
    {ObjectKind::circle, "circleClass", B, false},
    {ObjectKind::rect, "rectClass", B, false},
    {ObjectKind::straightArrow, "straightarrowClass", W, false},
    {ObjectKind::polygon, "polygonClass", kDefaultsNone, false},
    {ObjectKind::defender, "defendClass", F, true},
    {ObjectKind::text, "textClass", B | F, true},
    {ObjectKind::dotArrow, "DOTarrowclass", P, false},
    {ObjectKind::attacker, "Attackclass", F, true},
    {ObjectKind::ball, "ballclass", F, true},
    {ObjectKind::line, "lineclass", B, false},
    {ObjectKind::circleArrow, "CIRCLEarrowclass", P, false},
    {ObjectKind::footprint, "footprintclass", P, false},
    {ObjectKind::goalie, "Goalieclass", F, true},
    {ObjectKind::cone, "Coneclass", F, true},
    {ObjectKind::flag, "Flagclass", F, true},
    {ObjectKind::rectArrow, "rectarrowclass", P, false},
    {ObjectKind::curvedArrow, "curvedarrowclass", P, false},
    {ObjectKind::marker, "Markerclass", F, true},
    {ObjectKind::curvedLine, "CurvedLineClass", P, false},
    {ObjectKind::neutral, "neutralClass", F | W, true},
    {ObjectKind::shot, "shotClass", P, false},
    {ObjectKind::dribble, "dribbleClass", P, false},
    {ObjectKind::pressureLine, "PressureLineClass", P, false},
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

bool isWholeBoxKind(std::int32_t code) noexcept {
    const KindInfo* k = kindInfo(code);
    return k && k->wholeBoxTarget;
}

} // namespace dy
