#pragma once
// The main window's enabling rules: which commands of the File, Edit, Object and Tactical
// menus can act on the drawing as it is.
#include <cstdint>

namespace dy {

class MenuBar;
class drawCanvasClass;

// What the undo rules read of the window.
struct UndoState {
    std::int32_t position = 0;  // undocurrentposition
    std::int32_t snapshots = 0; // undos.ubound()
    bool changePending = false; // object count differs from lastcount, or havedragged
};

// Sets the enabled state of the items the rules decide; leaves the others as they are.
// Throws NilObjectException when the bar lacks one of them.
void applyCommandEnabling(MenuBar& bar, const drawCanvasClass& canvas, const UndoState& undo);

} // namespace dy
