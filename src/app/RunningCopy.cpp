#include "app/RunningCopy.h"

#include "app/OldDataFolder.h"
#include "canvas/drawCanvasClass.h"
#include "mainwindow/DrawingCanvas.h"
#include "mainwindow/Window1.h"
#include "platform/EventGuard.h"
#include "platform/Folders.h"
#include "platform/GuardFile.h"
#include "platform/SingleInstance.h"
#include "platform/UiServices.h"
#include "platform/ui/SmallWindows.h"
#include "windows/EditFormationsWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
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
            bringForward(*answer); // also when the coach is away: no hand-back overrules it
        }
    }
    app->openDocuments(documents, receipt);
}

void takeDocuments(const QStringList& documents, const HandOverReceiptPtr& receipt) {
    guarded("App.OpenDocument", [&] { handOverToApp(documents, receipt); });
}

QString guardIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("drillyard.lock"));
}

// The guard lives beside the database, so every start on the folder meets it, whatever its
// runtime folder: takes it and listens, or hands the documents to its holder.
std::unique_ptr<SingleInstance> claimFolder(const QString& folder, const QStringList& documents,
                                            SingleInstance::Start* start) {
    if (!folder.isEmpty()) createFolder(folder, true);
    auto instance = std::make_unique<SingleInstance>(
        folder.isEmpty() ? QString() : guardIn(folder),
        SingleInstance::socketName(QStringLiteral("drillyard"), dataFolderKey(folder)));
    *start = instance->start(documents);
    return instance;
}

enum class OldFolder {
    None,      // the coach's files were not in the program's folder
    Moved,     // they are in the data folder now (or some could not be moved: told)
    OldInUse,  // a copy runs on the old folder: it takes this start's documents
    NewInUse,  // a copy runs on the data folder: it takes them, and nothing moves meanwhile
    KeepUsing, // they could not be moved: the run uses the old folder (told)
    Stop,      // the database is apart from a side file of its own: nothing may open it (told)
};

// Why a guard could not be taken, naming it.
QString notLocked(const QString& guard, int error) {
    return QStringLiteral("\"%1\" could not be locked: %2")
        .arg(guard, QString::fromLocal8Bit(std::strerror(error)));
}

// Moves the coach's files out of the program's folder while holding both folders' guards, so
// that no copy runs on either meanwhile; a copy that runs on one is left alone. Each guard says
// that its holder is at work, so that a later start waits for the move. Documents the move
// took are named at their new place; *move says what it did.
OldFolder leaveOldFolder(const QString& old, const QString& to, QStringList* documents,
                         DataFolderMove* move) {
    GuardFile oldGuard(guardIn(old));
    const GuardFile::Take taken = oldGuard.take();
    if (taken == GuardFile::Take::HeldElsewhere) return OldFolder::OldInUse;
    *move = {};
    move->keepUsingOld = true;
    if (taken == GuardFile::Take::Failed) {
        move->why = notLocked(oldGuard.path(), oldGuard.error());
    } else if (!createFolder(to, true)) {
        move->why = QStringLiteral("the folder could not be made");
    } else {
        oldGuard.writeLine(SingleInstance::kWorking);
        GuardFile newGuard(guardIn(to));
        switch (newGuard.take()) {
        case GuardFile::Take::HeldElsewhere:
            return OldFolder::NewInUse;
        case GuardFile::Take::Failed:
            move->why = notLocked(newGuard.path(), newGuard.error());
            break;
        case GuardFile::Take::Taken:
            newGuard.writeLine(SingleInstance::kWorking);
            *move = moveCoachItems(old, to);
            break;
        }
    }
    if (move->mustQuit) return OldFolder::Stop;
    if (move->keepUsingOld) return OldFolder::KeepUsing;
    for (QString& document : *documents)
        document = move->placeOf(old, document);
    return OldFolder::Moved;
}

// The word of a start whose guard cannot be taken.
QString noGuardWord(const SingleInstance& instance) {
    return QStringLiteral(
               "Drillyard could not lock \"%1\" (%2). That file keeps a second Drillyard from "
               "changing your files while one runs, so Drillyard does not start without it. Make "
               "sure it is a file of yours that you may change, on a disk that allows locking "
               "(an item of that name that is not such a file may be removed: Drillyard makes "
               "the file anew), then start Drillyard again.")
        .arg(instance.guardFile(), instance.guardError());
}

std::function<void()>& claimRoundHook() {
    static std::function<void()> hook;
    return hook;
}

constexpr int kClaimRounds = 3;

} // namespace

QString notOpenedMessage(const QStringList& documents) {
    if (documents.isEmpty()) return QStringLiteral("Drillyard did not open the drawings.");
    QStringList quoted;
    for (const QString& document : documents)
        quoted.append(QLatin1Char('"') + document + QLatin1Char('"'));
    return QStringLiteral("Drillyard did not open %1.").arg(quoted.join(QStringLiteral(", ")));
}

