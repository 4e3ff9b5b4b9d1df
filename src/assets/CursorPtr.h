#pragma once
// A handle to one of the program's mouse cursors, for code that hands cursors on without
// reading them (the cursors themselves: Cursors.h).
#include <memory>

namespace dy {

class MouseCursor;
using CursorPtr = std::shared_ptr<const MouseCursor>;

} // namespace dy
