#include "windows/PreferencesStorage.h"

namespace dy {

// Placeholder: the preferences keep their defaults until this is built.
void loadpreferences() {}

// Placeholder.
void savepreferences() {}

} // namespace dy
