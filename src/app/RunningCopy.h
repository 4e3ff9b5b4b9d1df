#pragma once
// One running Drillyard per data folder (one per user in ordinary use): a start while a copy
// runs on the same data folder hands that copy its documents and ends, so that one database
// and one set of files have one program. The guard is "drillyard.lock" in the data folder;
// see platform/SingleInstance.h for the socket.
#include "app/App.h"

#include <QStringList>
#include <functional>

namespace dy {

enum class DataFolderClaim {
    Running,    // this start runs the program (it takes later starts' documents)
    HandedOver, // the running copy opened the documents: this start ends
    NoAnswer,   // a copy runs but did not take them: this start ends, and they never open
    NotOpened,  // the running copy took them but did not open them (it was closed first,
                // the save offer was cancelled, a file was unreadable)
    CannotRun,  // this start holds no guard it could run with and ends; takeDataFolderNotice()
                // says why
};

// Before the database is opened: moves the coach's files out of the program's own folder when
// an older build left them there (oldDataFolder; a copy running on them takes the documents
// instead, and files that cannot be moved are used where they are), then hands the documents
// to the copy running on the data folder, else takes the guard, sets dataFolder() for the run
// and listens for later starts until releaseDataFolder().
// Their documents reach App::openDocuments (held until the main window is open, and then
// until the program is idle), the dialog the coach must answer (else the main window)
// brought forward.
// notOpened: where given, after NotOpened, the documents the running copy said it did not
// open; all of them when it ended without a word (killed). documentsNow: where given, the documents
// as the run is to open them (one the move took out of the program's folder at its new place).
DataFolderClaim claimDataFolder(const QStringList& documents, QStringList* notOpened = nullptr,
                                QStringList* documentsNow = nullptr);
void releaseDataFolder();

// Called at the start of each round of the claim (tests contend for the guards there).
void setClaimRoundHook(std::function<void()> hook);

// What a start says on stderr when the running copy did not open its documents: their names
// as given (the drawings, when none were given).
QString notOpenedMessage(const QStringList& documents);

// The program's start: the claim, then, when this start runs the program, App::run. Returns
// the exit status: 0 when the running copy opened the documents (it waits while the copy is
// busy), 1 with a word on stderr naming those it did not open.
int startProgram(const AppOptions& options);

} // namespace dy
