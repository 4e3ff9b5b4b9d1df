/*
 * Keeps one function-local static set of preference values; resetting assigns freshly defaulted
 * ones.
 */
#include "shapes/PreferencesModule.h"

namespace dy {

PreferenceValues& PreferencesModule() {
    static PreferenceValues values;
    return values;
}

void resetPreferenceDefaults() {
    PreferencesModule() = PreferenceValues{};
}

} // namespace dy
