// View > Open My Drawings, Open My Templates; Edit > New Drawings Subfolder, New Templates
// Subfolder.
#include "app/DocumentHooks.h"
#include "mainwindow/Window1.h"
#include "platform/Folders.h"
#include "platform/UiServices.h"
#include "windows/LibraryHooks.h"

#include <QDir>
#include <QUrl>

namespace dy {
namespace {

// Shows a library folder in the desktop's file browser (xdg-open); a missing one beeps and
// says so, and so does one the desktop cannot show (no launcher, or one that ends with an
// error, which may be after this returns).
void showLibraryFolder(const QString& name, const QString& missing) {
    const QString folder = libraryFolder(name);
    if (folderExists(folder)) {
        ui().openUrl(QUrl::fromLocalFile(folder),
                     QStringLiteral("The folder \"%1\" could not be shown. Open it from your "
                                    "file manager.")
                         .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    ui().beep();
    ui().messageBox(missing);
}

} // namespace

bool Window1::_ViewOpenmyDrawings_Action() {
    showLibraryFolder(
        QStringLiteral("My Drawings"),
        QStringLiteral("No Drawings folder exists in the same directory to Zurare Drillyard."));
    return false;
}

bool Window1::_ViewOpenMyTemplates_Action() {
    showLibraryFolder(
        QStringLiteral("My Templates"),
        QStringLiteral("No Templates folder exists in the same directory to Zurare Drillyard."));
    return false;
}

bool Window1::_EditNewDrawingsSubfolder_Action() {
    libraryHooks().showNewFolder(QStringLiteral("drawing"));
    return false;
}

bool Window1::_EditNewTemplatesSubfolder_Action() {
    libraryHooks().showNewFolder(QStringLiteral("template"));
    return false;
}

} // namespace dy
