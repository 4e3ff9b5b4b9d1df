#pragma once
// Names of the asset files in the Resources folder besides the pictures.

namespace dy {

inline constexpr const char* kSoundFile = "ding.wav";
inline constexpr const char* kHelpFile = "helpfile.txt";
// The cursor store: a folder of cursor images and a table of ids and hot spots.
inline constexpr const char* kCursorFolder = "Cursors";
inline constexpr const char* kCursorTable = "cursors.txt";

} // namespace dy
