#pragma once
// Older builds took any folder spelled "drillyard" in the application data folder for the data
// folder, so after an install to ~/.local the coach's files went into the program's own
// share/drillyard, beside its Resources, where removing the program removes them too. Start-up
// moves them into the data folder (see claimDataFolder).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace dy {

// The program's own folder when the coach's files are in it: a folder of the application data
// folder whose name is "Drillyard" spelled otherwise, with a Resources folder, holding any of
// coachItems, and not the data folder itself (a file system blind to case). Else empty.
QString oldDataFolder();

// The coach's entries in a folder, as paths: the database with its journals, the kept damaged
// databases ("drillyard.rdb.bak-..."), "My Drawings", "My Templates", "undo" and
// "helpfile.txt", matched ignoring case. The guard file is the program's own, not among them.
QStringList coachItems(const QString& folder);

struct DataFolderMove {
    // The database, or the data folder, could not be made ready: nothing was moved, and the run
    // keeps using the old folder (why says what failed).
    bool keepUsingOld = false;
    // A side file of the database, left apart from it by a start that was stopped, could not be
    // put back beside it: neither may be opened, and the start ends (why says what failed).
    bool mustQuit = false;
    QString why;
    int moved = 0;                 // entries moved
    QStringList databasesSetAside; // the data folder's own databases, kept under these names
    QStringList renamed; // moved beside a namesake under a new name (relative to the data folder)
    QStringList left;    // still in the old folder, each with its reason (relative to it)
    // Each entry moved, as the file system's bytes: its path relative to the old folder, and
    // its path now.
    QList<QPair<QByteArray, QByteArray>> places;
    // What this move added to the record of moves no notice has named could not be synced: the
    // record stays once the notice is shown, so that a later start names the move again.
    bool keepRecord = false;

    // What the coach is told, naming both folders; empty when nothing was moved, set aside or
    // failed.
    QString notice(const QString& from, const QString& to) const;
    // Where a file that was inside `from` is now, matched and handed on as the file system's
    // bytes (fileNameFromNative keeps those of a name that is not UTF-8); other paths as they
    // are.
    QString placeOf(const QString& from, const QString& path) const;
};

// Moves coachItems(from) into `to` (made when missing), replacing nothing: a folder already
// there takes the old one's entries; an entry whose name is taken goes in as "name (2)"
// (numbered before the first dot), "name (3)", ... Names are moved as the bytes they are. The
// database goes first and takes the database's place: one the data folder has already is kept
// beside it under a numbered name. An entry that is in `to` already as the same file (a move
// stopped between its link and its unlink) only loses its old name. Side files that a stopped
// start left apart from their database are put back beside it first, and each database is
// settled (settleDatabase) so that it moves as one file, so a stop at any point loses nothing.
// When the database cannot be moved, nothing else is. The caller holds both folders' guards,
// so that no copy runs on either meanwhile.
// Before each rename, what it does is added to the record of what no notice has named yet
// (MoveRecord: written whole and synced for a move's first entry and for the databases, then
// added to at its end and synced when the move ends), so that the result, and the next start
// after a stop, name what earlier stopped starts moved too. An entry that is already where
// that record says it went, as the same file, only loses its old name, whatever its name
// there.
DataFolderMove moveCoachItems(const QString& from, const QString& to);

// What moves of earlier starts did that no notice has named yet (they were stopped before
// their notice was shown, or while it was up), as far as it is still there; *from: the folder
// they came from. Empty when there is nothing.
DataFolderMove unannouncedMove(const QString& to, QString* from);

// Removes what writes of that record stopped midway left in `to`; the caller holds its guard,
// so no other start writes there meanwhile.
void removeStoppedRecordWrites(const QString& to);

// What the move said, kept from the claim of the data folder until start-up shows it;
// announces: the data folder whose record of unannounced moves the text covers (empty: none).
void setDataFolderNotice(const QString& text, const QString& announces = {});
QString takeDataFolderNotice();
// The notice was shown (or there was none to show): the record it covers is cleared.
void dataFolderNoticeShown();

// Called before each change the move makes to a folder (tests stop the move there).
void setMoveStepHook(std::function<void()> hook);

} // namespace dy
