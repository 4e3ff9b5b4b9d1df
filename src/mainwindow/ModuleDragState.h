#pragma once
// The swatch-drag globals of the program-wide module, until that module is in.
#include "platform/Color.h"

namespace dy {

struct ModuleDragState {
    int dragon = 0;
    Color dragswatch;
};

inline ModuleDragState& moduleDragState() {
    static ModuleDragState s;
    return s;
}

} // namespace dy
