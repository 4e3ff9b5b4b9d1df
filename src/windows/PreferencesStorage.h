#pragma once
// Loading the preference values from the application database at start-up and saving
// them at quit. NOT YET BUILT: both are placeholders that do nothing (see
// docs/architecture.md, "Not yet built").
namespace dy {

void loadpreferences();
void savepreferences();

} // namespace dy
