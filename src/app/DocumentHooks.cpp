#include "app/DocumentHooks.h"

#include "canvas/drawCanvasClass.h"

#include <QtGlobal>

namespace dy {
namespace {

DocumentHooks placeholders() {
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
        qInfo("Opening documents is not built yet: %s", qPrintable(path));
        return false;
    };
    h.startNewDrawing = [] {};
    return h;
}

} // namespace

DocumentHooks& documentHooks() {
    static DocumentHooks hooks = placeholders();
    return hooks;
}

void resetDocumentHooks() {
    documentHooks() = placeholders();
}

} // namespace dy
