/*
 * Gives every caller the same print state, made on first call.
 */
#include "canvas/PrintState.h"

namespace dy {

PrintState& printState() {
    static PrintState state;
    return state;
}

} // namespace dy
