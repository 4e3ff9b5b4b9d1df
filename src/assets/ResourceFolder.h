#pragma once
// Where the Resources folder lies.
// Stand-in for the platform's one resolver: replace localResourcesFolder() with it once
// that has landed, keeping the same order of places.
#include <QString>
#include <functional>

namespace dy {

// The Resources folder, or an empty string when there is none. In order:
// $DRILLYARD_RESOURCES when set (tests), <exe dir>/Resources (build tree),
// <prefix>/share/drillyard/Resources (installed).
QString localResourcesFolder();

// How the asset caches find their folder; tests hand in their own.
using FolderLookup = std::function<QString()>;

} // namespace dy
