#pragma once
// Keeping group records on their members.

namespace dy {

class drawCanvasClass;

// Sets every group record's box to the bounding box of the objects that carry its id
// (nested members included); a record nobody carries keeps its box. Commands that move,
// resize or remove objects call it, so that a box never parts from its members.
void fitGroupBoxes(drawCanvasClass& canvas);

} // namespace dy
