#pragma once
// The View > Background check marks, shared by the background commands, the window's
// opening and the enabling that runs before a menu opens.
#include <cstdint>

namespace dy {

class MenuBar;

// Checks the Background item of a pitch type (0..8) and unchecks the other eight; any
// other code changes no mark.
void applyBackgroundChecks(MenuBar& bar, std::int32_t fieldtype);

} // namespace dy
