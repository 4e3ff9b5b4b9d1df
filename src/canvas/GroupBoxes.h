#pragma once
// Keeping group records on their members.
#include "platform/SlotList.h"
#include "shapes/Groupclass.h"

#include <cstdint>
#include <vector>

namespace dy {

class drawCanvasClass;

// Sets every group record's box to the bounding box of the objects that carry its id
// (nested members included); a record nobody carries keeps its box. Commands that move,
// resize or remove objects call it, so that a box never parts from its members.
void fitGroupBoxes(drawCanvasClass& canvas);

// The records' boxes in list order. Taken before and after a command, they tell whether it
// moved a record: the drawing is marked changed only when a value differs.
std::vector<std::int32_t> groupBoxes(const SlotList<GroupPtr>& records);

} // namespace dy
