#pragma once
// What the application shell and the commands that replace a drawing need of the canvas
// and the document commands: the save-changes dialog, saving, emptying, reading. Tests
// install fakes.
#include "platform/UiServices.h"

#include <QString>
#include <functional>

namespace dy {

struct DocumentHooks {
    // The canvas holds at least one object.
    std::function<bool()> drawingHasObjects;
    // The canvas holds no object, is bound to a file that exists, and was changed since
    // that file was read or written (its objects were deleted, say): a save is still worth
    // offering.
    std::function<bool()> emptiedBoundDrawing;
    // The save-changes dialog "SaveDoc" (answers: 1 save, 2 cancel, 3 don't save).
    std::function<ModalDialog()> saveChangesDialog;
    // Saves the drawing into its document, else into a file chosen in the "Save Drawing"
    // dialog over "my drawings"; true when the file now holds it (false when the dialog
    // was cancelled or the write failed, which the writer reported).
    std::function<bool()> saveDrawing;
    // Empties the objects and groups, unbinds the document, ends a formation edit, titles
    // the window "Untitled" and repaints the canvas. Marker lists, pitch, colours and the undo
    // history stay.
    std::function<void()> emptyDrawing;
    // Reads a document into the canvas. On success the canvas, its document and the
    // window title are the file's; on failure (reported by the reader) nothing changed.
    // Needs the main window (its title); without one nothing is read.
    std::function<bool(const QString& path)> readDocument;
    // readDocument that shows nothing when it fails (before the main window is on screen;
    // the caller reads the file again once it is, and the message comes then).
    std::function<bool(const QString& path)> readDocumentQuietly;
    // The rest of File > New once the main window is up: the offer, then the drawing
    // emptied (offerToSaveAndEmpty) and a formation edit ended.
    std::function<void()> startNewDrawing;
};

// The drawing is worth the save offer: it holds objects, or it is an emptied bound drawing.
bool saveOfferDue();

// The save offer before a command discards a drawing that is worth it (saveOfferDue): the
// save-changes dialog, its answer stored in Module1().savedocmodalresult, and a save for
// "Save". True when the command may go on (no offer due, Don't Save, or saved); false when
// it was cancelled, the dialog closed, or the save was cancelled or failed. Empties nothing.
bool offerToSaveChanges();

// The offer, then, when it was due and the command may go on, the drawing emptied
// (emptyDrawing). True when the command may go on; false changed nothing.
bool offerToSaveAndEmpty();

// A library folder of the application folder (the data folder), matched ignoring case:
// "my drawings", "My Templates". The path may not exist.
QString libraryFolder(const QString& name);

// The hooks in use; at first the program's own.
DocumentHooks& documentHooks();
// Back to the program's own.
void resetDocumentHooks();

} // namespace dy
