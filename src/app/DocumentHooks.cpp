#include "app/DocumentHooks.h"

#include "app/Module1.h"
#include "canvas/DocumentFile.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"

namespace dy {
namespace {

DocumentHooks programHooks() {
    DocumentHooks h;
    h.drawingHasObjects = [] {
        const drawCanvasClass* canvas = currentCanvas();
        return canvas && canvas->objectCount() >= 1;
    };
    h.saveChangesDialog = [] {
        // The dialog itself comes with the document commands; closing it is Cancel (2).
        return ModalDialog{QStringLiteral("SaveDoc"), ModalAnswer{2, {}}, {}};
    };
    h.saveDrawing = [] { return false; };
    h.readDocument = [](const QString& path) {
        Window1* window = Window1::existing();
        return window && loadFile(theCanvas(), path, *window);
    };
    h.startNewDrawing = [] {};
    return h;
}

} // namespace

bool offerToSaveChanges() {
    DocumentHooks& hooks = documentHooks();
    if (!hooks.drawingHasObjects()) return true;
    const ModalAnswer answer = ui().runModal(hooks.saveChangesDialog());
    Module1().savedocmodalresult = answer.code;
    if (answer.code == 1) return hooks.saveDrawing(); // go on only after the save succeeded
    return answer.code == 3;
}

DocumentHooks& documentHooks() {
    static DocumentHooks hooks = programHooks();
    return hooks;
}

void resetDocumentHooks() {
    documentHooks() = programHooks();
}

} // namespace dy
