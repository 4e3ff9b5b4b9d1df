#include "app/RunningCopy.h"

#include "mainwindow/Window1.h"
#include "platform/EventGuard.h"
#include "platform/Folders.h"
#include "platform/SingleInstance.h"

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

// The data folder with its links resolved as far as it exists, so that two spellings of one
// folder name one server.
QString dataFolderKey() {
    const QString path = QDir::cleanPath(QFileInfo(dataFolder()).absoluteFilePath());
    for (QString at = path;; at = QFileInfo(at).path()) {
        const QString canonical = QFileInfo(at).canonicalFilePath();
        if (!canonical.isEmpty()) return QDir::cleanPath(canonical + path.mid(at.size()));
        if (QFileInfo(at).path() == at) return path;
    }
}

void takeDocuments(const QStringList& documents) {
    App* app = App::existing();
    if (!app) return;
    // Brought forward once on screen; before that (the splash) it shows by itself.
    if (Window1* w = Window1::existing(); w && w->isVisible()) {
        if (w->isMinimized()) w->showNormal();
        w->raise();
        w->activateWindow();
    }
    for (const QString& path : documents)
        guarded("App.OpenDocument", [&] { app->Event_OpenDocument(path); });
}

} // namespace

DataFolderClaim claimDataFolder(const QStringList& documents) {
    auto instance = std::make_unique<SingleInstance>(
        SingleInstance::serverName(QStringLiteral("drillyard"), dataFolderKey()));
    switch (instance->start(documents)) {
    case SingleInstance::Start::HandedOver:
        return DataFolderClaim::HandedOver;
    case SingleInstance::Start::NoAnswer:
        return DataFolderClaim::NoAnswer;
    case SingleInstance::Start::Listening:
        instance->setReceiver(takeDocuments);
        listening() = std::move(instance);
        return DataFolderClaim::Running;
    case SingleInstance::Start::Alone:
        break;
    }
    return DataFolderClaim::Running;
}

void releaseDataFolder() {
    listening().reset();
}

int startProgram(const AppOptions& options) {
    switch (claimDataFolder(options.documents)) {
    case DataFolderClaim::HandedOver:
        return 0;
    case DataFolderClaim::NoAnswer:
        std::fprintf(stderr, "Drillyard runs on this data folder but does not answer.\n");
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
