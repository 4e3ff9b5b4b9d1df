#pragma once
// Limits of the path sampler (shapeClass::generatepoints).
#include <cstdint>

namespace dy {

// The walk stops after this many curve evaluations (or straight samples) whatever the
// input; ordinary paths take a few thousand.
inline constexpr std::int64_t kMaxPathEvaluations = std::int64_t(1) << 22;

// Spacing and gap below these are raised to them: interval >= 1, endgap >= interval.
inline constexpr std::int32_t kMinPathInterval = 1;

} // namespace dy
