#pragma once
// What the application shell needs of the canvas and the document commands. "Has objects"
// reads the canvas and "read a document" is the document file's reader; the others are
// placeholders until the document commands are built (see docs/architecture.md, "Not yet
// built"). Tests install fakes.
#include "platform/UiServices.h"

#include <QString>
#include <functional>

namespace dy {

struct DocumentHooks {
    // The canvas holds at least one object.
    std::function<bool()> drawingHasObjects;
    // The save-changes dialog (answers: 1 save, 2 cancel, 3 don't save).
    std::function<ModalDialog()> saveChangesDialog;
    // Saves the drawing (to its document, else through the save dialog); true on success.
    std::function<bool()> saveDrawing;
    // Reads a document into the canvas. On success the canvas, its document and the
    // window title are the file's; on failure (reported by the reader) nothing changed.
    // Needs the main window (its title); without one nothing is read.
    std::function<bool(const QString& path)> readDocument;
    // The rest of File > New once the main window is up (offer to save, clear).
    std::function<void()> startNewDrawing;
};

// The save offer before a command discards a drawing that holds objects: the save-changes
// dialog, its answer stored in Module1().savedocmodalresult, and a save for "Save". True
// when the command may go on (no objects, Don't Save, or saved); false when it was
// cancelled, the dialog closed, or the save was cancelled or failed. Empties nothing.
bool offerToSaveChanges();

// The hooks in use; at first the program's own.
DocumentHooks& documentHooks();
// Back to the program's own.
void resetDocumentHooks();

} // namespace dy
