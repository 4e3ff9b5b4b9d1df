/*
 * Keeps the library hooks in one function-local static, built from the program's own functions on
 * first use. resetLibraryHooks overwrites it with a fresh set, undoing any replacement.
 */
#include "windows/LibraryHooks.h"

#include "windows/Drawings.h"
#include "windows/NewFolder.h"

namespace dy {
namespace {

// The library windows and the new-subfolder dialog.
LibraryHooks programHooks() {
    LibraryHooks h;
    h.showDrawings = [] { showDrawings(); };
    h.showTemplates = [] { showTemplates(); };
    h.showNewFolder = [](const QString& type) { showNewFolder(type); };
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
