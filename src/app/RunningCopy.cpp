#include "app/RunningCopy.h"

#include "canvas/drawCanvasClass.h"
#include "mainwindow/Window1.h"
#include "platform/EventGuard.h"
#include "platform/Folders.h"
#include "platform/SingleInstance.h"
#include "windows/EditFormationsWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>

namespace dy {
namespace {

std::unique_ptr<SingleInstance>& listening() {
    static std::unique_ptr<SingleInstance> instance;
    return instance;
}

// The data folder (made by now) with its links resolved, so that two spellings of one folder
// name one server.
QString dataFolderKey(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

// The window the coach must answer first comes forward: the open dialog, else the formations
// editor while a formation is in edit, else the main window; an open menu is left as it is. The
// documents wait their turn (App::openDocuments).
void handOverToApp(const QStringList& documents, const HandOverReceiptPtr& receipt) {
    App* app = App::existing();
    if (!app) return; // the start hears that nothing opened
    // Before the main window is on screen (the splash) it shows by itself.
    if (Window1* w = Window1::existing(); w && w->isVisible()) {
        if (w->isMinimized()) w->showNormal();
        if (!QApplication::activePopupWidget()) {
            QWidget* answer = QApplication::activeModalWidget();
            if (!answer) {
                answer = w;
                // A formation in edit holds the drawing until its editor's buttons end it.
                EditFormationsWindow* editor = EditFormationsWindow::existing();
                if (editor && w->Canvas1()->model().inedit) {
                    w->raise();
                    answer = editor;
                }
            }
            answer->raise();
            answer->activateWindow();
        }
    }
    app->openDocuments(documents, receipt);
}

void takeDocuments(const QStringList& documents, const HandOverReceiptPtr& receipt) {
    guarded("App.OpenDocument", [&] { handOverToApp(documents, receipt); });
}

} // namespace

QString notOpenedMessage(const QStringList& documents) {
    if (documents.isEmpty()) return QStringLiteral("Drillyard did not open the drawings.");
    QStringList quoted;
    for (const QString& document : documents)
        quoted.append(QLatin1Char('"') + document + QLatin1Char('"'));
    return QStringLiteral("Drillyard did not open %1.").arg(quoted.join(QStringLiteral(", ")));
}

DataFolderClaim claimDataFolder(const QStringList& documents, QStringList* notOpened) {
    // The guard lives beside the database, so every start on the folder meets it, whatever
    // its runtime folder.
    const QString folder = dataFolder();
    if (!folder.isEmpty()) createFolder(folder, true);
    auto instance = std::make_unique<SingleInstance>(
        folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("drillyard.lock")),
        SingleInstance::socketName(QStringLiteral("drillyard"), dataFolderKey(folder)));
    switch (instance->start(documents)) {
    case SingleInstance::Start::HandedOver:
        return DataFolderClaim::HandedOver;
    case SingleInstance::Start::NoAnswer:
        return DataFolderClaim::NoAnswer;
    case SingleInstance::Start::NotOpened:
        if (notOpened) *notOpened = instance->notOpened();
        return DataFolderClaim::NotOpened;
    case SingleInstance::Start::Listening:
        instance->setReceiver(takeDocuments);
        break;
    case SingleInstance::Start::Alone:
        break;
    }
    // Held for the run: the guard, and the socket when there is one.
    listening() = std::move(instance);
    return DataFolderClaim::Running;
}

void releaseDataFolder() {
    listening().reset();
}

int startProgram(const AppOptions& options) {
    QStringList notOpened;
    switch (claimDataFolder(options.documents, &notOpened)) {
    case DataFolderClaim::HandedOver:
        return 0;
    case DataFolderClaim::NoAnswer:
        std::fprintf(stderr, "Drillyard runs on this data folder but does not answer.\n");
        return 1;
    case DataFolderClaim::NotOpened:
        std::fprintf(stderr, "%s\n", qPrintable(notOpenedMessage(notOpened)));
        return 1;
    case DataFolderClaim::Running:
        break;
    }
    int status = 0;
    {
        App app(options);
        status = app.run();
    }
    // Listened until the database was closed (App::run's finalisation).
    releaseDataFolder();
    return status;
}

} // namespace dy
