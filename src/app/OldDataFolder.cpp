#include "app/OldDataFolder.h"

#include "app/CaseIgnoringListing.h"
#include "app/DataFolder.h"
#include "app/DatabaseSideFiles.h"
#include "app/MoveRecord.h"

#include "platform/Folders.h"
#include "platform/MoveWithoutReplacing.h"
#include "platform/NativeFileNames.h"
#include "platform/NativePaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace dy {
namespace {

const QString kDatabase = QLatin1String(kDatabaseFileName);
const QString kBackupPrefix = QStringLiteral("drillyard.rdb.bak-");
const char* const kOtherItems[] = {"My Drawings", "My Templates", "undo", "helpfile.txt"};

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isCoachItem(const QString& name) {
    if (sameName(name, kDatabase) || name.startsWith(kBackupPrefix, Qt::CaseInsensitive))
        return true;
    for (const char* journal : kDatabaseSideFiles)
        if (sameName(name, kDatabase + QLatin1String(journal))) return true;
    for (const char* item : kOtherItems)
        if (sameName(name, QLatin1String(item))) return true;
    return false;
}

// Both paths lead to one folder (a file system that ignores case).
bool sameFolder(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool taken(const QString& folder, const QString& name) {
    return entryExists(childIgnoringCase(folder, name));
}

QString systemReason(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

constexpr int kMaxNumber = 999;

// A database that a move set aside under a numbered name ("drillyard (2).rdb") or one of its
// side files ("drillyard (2).rdb-wal"): its number (0 for any other name), the database's name
// and the side file's suffix (empty for the database itself).
struct SetAside {
    int number = 0;
    QString database;
    QByteArray suffix;
};
SetAside setAsideName(const QString& name) {
    static const QRegularExpression pattern = [] {
        const QString stem = QFileInfo(kDatabase).completeBaseName();
        QStringList sides;
        for (const char* side : kDatabaseSideFiles)
            sides << QRegularExpression::escape(QLatin1String(side));
        return QRegularExpression(QStringLiteral("^(%1 \\((\\d+)\\)%2)(%3)?$")
                                      .arg(QRegularExpression::escape(stem),
                                           QRegularExpression::escape(kDatabase.mid(stem.size())),
                                           sides.join(QLatin1Char('|'))),
                                  QRegularExpression::CaseInsensitiveOption);
    }();
    const auto match = pattern.match(name);
    if (!match.hasMatch()) return {};
    return {match.captured(2).toInt(), match.captured(1), match.captured(3).toLower().toLatin1()};
}

// A side file of the database's own name ("drillyard.rdb-wal"): its suffix, else empty.
QString sideSuffix(const QString& name) {
    for (const char* suffix : kDatabaseSideFiles)
        if (sameName(name, kDatabase + QLatin1String(suffix))) return QLatin1String(suffix);
    return {};
}

// "name (n)", numbered before the first dot that follows the first character.
QByteArray numberedName(const QByteArray& name, int n) {
    const qsizetype dot = name.indexOf('.', 1);
    const QByteArray tag = " (" + QByteArray::number(n) + ')';
    return dot < 0 ? name + tag : name.left(dot) + tag + name.mid(dot);
}
QString numberedName(const QString& name, int n) {
    return shownPath(numberedName(nativePath(name), n));
}

std::function<void()>& stepHook() {
    static std::function<void()> hook;
    return hook;
}
void passStep() {
    if (stepHook()) stepHook()();
}
// Each change the move makes to a folder passes here first.
template <typename Path> bool moveStep(const Path& from, const Path& to) {
    passStep();
    return moveWithoutReplacing(from, to);
}

class Mover {
public:
    Mover(QString from, QString to)
        : from_(std::move(from)), to_(std::move(to)), fromBytes_(nativePath(from_)),
          toBytes_(nativePath(to_)), record_(to_) {
        record_.setFrom(fromBytes_);
        const QList<QPair<QByteArray, QByteArray>> earlier = record_.places();
        earlier_ = earlier.size();
        for (const auto& [was, now] : earlier)
            wentBefore_.insert(was, now);
    }
    DataFolderMove result;

    // The result, naming what earlier stopped starts moved as well. What was added to the
    // record is on disk before anything names it; where it cannot be synced, the record stays
    // after the notice (keepRecord), so that a later start names the move again.
    DataFolderMove done() {
        DataFolderMove out = result;
        if (!record_.sync()) {
            const int err = errno;
            out.keepRecord = true;
            qWarning("Drillyard could not sync \"%s\" (%s); it is kept, so that the next start "
                     "tells of this move again.",
                     qUtf8Printable(MoveRecord::pathIn(to_)), std::strerror(err));
        }
        out.moved += earlier_;
        record_.nameIn(out);
        return out;
    }

    // A start stopped while it moved a database (or set the data folder's own aside) may have
    // left a side file in one place and its database in another: each goes back beside the
    // database it belongs to before anything opens either. False when one cannot.
    bool reunite() {
        const QString oldDb = existingDatabase(from_), newDb = existingDatabase(to_);
        for (const char* suffix : kDatabaseSideFiles) {
            const QString name = kDatabase + QLatin1String(suffix);
            if (!oldDb.isEmpty() && newDb.isEmpty() &&
                !putBack(childIgnoringCase(to_, name), oldDb, suffix))
                return false;
            if (oldDb.isEmpty() && !newDb.isEmpty() &&
                !putBack(childIgnoringCase(from_, name), newDb, suffix))
                return false;
        }
        // Renamed while the database they belong to was not: the data folder's own, or, when it
        // has none, the old folder's. Only while the old database is still to be moved.
        if (oldDb.isEmpty()) return true;
        for (const QString& entry : entriesOf(to_)) {
            const SetAside side = setAsideName(entry);
            if (side.suffix.isEmpty() || entryExists(QDir(to_).filePath(side.database))) continue;
            if (!putBack(QDir(to_).filePath(entry), newDb.isEmpty() ? oldDb : newDb,
                         side.suffix.constData()))
                return false;
        }
        return true;
    }

    // The old database in place of any the data folder has, which is set aside first. Each is
    // settled, so that it moves as one file with one rename, and each step is recorded with
    // the record rewritten whole and synced; false, with nothing moved, on failure.
    bool moveDatabase(const QString& database) {
        QString why;
        if (!settleDatabase(database, &why)) return fail(why);
        const QString present = existingDatabase(to_);
        // Linked in by a start stopped before the old name went: that name goes now.
        if (!present.isEmpty() && sameFile(nativePath(database), nativePath(present)))
            return placeDatabase(database, present);
        const QString aside = present.isEmpty() ? QString() : setAside(present);
        if (!present.isEmpty() && aside.isEmpty()) return false;
        if (present.isEmpty()) nameEarlierAside();
        const QString name = QFileInfo(database).fileName();
        const bool placed = groupFree(name) ? placeDatabase(database, QDir(to_).filePath(name))
                                            : fail(systemReason(EEXIST));
        if (!placed && !aside.isEmpty()) putAsideBack(aside, present);
        return placed;
    }

    // An entry into a folder: under its own name when that is free, merged into a folder of the
    // same name, else under a numbered name. A side file of the database goes only beside it.
    // Each move is added to the record's end, synced when the move is done.
    void move(const QByteArray& path, const QByteArray& into) {
        const QByteArray name = lastNameOf(path);
        if (into == toBytes_ && !sideSuffix(shownPath(name)).isEmpty()) return moveSideFile(path);
        // Linked in where the record says it went, under whatever name, by a start stopped
        // before the old name went: that name goes now.
        if (const QByteArray went = wentBefore_.value(path.mid(fromBytes_.size() + 1));
            !went.isEmpty() && sameFile(path, joinedPath(toBytes_, went))) {
            if (!moveRecorded(path, joinedPath(toBytes_, went), Name::Own, Sync::AtTheEnd))
                leave(path, systemReason(errno));
            return;
        }
        QByteArray target = listing_.entry(into, name);
        if (!pathExists(target)) {
            if (moveRecorded(path, joinedPath(into, name), Name::Own, Sync::AtTheEnd)) return;
            if (errno != EEXIST) return leave(path, systemReason(errno));
            listing_.forget(into);
            target = listing_.entry(into, name);
        }
        // Linked in by a start stopped before the old name went: that name goes now.
        if (sameFile(path, target)) {
            if (!moveRecorded(path, target, Name::Own, Sync::AtTheEnd))
                leave(path, systemReason(errno));
            return;
        }
        if (isRealFolder(path) && isRealFolder(target)) {
            const qsizetype leftBefore = result.left.size();
            for (const QByteArray& entry : namesIn(path))
                move(joinedPath(path, entry), target);
            // Emptied: everything in it is in the other folder now.
            passStep();
            if (::rmdir(path.constData()) != 0 && result.left.size() == leftBefore)
                leave(path, systemReason(errno));
            return;
        }
        for (int n = 2; n <= kMaxNumber; ++n) {
            const QByteArray other = numberedName(name, n);
            if (pathExists(listing_.entry(into, other))) continue;
            if (moveRecorded(path, joinedPath(into, other), Name::Numbered, Sync::AtTheEnd)) return;
            if (errno != EEXIST) return leave(path, systemReason(errno));
            listing_.forget(into);
        }
        leave(path, systemReason(EEXIST));
    }

private:
    using Name = MoveRecord::Name;
    // When what a step records reaches the disk: before the step (the record rewritten whole),
    // or at the end of the move (added at the record's end, so that a large merge costs a few
    // syncs, not one per entry; a killed start loses nothing written).
    enum class Sync { Now, AtTheEnd };

    QString from_, to_;
    QByteArray fromBytes_, toBytes_;
    MoveRecord record_;
    qsizetype earlier_ = 0;                    // places an earlier start's record holds
    QHash<QByteArray, QByteArray> wentBefore_; // those places: where each entry went
    CaseIgnoringListing listing_;              // the folders entries move into

    bool fail(const QString& why) {
        result.keepUsingOld = true;
        result.why = why;
        return false;
    }
    // The record on disk as it now stands, a step of its own before the change it describes;
    // `entry`, when it syncs at the end, is what it adds. False, with errno set, when it cannot
    // be written: then nothing moves.
    bool record(Sync sync, const QByteArray& entry = {}) {
        passStep();
        return sync == Sync::Now ? record_.rewrite() : record_.append(entry);
    }
    // Records the entry's move, then moves it; false, with errno set, when it did not move.
    bool moveRecorded(const QByteArray& path, const QByteArray& destination, Name name, Sync sync) {
        const MoveRecord::Mark before = record_.mark();
        const QByteArray entry = record_.addPlace(path.mid(fromBytes_.size() + 1),
                                                  destination.mid(toBytes_.size() + 1), name);
        if (record(sync, entry) && moveStep(path, destination)) {
            ++result.moved;
            listing_.cameIn(destination);
            return true;
        }
        const int err = errno;
        record_.backTo(before);
        // What the record said of it would name an entry that is there: say it no more.
        if (pathExists(destination)) record(Sync::Now);
        errno = err;
        return false;
    }
    // The data folder's own database, settled, moved aside under the first numbered name free
    // for it and its side files (or the one a stopped start linked it in under), recorded
    // first; that name, or empty on failure.
    QString setAside(const QString& present) {
        QString why;
        if (!settleDatabase(present, &why)) {
            fail(why);
            return {};
        }
        const QString stem = QFileInfo(present).fileName();
        QString aside;
        // Linked in under its numbered name by a start stopped before its own name went: that
        // name goes now.
        for (const QByteArray& earlier : record_.asides())
            if (sameFile(nativePath(present), joinedPath(toBytes_, earlier)))
                aside = shownPath(earlier);
        for (int n = 2; n <= kMaxNumber && aside.isEmpty(); ++n)
            if (groupFree(numberedName(stem, n))) aside = numberedName(stem, n);
        if (aside.isEmpty()) {
            fail(systemReason(EEXIST));
            return {};
        }
        const MoveRecord::Mark before = record_.mark();
        record_.addAside(nativePath(aside));
        if (!record(Sync::Now) || !moveStep(present, QDir(to_).filePath(aside))) {
            const int err = errno;
            record_.backTo(before);
            fail(systemReason(err));
            return {};
        }
        moveSpentSideFiles(present, QDir(to_).filePath(aside));
        return aside;
    }
    // A start stopped after it set the data folder's own aside (an earlier build's, which kept
    // no record): that one is named too, recorded with the old one's move, after which no
    // start looks for it.
    void nameEarlierAside() {
        const QByteArray earlier = nativePath(setAsideEarlier());
        if (!earlier.isEmpty() && !record_.asides().contains(earlier)) record_.addAside(earlier);
    }
    // The old database at target (or only without its old name, where it is linked in there
    // already), its spent side files beside it.
    bool placeDatabase(const QString& database, const QString& target) {
        if (!moveRecorded(nativePath(database), nativePath(target), Name::Own, Sync::Now))
            return fail(systemReason(errno));
        moveSpentSideFiles(database, target);
        return true;
    }
    // The old database did not take its place: the data folder's own goes back into it.
    void putAsideBack(const QString& aside, const QString& present) {
        if (!moveStep(QDir(to_).filePath(aside), present)) return;
        record_.removeAside(nativePath(aside));
        record(Sync::Now);
    }
    static QString existingDatabase(const QString& folder) {
        const QString path = dy::childIgnoringCase(folder, kDatabase);
        return entryExists(path) ? path : QString();
    }
    // A side file apart from its database goes back beside it, under the name SQLite gives it,
    // unless the database has one of that kind already.
    bool putBack(const QString& sideFile, const QString& database, const char* suffix) {
        const QString besideIt = database + QLatin1String(suffix);
        if (!entryExists(sideFile) || entryExists(besideIt)) return true;
        if (moveStep(sideFile, besideIt)) return true;
        result.mustQuit = true;
        result.why = QStringLiteral("\"%1\" could not be put back beside \"%2\": %3")
                         .arg(sideFile, database, systemReason(errno));
        return false;
    }
    // What a settled database left beside it (an empty journal, an index) follows it.
    static void moveSpentSideFiles(const QString& database, const QString& now) {
        for (const QString& side : sideFilesOf(database))
            moveStep(side, now + side.mid(database.size()));
    }
    // A side file left in the old folder after its database moved goes beside that database
    // when it has none of that kind; it is never put beside another.
    void moveSideFile(const QByteArray& path) {
        const QString database = existingDatabase(to_);
        const QByteArray besideIt = nativePath(database + sideSuffix(shownPath(lastNameOf(path))));
        if (database.isEmpty() || (pathExists(besideIt) && !sameFile(path, besideIt)))
            return leave(path, QStringLiteral("no database of its own to go beside"));
        if (!moveStep(path, besideIt)) return leave(path, systemReason(errno));
        listing_.cameIn(besideIt);
        ++result.moved;
    }
    // The data folder's own database as an earlier start set it aside, when it then stopped
    // before the old one took its place: the last of the numbered ones.
    QString setAsideEarlier() const {
        QString last;
        int highest = 0;
        for (const QString& entry : entriesOf(to_))
            if (const SetAside named = setAsideName(entry);
                named.suffix.isEmpty() && named.number > highest) {
                highest = named.number;
                last = entry;
            }
        return last;
    }
    // The names of a database and its side files.
    static QStringList groupNames(const QString& stem) {
        QStringList names{stem};
        for (const char* side : kDatabaseSideFiles)
            names << stem + QLatin1String(side);
        return names;
    }
    bool groupFree(const QString& stem) const {
        for (const QString& name : groupNames(stem))
            if (taken(to_, name)) return false;
        return true;
    }
    void leave(const QByteArray& path, const QString& why) {
        result.left << QStringLiteral("%1 (%2)").arg(shownPath(path.mid(fromBytes_.size() + 1)),
                                                     why);
    }
};

// A path with its links resolved as far as it exists; the rest as written.
QByteArray resolvedPath(const QByteArray& path) {
    if (char* real = ::realpath(path.constData(), nullptr)) {
        const QByteArray resolved(real);
        std::free(real);
        return resolved;
    }
    const qsizetype slash = path.lastIndexOf('/');
    if (slash <= 0) return path;
    return resolvedPath(path.left(slash)) + path.mid(slash);
}

// At most a few names, then how many more.
QString someOf(const QStringList& names) {
    constexpr qsizetype kShown = 5;
    QString text = names.mid(0, kShown).join(QStringLiteral(", "));
    if (names.size() > kShown) text += QStringLiteral(" and %1 more").arg(names.size() - kShown);
    return text;
}

struct Notice {
    QString text;
    QString announces; // the data folder whose record the text covers
};
Notice& pendingNotice() {
    static Notice notice;
    return notice;
}

} // namespace

QStringList coachItems(const QString& folder) {
    QStringList items;
    for (const QString& entry : entriesOf(folder))
        if (isCoachItem(entry)) items << QDir(folder).filePath(entry);
    return items;
}

QString oldDataFolder() {
    const QString home = applicationDataFolder();
    if (home.isEmpty()) return {};
    const QString name = QStringLiteral("Drillyard");
    const QStringList entries =
        QDir(home).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry == name || !sameName(entry, name)) continue;
        const QString folder = QDir(home).filePath(entry);
        if (!folderExists(childIgnoringCase(folder, QStringLiteral("Resources")))) continue;
        if (sameFolder(folder, standardDataFolder())) continue;
        if (!coachItems(folder).isEmpty()) return folder;
    }
    return {};
}

