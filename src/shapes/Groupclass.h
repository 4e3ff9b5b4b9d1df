#pragma once
// The record of one group. Objects name their groups by `name` in their own grouplist;
// the canvas keeps the records in its grouplist.
#include <cstdint>
#include <memory>

namespace dy {

struct Groupclass {
    std::int32_t groupleft = 0; // the group's bounding box, canvas pixels
    std::int32_t grouptop = 0;
    std::int32_t groupwidth = 0;
    std::int32_t groupheight = 0;
    double name = 0;       // the identifier; compared for exact equality
    bool selected = false; // members show the corners of the group box
    bool locked = false;
};

using GroupPtr = std::shared_ptr<Groupclass>;

} // namespace dy
