#pragma once
// What the document commands need of the document library: the drawings and templates
// windows (each lists its folder and reads the chosen document, then empties the undo
// history) and the new-subfolder dialog (its type "drawing" or "template"). NOT YET BUILT:
// the program's own hooks are placeholders that show nothing (see docs/architecture.md,
// "Not yet built"); the library windows replace them. Tests install fakes.
#include <QString>
#include <functional>

namespace dy {

struct LibraryHooks {
    std::function<void()> showDrawings;                     // "Drawings", modal
    std::function<void()> showTemplates;                    // "Templates", modal
    std::function<void(const QString& type)> showNewFolder; // "NewFolder", modal
};

// The hooks in use; at first the program's own.
LibraryHooks& libraryHooks();
// Back to the program's own.
void resetLibraryHooks();

} // namespace dy
