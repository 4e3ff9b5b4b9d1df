#pragma once
// How the asset caches find the Resources folder; tests hand in their own.
#include <QString>
#include <functional>

namespace dy {

using FolderLookup = std::function<QString()>;

} // namespace dy
