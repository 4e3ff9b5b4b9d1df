#include "windows/LibraryHooks.h"

namespace dy {
namespace {

// Placeholders until the library windows are built.
LibraryHooks programHooks() {
    LibraryHooks h;
    h.showDrawings = [] {};
    h.showTemplates = [] {};
    h.showNewFolder = [](const QString&) {};
    return h;
}

} // namespace

LibraryHooks& libraryHooks() {
    static LibraryHooks hooks = programHooks();
    return hooks;
}

void resetLibraryHooks() {
    libraryHooks() = programHooks();
}

} // namespace dy
