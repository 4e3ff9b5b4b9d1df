#pragma once
// The font chooser windows of the text panel.

namespace dy {

// Closes every open font chooser (a press on the window or the canvas). Not yet built:
// there is no chooser to close.
void closeFontlists();

} // namespace dy