DataFolderClaim claimDataFolder(const QStringList& given, QStringList* notOpened,
                                QStringList* documentsNow) {
    setDataFolderNotice({});
    QStringList documents = given;
    QString folder, oldFolder;
    OldFolder old = OldFolder::None;
    DataFolderMove move;
    DataFolderMove earlier; // moved by an earlier start that stopped before it said so
    QString earlierFrom;
    std::unique_ptr<SingleInstance> instance;
    SingleInstance::Start start = SingleInstance::Start::Alone;
    // A copy that holds either folder may end while this start waits for it: then look again.
    for (int round = 0;; ++round) {
        if (claimRoundHook()) claimRoundHook()();
        folder = standardDataFolder();
        old = OldFolder::None;
        oldFolder = oldDataFolder();
        if (!oldFolder.isEmpty()) old = leaveOldFolder(oldFolder, folder, &documents, &move);
        if (old == OldFolder::Stop) {
            setDataFolderNotice(move.notice(oldFolder, folder));
            return DataFolderClaim::CannotRun;
        }
        earlier = {};
        earlierFrom.clear();
        if (old == OldFolder::None && !folder.isEmpty()) {
            earlier = unannouncedMove(folder, &earlierFrom);
            for (QString& document : documents)
                document = earlier.placeOf(earlierFrom, document);
        }
        if (old == OldFolder::OldInUse || old == OldFolder::KeepUsing) folder = oldFolder;
        instance = claimFolder(folder, documents, &start);
        const bool holds =
            start == SingleInstance::Start::Listening || start == SingleInstance::Start::Alone;
        if ((old != OldFolder::OldInUse && old != OldFolder::NewInUse) || !holds) break;
        // Its guard is free now, but the files have not moved: never run so.
        instance.reset();
        if (round + 1 == kClaimRounds) {
            setDataFolderNotice(QStringLiteral(
                "Drillyard could not take its data folder: other copies of it kept starting "
                "and ending on it. Start Drillyard again."));
            return DataFolderClaim::CannotRun;
        }
    }
    if (documentsNow) *documentsNow = documents;
    switch (start) {
    case SingleInstance::Start::HandedOver:
        return DataFolderClaim::HandedOver;
    case SingleInstance::Start::NoAnswer:
        return DataFolderClaim::NoAnswer;
    case SingleInstance::Start::NotOpened:
        // A copy that ended without naming them (killed) shows none of them any more.
        if (notOpened) {
            *notOpened = instance->notOpened();
            if (notOpened->isEmpty()) *notOpened = documents;
        }
        return DataFolderClaim::NotOpened;
    case SingleInstance::Start::NoGuard:
        // Without a data folder to guard, the data folder step ends the start with its word.
        if (folderExists(folder)) {
            setDataFolderNotice(noGuardWord(*instance));
            return DataFolderClaim::CannotRun;
        }
        break;
    case SingleInstance::Start::Listening:
        instance->setReceiver(takeDocuments);
        break;
    case SingleInstance::Start::Alone:
        break;
    }
    // This start holds the data folder's guard, and only a holder writes the record there.
    if (old != OldFolder::KeepUsing && start != SingleInstance::Start::NoGuard && !folder.isEmpty())
        removeStoppedRecordWrites(folder);
    // What this start and earlier stopped ones moved, told by the start that runs.
    switch (old) {
    case OldFolder::Moved:
        setDataFolderNotice(move.notice(oldFolder, folder), move.keepRecord ? QString() : folder);
        break;
    case OldFolder::KeepUsing:
        setDataFolderNotice(move.notice(oldFolder, standardDataFolder()));
        break;
    case OldFolder::None:
        if (!folder.isEmpty()) setDataFolderNotice(earlier.notice(earlierFrom, folder), folder);
        break;
    default:
        if (!folder.isEmpty()) {
            QString from;
            setDataFolderNotice(unannouncedMove(folder, &from).notice(from, folder), folder);
        }
        break;
    }
    // Held for the run: the guard, and the socket when there is one.
    listening() = std::move(instance);
    setDataFolder(folder);
    return DataFolderClaim::Running;
}

void setClaimRoundHook(std::function<void()> hook) {
    claimRoundHook() = std::move(hook);
}

void releaseDataFolder() {
    listening().reset();
    setDataFolder({});
}

int startProgram(const AppOptions& given) {
    AppOptions options = given;
    QStringList notOpened;
    switch (claimDataFolder(given.documents, &notOpened, &options.documents)) {
    case DataFolderClaim::HandedOver:
        return 0;
    case DataFolderClaim::NoAnswer:
        std::fprintf(stderr, "Drillyard runs on this data folder but does not answer.\n");
        return 1;
    case DataFolderClaim::NotOpened:
        std::fprintf(stderr, "%s\n", qPrintable(notOpenedMessage(notOpened)));
        return 1;
    case DataFolderClaim::CannotRun: {
        const QString why = takeDataFolderNotice();
        std::fprintf(stderr, "%s\n", qPrintable(why));
        ui().messageBox(why);
        return 1;
    }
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
