#pragma once
// The marking tables of the nine pitch types, as written: each row an operation, its pen
// and four argument expressions.
#include "canvas/PitchExpr.h"
#include "canvas/PitchMarkings.h"

#include <array>
#include <vector>

namespace dy {

// How a type computes its left offset F.
enum class OffsetRule { None, HalfLeftOfBox, TwoScale };

struct PitchRow {
    MarkKind kind;
    MarkPen pen;
    std::array<PitchExpr, 4> args;
};

struct PitchTable {
    OffsetRule offset = OffsetRule::None;
    std::vector<PitchRow> rows;
};

// The compiled table of a type 0..7; null for any other value.
const PitchTable* pitchTable(int type);

} // namespace dy
