#include "app/DocumentHooks.h"

#include "app/Module1.h"
#include "canvas/DocumentFile.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"
#include "platform/Folders.h"
#include "platform/NativeFileNames.h"
#include "windows/SaveDoc.h"

#include <QFile>

namespace dy {
namespace {

bool readIntoCanvas(const QString& path, ReadFailures failures) {
    Window1* window = Window1::existing();
    return window && loadFile(theCanvas(), path, *window, failures);
}

DocumentHooks programHooks() {
    DocumentHooks h;
    h.drawingHasObjects = [] {
        const drawCanvasClass* canvas = currentCanvas();
        return canvas && canvas->objectCount() >= 1;
    };
    h.emptiedBoundDrawing = [] {
        const drawCanvasClass* canvas = currentCanvas();
        if (!canvas || canvas->objectCount() >= 1 || canvas->theDocument.isEmpty()) return false;
        // A missing file holds nothing the drawing could lose.
        QFile file;
        if (!openForReading(file, canvas->theDocument)) return false;
        // Changed since the file was read or written: objects deleted, or the pitch or the
        // marker lists of an empty drawing changed. The drawing is compared with its own
        // encoding then, not with the file's bytes, which an older layout spells otherwise.
        return !isUnchangedEmptyDrawing(*canvas);
    };
    h.saveChangesDialog = [] { return SaveDoc::modalDialog(); };
    h.saveDrawing = [] {
        drawCanvasClass& canvas = theCanvas();
        if (!canvas.theDocument.isEmpty()) return saveFile(canvas);
        FileDialogRequest request;
        request.title = QStringLiteral("Save Drawing");
        request.prompt = QStringLiteral("enter a filename");
        request.folder = libraryFolder(QStringLiteral("my drawings"));
        request.suggestedName = QStringLiteral("Untitled 1");
        request.defaultSuffix = QStringLiteral("dyx");
        const QString path = ui().saveFile(request);
        return !path.isEmpty() && saveFileAs(canvas, path);
    };
    h.emptyDrawing = [] {
        drawCanvasClass& canvas = theCanvas();
        canvas.emptyLists(kObjectListBit | kGroupListBit);
        canvas.theDocument.clear();
        canvas.endFormationEdit(); // an emptied canvas holds no formation in edit
        if (Window1* w = Window1::existing()) w->setWindowTitle(QStringLiteral("Untitled"));
        canvas.redraw();
    };
    h.readDocument = [](const QString& path) { return readIntoCanvas(path, ReadFailures::Shown); };
    h.readDocumentQuietly = [](const QString& path) {
        return readIntoCanvas(path, ReadFailures::Quiet);
    };
    h.startNewDrawing = [] {
        if (!offerToSaveAndEmpty()) return;
        // New ends a formation edit also when the canvas was already empty.
        drawCanvasClass& canvas = theCanvas();
        if (!canvas.inedit) return;
        canvas.endFormationEdit();
        canvas.redraw();
    };
    return h;
}

} // namespace

bool saveOfferDue() {
    DocumentHooks& hooks = documentHooks();
    return hooks.drawingHasObjects() || (hooks.emptiedBoundDrawing && hooks.emptiedBoundDrawing());
}

bool offerToSaveChanges() {
    DocumentHooks& hooks = documentHooks();
    if (!saveOfferDue()) return true;
    const ModalAnswer answer = ui().runModal(hooks.saveChangesDialog());
    Module1().savedocmodalresult = answer.code;
    if (answer.code == 1) return hooks.saveDrawing(); // go on only after the save succeeded
    return answer.code == 3;
}

bool offerToSaveAndEmpty() {
    DocumentHooks& hooks = documentHooks();
    if (!saveOfferDue()) return true;
    if (!offerToSaveChanges()) return false;
    hooks.emptyDrawing();
    return true;
}

QString libraryFolder(const QString& name) {
    return childIgnoringCase(dataFolder(), name);
}

DocumentHooks& documentHooks() {
    static DocumentHooks hooks = programHooks();
    return hooks;
}

void resetDocumentHooks() {
    documentHooks() = programHooks();
}

} // namespace dy
