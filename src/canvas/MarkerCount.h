#pragma once
// How far from 0 a marker list's count may lie: far more markers than any drawing numbers
// (each takes a press). A count read from a document or typed in the list's editor is kept
// within it, so the numbers and the places of new markers stay well inside the int range.
#include <cstdint>

namespace dy {

inline constexpr std::int32_t kMarkerCountReach = 1000000;

} // namespace dy
