// File > Open..., Open Drawing..., Open Template..., Save, Save as..., Save as Template,
// Close and Quit, and the main window's close request.
#include "app/App.h"
#include "app/DocumentHooks.h"
#include "app/FileTypes.h"
#include "app/Module1.h"
#include "canvas/DocumentFile.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DocumentNames.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/Failures.h"
#include "platform/UiServices.h"
#include "windows/LibraryHooks.h"
#include "windows/PreferencesStorage.h"

#include <QFileInfo>
#include <QTimer>
#include <utility>

namespace dy {
namespace {

const QString kUntitled = QStringLiteral("Untitled");

FileDialogRequest documentSaveRequest(const QString& title, const QString& prompt,
                                      const QString& folder, const QString& name) {
    FileDialogRequest r;
    r.title = title;
    r.prompt = prompt;
    r.folder = libraryFolder(folder);
    r.suggestedName = name;
    r.nameFilters = QStringList{FileTypes::nameFilter(QStringLiteral("Drillyard"))};
    r.defaultSuffix = QStringLiteral("dyx");
    return r;
}

// Save and Save as show their three failure kinds as "FileSave <kind>".
template <typename F> void reportingFileSaveFailures(F&& f) {
    try {
        f();
    } catch (const Failure& e) {
        ui().messageBox(failureMessage(QStringLiteral("FileSave"), e.kind()));
    }
}

} // namespace

bool Window1::saveDrawingAs(const QString& path) {
    if (!saveFileAs(Canvas1()->model(), path)) return false;
    setWindowTitle(QFileInfo(path).fileName());
    return true;
}

bool Window1::_FileOpen_Action() {
    if (!offerToSaveAndEmpty()) return false;
    FileDialogRequest request;
    request.folder = libraryFolder(QStringLiteral("my drawings"));
    request.nameFilters = QStringList{FileTypes::nameFilter(QStringLiteral("Drillyard"))};
    const QString path = ui().openFile(request);
    if (!path.isEmpty()) loadFile(Canvas1()->model(), path, *this);
    resetUndoHistory();
    return false;
}

bool Window1::_FileOpenDrawing_Action() {
    if (offerToSaveAndEmpty()) libraryHooks().showDrawings();
    return false;
}

bool Window1::_FileOpenTemplate_Action() {
    if (offerToSaveAndEmpty()) libraryHooks().showTemplates();
    return false;
}

bool Window1::_FileSave_Action() {
    reportingFileSaveFailures([this] {
        drawCanvasClass& canvas = Canvas1()->model();
        if (!canvas.theDocument.isEmpty()) {
            saveFile(canvas);
            return;
        }
        const QString path = ui().saveFile(documentSaveRequest(
            QStringLiteral("Save This Drawing"), QStringLiteral("Enter Filename"),
            QStringLiteral("my drawings"), QStringLiteral("Drawing1.dyx")));
        if (!path.isEmpty()) saveDrawingAs(path);
    });
    return false;
}

bool Window1::_FileSaveas_Action() {
    reportingFileSaveFailures([this] {
        drawCanvasClass& canvas = Canvas1()->model();
        const QString bound = canvas.theDocument;
        const QString suggestion =
            bound.isEmpty() ? QString() : saveAsSuggestedName(QFileInfo(bound).fileName());
        // The drawing is unbound before the dialog: cancelled, it stays unbound.
        canvas.theDocument.clear();
        const QString path = ui().saveFile(documentSaveRequest(
            QStringLiteral("Save This Drawing"), QStringLiteral("Enter Filename"),
            QStringLiteral("my drawings"), suggestion));
        if (path.isEmpty()) return;
        if (!saveDrawingAs(path)) canvas.theDocument = bound; // a failed write keeps the binding
    });
    return false;
}

bool Window1::_FileSaveasTemplate_Action() {
    drawCanvasClass& canvas = Canvas1()->model();
    const QString title = windowTitle();
    setWindowTitle(kUntitled);
    const QString path = ui().saveFile(
        documentSaveRequest(QStringLiteral("Save as Template"), QStringLiteral("Enter a filename"),
                            QStringLiteral("My Templates"), QStringLiteral("Template1.dyx")));
    if (path.isEmpty()) {
        // Cancelled: the title names the file the drawing is still bound to.
        if (!canvas.theDocument.isEmpty()) setWindowTitle(title);
        return false;
    }
    const QString bound = canvas.theDocument;
    canvas.theDocument = path;
    if (saveFile(canvas)) {
        canvas.theDocument.clear(); // the drawing stays on the canvas, untitled
    } else {
        canvas.theDocument = bound;
        setWindowTitle(title);
    }
    return false;
}

bool Window1::_FileClose_Action() {
    drawCanvasClass& canvas = Canvas1()->model();
    if (!canvas.theDocument.isEmpty()) {
        if (!saveFile(canvas)) return false; // a failed write empties nothing
        documentHooks().emptyDrawing();
        return false;
    }
    // An untitled drawing with objects gets the offer before it goes.
    if (!offerToSaveChanges()) return false;
    documentHooks().emptyDrawing();
    return false;
}

bool Window1::_FileQuit2_Action() {
    Module1().savedocmodalresult = 0;
    App* app = App::existing();
    if (app) app->quitting = true;
    drawCanvasClass& canvas = Canvas1()->model();
    canvas.DeselectAll();
    const bool goesOn = offerToSaveAndEmpty();
    if (goesOn) {
        savepreferences();
    } else {
        if (app) app->quitting = false;
        canvas.redraw(); // nothing selected
    }
    // The Quit item's own action follows this handler (it returns False) and closes the
    // window; the close request then takes this answer instead of asking again. The
    // answer lapses once the events queued behind this command have run.
    quitGoesOn = goesOn;
    QTimer::singleShot(0, this,
                       [this] { QTimer::singleShot(0, this, [this] { quitGoesOn.reset(); }); });
    return false;
}

bool Window1::Event_CancelClose() {
    if (const std::optional<bool> quit = std::exchange(quitGoesOn, std::nullopt)) return !*quit;
    return !offerToSaveAndEmpty();
}

} // namespace dy
