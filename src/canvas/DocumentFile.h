#pragma once
// The drawing document on disk: saveFile writes the canvas's drawing into its bound
// document, loadFile reads a document into the canvas and binds it.
//
// Saving writes a temporary file in the target's folder and renames it over the target
// only when it is complete, so a failed save leaves the old file as it was. Loading reads
// into new lists and swaps them in only when the whole document is valid, so a failed load
// leaves the drawing, its document and the window title as they were.
#include <QString>

namespace dy {

class drawCanvasClass;

// What the document file needs of the main window. Beeps and message boxes go through
// the UiServices (platform/UiServices.h).
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    virtual void setWindowTitle(const QString& title) = 0; // the main window's title
};

inline constexpr const char* kCouldNotCreateMessage = "Sorry, couldn't create the file.";
inline constexpr const char* kCouldNotSaveMessage = "Sorry, couldn't save the file.";
inline constexpr const char* kCouldNotOpenMessage = "Sorry, couldn't open the file.";
inline constexpr const char* kDamagedMessage =
    "Sorry, couldn't read the file: it is damaged or is not a Drillyard drawing.";

// Writes the drawing into canvas.theDocument. True when the file now holds it (the canvas
// then remembers it as its file's drawing). Without a bound document it does nothing and
// shows nothing (false). Every failure shows one message itself ("Sorry, couldn't create
// the file.", "savefile Nil Object" and the like, or "Sorry, couldn't save the file.") and
// returns false; callers show no second message.
bool saveFile(drawCanvasClass& canvas);

// Binds the canvas to path and writes the drawing into it (saveFile). When the write fails
// (reported by saveFile) the canvas keeps the document it was bound to before.
bool saveFileAs(drawCanvasClass& canvas, const QString& path);

// Whether loadFile shows its message when it cannot read the file.
enum class ReadFailures { Shown, Quiet };

// Reads the document at path into the canvas: its objects, groups, marker lists and
// background replace the canvas's, the canvas is bound to path, the window is titled with
// the file's name and the canvas is repainted. True on success. An empty path or a missing
// file changes nothing and shows nothing; a file that cannot be opened or is no valid
// document changes nothing and shows one message (none when Quiet). The keyboard is never
// consulted.
bool loadFile(drawCanvasClass& canvas, const QString& path, DocumentHost& host,
              ReadFailures failures = ReadFailures::Shown);

// The canvas holds no objects and is the drawing its bound file held when it was last read
// or written, as the program encodes it (a file of an older layout read in and left alone
// counts as unchanged). False when that drawing had objects or is not known.
bool isUnchangedEmptyDrawing(const drawCanvasClass& canvas);

} // namespace dy
