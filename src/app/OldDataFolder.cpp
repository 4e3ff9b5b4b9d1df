#include "app/OldDataFolder.h"

#include "app/DataFolder.h"

#include "platform/Folders.h"
#include "platform/MoveWithoutReplacing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

class Mover {
public:
    Mover(QString from, QString to) : from_(std::move(from)), to_(std::move(to)) {}
    DataFolderMove result;

    // The old database, with its journals, in place of any the data folder has, which is kept
    // beside it under a numbered name; false, with nothing moved, on failure.
    bool moveDatabase(const QString& database) {
        const QString name = QFileInfo(database).fileName();
        const QString present = childIgnoringCase(to_, kDatabase);
        const QString inTheWay = entryExists(present) ? QFileInfo(present).fileName() : name;
        QString aside;
        if (!groupOf(to_, inTheWay).isEmpty()) {
            for (int n = 2; n <= kMaxNumber && aside.isEmpty(); ++n)
                if (groupFree(numberedName(inTheWay, n))) aside = numberedName(inTheWay, n);
            if (aside.isEmpty()) return fail(systemReason(EEXIST));
            if (!moveGroup(to_, inTheWay, to_, aside)) return fail(systemReason(errno));
        }
        const bool free = groupFree(name);
        if (!free || !moveGroup(from_, name, to_, name)) {
            const int err = free ? errno : EEXIST;
            if (!aside.isEmpty()) moveGroup(to_, aside, to_, inTheWay);
            return fail(systemReason(err));
        }
        result.moved += int(groupOf(to_, name).size());
        result.databaseSetAside = aside;
        return true;
    }

    // An entry into a folder: under its own name when that is free, merged into a folder of the
    // same name, else under a numbered name.
    void move(const QString& path, const QString& into) {
        const QString name = QFileInfo(path).fileName();
        QString target = childIgnoringCase(into, name);
        if (!entryExists(target)) {
            if (moveWithoutReplacing(path, QDir(into).filePath(name))) {
                ++result.moved;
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
    // The names of a database and its journals: the journals first.
    static QStringList groupNames(const QString& stem) {
        QStringList names;
        for (const char* journal : kDatabaseSideFiles)
            names << stem + QLatin1String(journal);
        return names << stem;
    }
    // Those of them that exist in a folder.
    static QStringList groupOf(const QString& folder, const QString& stem) {
        QStringList present;
        for (const QString& name : groupNames(stem))
            if (entryExists(QDir(folder).filePath(name))) present << name;
        return present;
    }
    bool groupFree(const QString& stem) const {
        for (const QString& name : groupNames(stem))
            if (taken(to_, name)) return false;
        return true;
    }
    // Moves a database with its journals to another name; on failure those moved go back and
    // errno says why.
    static bool moveGroup(const QString& fromFolder, const QString& fromStem,
                          const QString& toFolder, const QString& toStem) {
        const QStringList names = groupOf(fromFolder, fromStem);
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString suffix = names[i].mid(fromStem.size());
            if (moveWithoutReplacing(QDir(fromFolder).filePath(names[i]),
                                     QDir(toFolder).filePath(toStem + suffix)))
                continue;
            const int err = errno;
            for (qsizetype j = 0; j < i; ++j) {
                const QString back = names[j].mid(fromStem.size());
                moveWithoutReplacing(QDir(toFolder).filePath(toStem + back),
                                     QDir(fromFolder).filePath(names[j]));
            }
            errno = err;
            return false;
        }
        return true;
    }
    void leave(const QString& path, const QString& why) {
        result.left << QStringLiteral("%1 (%2)").arg(QDir(from_).relativeFilePath(path), why);
    }
};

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
    const QString database = childIgnoringCase(from, kDatabase);
    if (entryExists(database) && !mover.moveDatabase(database)) return mover.result;
    for (const QString& item : coachItems(from))
        mover.move(item, to);
    return mover.result;
}

QString DataFolderMove::notice(const QString& from, const QString& to) const {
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

void setDataFolderNotice(const QString& text) {
    pendingNotice() = text;
}

QString takeDataFolderNotice() {
    return std::exchange(pendingNotice(), QString());
}

} // namespace dy