DataFolderMove moveCoachItems(const QString& given, const QString& to) {
    const QString from = QDir::cleanPath(given);
    if (!createFolder(to, true)) {
        DataFolderMove failed;
        failed.keepUsingOld = true;
        failed.why = QStringLiteral("the folder could not be made");
        return failed;
    }
    Mover mover(from, QDir::cleanPath(to));
    if (!mover.reunite()) return mover.done();
    const QString database = childIgnoringCase(from, kDatabase);
    if (entryExists(database) && !mover.moveDatabase(database)) return mover.done();
    for (const QString& item : coachItems(from))
        mover.move(nativePath(item), nativePath(QDir::cleanPath(to)));
    return mover.done();
}

DataFolderMove unannouncedMove(const QString& to, QString* from) {
    const MoveRecord record(to);
    DataFolderMove move;
    *from = shownPath(record.from());
    if (record.isEmpty()) return move;
    move.moved = int(record.places().size());
    record.nameIn(move);
    return move;
}

QString DataFolderMove::notice(const QString& from, const QString& to) const {
    if (mustQuit)
        return QStringLiteral("Drillyard found your database in \"%1\" apart from a file of its "
                              "own, and could not put them together (%2). So that nothing of it "
                              "is lost, it does not open it. Drillyard must now quit.")
            .arg(from, why);
    if (keepUsingOld)
        return QStringLiteral("Drillyard could not move your files from \"%1\", the program's own "
                              "folder, to \"%2\" (%3), so it goes on using them where they are. "
                              "Removing the program would remove them too.")
            .arg(from, to, why);
    if (moved == 0 && left.isEmpty() && databasesSetAside.isEmpty()) return {};
    QString text;
    if (moved > 0)
        text = QStringLiteral("Drillyard moved your files from \"%1\", the program's own folder, "
                              "to \"%2\", where it keeps them from now on.")
                   .arg(from, to);
    else if (!databasesSetAside.isEmpty())
        text = QStringLiteral("Drillyard began to move your files from \"%1\", the program's own "
                              "folder, to \"%2\", and moved none.")
                   .arg(from, to);
    if (databasesSetAside.size() == 1)
        text += QStringLiteral(" The database that was there already is kept as \"%1\".")
                    .arg(databasesSetAside[0]);
    if (databasesSetAside.size() > 1)
        text += QStringLiteral(" The databases that were there already are kept as \"%1\".")
                    .arg(databasesSetAside.join(QStringLiteral("\", \"")));
    if (!renamed.isEmpty())
        text +=
            QStringLiteral(" Where a name was taken, yours was kept as: %1.").arg(someOf(renamed));
    if (!left.isEmpty())
        text += QStringLiteral(" These could not be moved and are still in \"%1\": %2.")
                    .arg(from, someOf(left));
    return text.trimmed();
}

QString DataFolderMove::placeOf(const QString& from, const QString& path) const {
    const QByteArray folder = resolvedPath(nativePath(from)) + '/';
    const QByteArray file = resolvedPath(nativeFileName(path));
    if (!file.startsWith(folder)) return path;
    const QByteArray relative = file.mid(folder.size());
    for (const auto& [moved, now] : places) {
        if (relative == moved) return fileNameFromNative(now);
        if (relative.startsWith(moved + '/'))
            return fileNameFromNative(now + relative.mid(moved.size()));
    }
    return path;
}

void setDataFolderNotice(const QString& text, const QString& announces) {
    pendingNotice() = {text, announces};
}

QString takeDataFolderNotice() {
    return std::exchange(pendingNotice().text, QString());
}

void setMoveStepHook(std::function<void()> hook) {
    stepHook() = std::move(hook);
}

void removeStoppedRecordWrites(const QString& to) {
    removeStoppedWrites(MoveRecord::pathIn(to));
}

void dataFolderNoticeShown() {
    const QString folder = std::exchange(pendingNotice().announces, QString());
    if (!folder.isEmpty()) QFile::remove(MoveRecord::pathIn(folder));
}

} // namespace dy
