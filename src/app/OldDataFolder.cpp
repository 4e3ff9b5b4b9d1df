#include "app/OldDataFolder.h"

#include "app/DataFolder.h"
#include "app/DatabaseSideFiles.h"

#include "platform/Folders.h"
#include "platform/MoveWithoutReplacing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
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

bool isRealFolder(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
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

// "name (n)", numbered before the first dot that follows the first character.
QString numberedName(const QString& name, int n) {
    const qsizetype dot = name.indexOf(QLatin1Char('.'), 1);
    const QString tag = QStringLiteral(" (%1)").arg(n);
    return dot < 0 ? name + tag : name.left(dot) + tag + name.mid(dot);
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

class Mover {
public:
    Mover(QString from, QString to) : from_(std::move(from)), to_(std::move(to)) {}
    DataFolderMove result;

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

    // The old database in place of any the data folder has, which is kept beside it under a
    // numbered name. Each is settled first, so that it moves as one file with one rename; false,
    // with nothing moved, on failure.
    bool moveDatabase(const QString& database) {
        QString why;
        if (!settleDatabase(database, &why)) return fail(why);
        const QString name = QFileInfo(database).fileName();
        const QString present = existingDatabase(to_);
        QString aside;
        if (!present.isEmpty()) {
            if (!settleDatabase(present, &why)) return fail(why);
            const QString stem = QFileInfo(present).fileName();
            for (int n = 2; n <= kMaxNumber && aside.isEmpty(); ++n)
                if (groupFree(numberedName(stem, n))) aside = numberedName(stem, n);
            if (aside.isEmpty()) return fail(systemReason(EEXIST));
            if (!moveWithoutReplacing(present, QDir(to_).filePath(aside)))
                return fail(systemReason(errno));
            moveSpentSideFiles(present, QDir(to_).filePath(aside));
        }
        const bool free = groupFree(name);
        const QString target = QDir(to_).filePath(name);
        if (!free || !moveWithoutReplacing(database, target)) {
            const int err = free ? errno : EEXIST;
            if (!aside.isEmpty()) moveWithoutReplacing(QDir(to_).filePath(aside), present);
            return fail(systemReason(err));
        }
        ++result.moved;
        place(database, target);
        moveSpentSideFiles(database, target);
        // A start stopped after it set the data folder's own aside: that one is named too.
        result.databaseSetAside = present.isEmpty() ? setAsideEarlier() : aside;
        return true;
    }

    // An entry into a folder: under its own name when that is free, merged into a folder of the
    // same name, else under a numbered name. A side file of the database goes only beside it.
    void move(const QString& path, const QString& into) {
        const QString name = QFileInfo(path).fileName();
        if (into == to_ && !sideSuffix(name).isEmpty()) return moveSideFile(path);
        QString target = childIgnoringCase(into, name);
        if (!entryExists(target)) {
            if (moveWithoutReplacing(path, QDir(into).filePath(name))) {
                ++result.moved;
                place(path, QDir(into).filePath(name));
                return;
            }
            if (errno != EEXIST) return leave(path, systemReason(errno));
            target = childIgnoringCase(into, name);
        }
        if (isRealFolder(path) && isRealFolder(target)) {
            const qsizetype leftBefore = result.left.size();
            for (const QString& entry : entriesOf(path))
                move(QDir(path).filePath(entry), target);
            // Emptied: everything in it is in the other folder now.
            if (::rmdir(QFile::encodeName(path).constData()) != 0 &&
                result.left.size() == leftBefore)
                leave(path, systemReason(errno));
            return;
        }
        for (int n = 2; n <= kMaxNumber; ++n) {
            const QString other = numberedName(name, n);
            if (taken(into, other)) continue;
            const QString destination = QDir(into).filePath(other);
            if (moveWithoutReplacing(path, destination)) {
                ++result.moved;
                result.renamed << QDir(to_).relativeFilePath(destination);
                place(path, destination);
                return;
            }
            if (errno != EEXIST) return leave(path, systemReason(errno));
        }
        leave(path, systemReason(EEXIST));
    }

private:
    QString from_, to_;

    bool fail(const QString& why) {
        result.keepUsingOld = true;
        result.why = why;
        return false;
    }
    void place(const QString& path, const QString& now) {
        result.places.append({QDir(from_).relativeFilePath(path), now});
    }
    static QString existingDatabase(const QString& folder) {
        const QString path = childIgnoringCase(folder, kDatabase);
        return entryExists(path) ? path : QString();
    }
    // A side file apart from its database goes back beside it, under the name SQLite gives it,
    // unless the database has one of that kind already.
    bool putBack(const QString& sideFile, const QString& database, const char* suffix) {
        const QString besideIt = database + QLatin1String(suffix);
        if (!entryExists(sideFile) || entryExists(besideIt)) return true;
        if (moveWithoutReplacing(sideFile, besideIt)) return true;
        result.mustQuit = true;
        result.why = QStringLiteral("\"%1\" could not be put back beside \"%2\": %3")
                         .arg(sideFile, database, systemReason(errno));
        return false;
    }
    // What a settled database left beside it (an empty journal, an index) follows it.
    static void moveSpentSideFiles(const QString& database, const QString& now) {
        for (const QString& side : sideFilesOf(database))
            moveWithoutReplacing(side, now + side.mid(database.size()));
    }
    // A side file left in the old folder after its database moved goes beside that database
    // when it has none of that kind; it is never put beside another.
    void moveSideFile(const QString& path) {
        const QString database = existingDatabase(to_);
        const QString besideIt = database + sideSuffix(QFileInfo(path).fileName());
        if (database.isEmpty() || entryExists(besideIt))
            return leave(path, QStringLiteral("no database of its own to go beside"));
        if (!moveWithoutReplacing(path, besideIt)) return leave(path, systemReason(errno));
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
    void leave(const QString& path, const QString& why) {
        result.left << QStringLiteral("%1 (%2)").arg(QDir(from_).relativeFilePath(path), why);
    }
};

// A path with its links resolved as far as it exists; the rest as written.
QString resolvedPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
    const QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath()) return parent;
    return QDir(resolvedPath(parent)).filePath(info.fileName());
}

// At most a few names, then how many more.
QString someOf(const QStringList& names) {
    constexpr qsizetype kShown = 5;
    QString text = names.mid(0, kShown).join(QStringLiteral(", "));
    if (names.size() > kShown) text += QStringLiteral(" and %1 more").arg(names.size() - kShown);
    return text;
}

QString& pendingNotice() {
    static QString text;
    return text;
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

DataFolderMove moveCoachItems(const QString& from, const QString& to) {
    Mover mover(from, to);
    if (!createFolder(to, true)) {
        mover.result.keepUsingOld = true;
        mover.result.why = QStringLiteral("the folder could not be made");
        return mover.result;
    }
    if (!mover.reunite()) return mover.result;
    const QString database = childIgnoringCase(from, kDatabase);
    if (entryExists(database) && !mover.moveDatabase(database)) return mover.result;
    for (const QString& item : coachItems(from))
        mover.move(item, to);
    return mover.result;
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
    if (moved == 0 && left.isEmpty()) return {};
    QString text;
    if (moved > 0)
        text = QStringLiteral("Drillyard moved your files from \"%1\", the program's own folder, "
                              "to \"%2\", where it keeps them from now on.")
                   .arg(from, to);
    if (!databaseSetAside.isEmpty())
        text += QStringLiteral(" The database that was there already is kept as \"%1\".")
                    .arg(databaseSetAside);
    if (!renamed.isEmpty())
        text +=
            QStringLiteral(" Where a name was taken, yours was kept as: %1.").arg(someOf(renamed));
    if (!left.isEmpty())
        text += QStringLiteral(" These could not be moved and are still in \"%1\": %2.")
                    .arg(from, someOf(left));
    return text.trimmed();
}

QString DataFolderMove::placeOf(const QString& from, const QString& path) const {
    const QString relative = QDir(resolvedPath(from)).relativeFilePath(resolvedPath(path));
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative)) return path;
    for (const auto& [moved, now] : places) {
        if (relative == moved) return now;
        if (relative.startsWith(moved + QLatin1Char('/'))) return now + relative.mid(moved.size());
    }
    return path;
}

void setDataFolderNotice(const QString& text) {
    pendingNotice() = text;
}

QString takeDataFolderNotice() {
    return std::exchange(pendingNotice(), QString());
}

} // namespace dy
