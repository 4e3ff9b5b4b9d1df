#pragma once
// The preference values in the application database: the `colors` rows (the three start
// colours, then the ten swatches, in serial order) and the `settings` row with the lowest
// serial.
#include <cstdint>

namespace dy {

// Reads the stored values into PreferencesModule() and checks View > Targets when targets
// are on. Short or odd data (few colour rows, a missing column, no Targets item) leaves the
// values it cannot read as they were; nothing is written.
void loadpreferences();

// Writes the main window's current colours, the swatches and the settings in one
// transaction. A failure rolls back and says so once ("Sorry, couldn't save the
// preferences."); the caller goes on.
void savepreferences();

std::int32_t booleantointeger(bool value);

} // namespace dy
