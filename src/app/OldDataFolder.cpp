#include "app/OldDataFolder.h"

#include "app/DataFolder.h"
#include "app/DatabaseSideFiles.h"

#include "platform/Folders.h"
#include "platform/MoveWithoutReplacing.h"
#include "platform/NativeFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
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

// Names as the file system's bytes: a name that is not valid UTF-8 has no QString that gives
// it back.
QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}
QString shown(const QByteArray& path) {
    return QFile::decodeName(path);
}
QByteArray joined(const QByteArray& folder, const QByteArray& name) {
    return folder + '/' + name;
}
QByteArray lastName(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}
bool exists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}
bool isRealFolder(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}
// Two names of one file (not a folder).
bool sameFile(const QByteArray& a, const QByteArray& b) {
    struct stat sa {
    }, sb{};
    return ::lstat(a.constData(), &sa) == 0 && ::lstat(b.constData(), &sb) == 0 &&
           !S_ISDIR(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
// The entries of a folder, sorted.
QList<QByteArray> namesIn(const QByteArray& folder) {
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..") names << name;
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}
bool readable(const QByteArray& name) {
    return QFile::encodeName(QFile::decodeName(name)) == name;
}
// A name as sameName compares it: each character folded for case.
QString folded(const QByteArray& name) {
    QString out;
    for (const char32_t c : shown(name).toUcs4()) {
        const char32_t f = QChar::toCaseFolded(c);
        out += QString::fromUcs4(&f, 1);
    }
    return out;
}
// "name (n)", numbered before the first dot that follows the first character.
QByteArray numberedName(const QByteArray& name, int n) {
    const qsizetype dot = name.indexOf('.', 1);
    const QByteArray tag = " (" + QByteArray::number(n) + ')';
    return dot < 0 ? name + tag : name.left(dot) + tag + name.mid(dot);
}
QString numberedName(const QString& name, int n) {
    return shown(numberedName(native(name), n));
}

const char kRecordName[] = "drillyard.moved";
const QByteArray kRecordMagic = "dy-moved1";
constexpr qint64 kMaxRecord = 64 << 20;

QString recordIn(const QString& folder) {
    return QDir(folder).filePath(QLatin1String(kRecordName));
}

// Each field ends with a NUL: what follows the last NUL is a field whose writing was cut off.
void addField(QByteArray& out, const QByteArray& value) {
    out += value;
    out += '\0';
}

// A path of the record names an entry inside the data folder: relative, of plain names, with
// a real folder (not a link) at each step on the way.
bool inside(const QByteArray& folder, const QByteArray& path) {
    if (path.isEmpty() || path.startsWith('/')) return false;
    QByteArray at = folder;
    const QList<QByteArray> names = path.split('/');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty() || names[i] == "." || names[i] == "..") return false;
        at = joined(at, names[i]);
        if (i + 1 < names.size() ? !isRealFolder(at) : !exists(at)) return false;
    }
    return true;
}

// What moves did that no notice has named yet: each field ends with a NUL; the magic, then
// "from" and the old folder, then "aside" and a set-aside database's name, "renamed" and an
// entry's path, "place" and an entry's path in the old folder and its path now; paths of the
// data folder relative to it. A move writes it whole, then adds each entry's place (and name,
// when renamed) at its end; a later place of an entry replaces an earlier one.
struct Unannounced {
    QByteArray from;
    QList<QByteArray> asides, renamed;
    QList<QPair<QByteArray, QByteArray>> places;

    bool isEmpty() const { return asides.isEmpty() && renamed.isEmpty() && places.isEmpty(); }

    QByteArray bytes() const {
        QByteArray out;
        addField(out, kRecordMagic);
        addField(out, "from");
        addField(out, from);
        for (const QByteArray& name : asides) {
            addField(out, "aside");
            addField(out, name);
        }
        for (const QByteArray& path : renamed) {
            addField(out, "renamed");
            addField(out, path);
        }
        for (const auto& [was, now] : places)
            out += placeBytes(was, now);
        return out;
    }
    static QByteArray placeBytes(const QByteArray& was, const QByteArray& now) {
        QByteArray out;
        addField(out, "place");
        addField(out, was);
        addField(out, now);
        return out;
    }
    static QByteArray renamedBytes(const QByteArray& path) {
        QByteArray out;
        addField(out, "renamed");
        addField(out, path);
        return out;
    }

    // The record in `to`, keeping only what is there, inside the data folder: an intent whose
    // rename a stop cut off names nothing.
    static Unannounced readFrom(const QString& to) {
        Unannounced record;
        QFile file;
        if (!openForReading(file, recordIn(to)) || file.size() > kMaxRecord) return record;
        QList<QByteArray> fields = file.readAll().split('\0');
        fields.removeLast(); // not ended by a NUL
        if (fields.size() < 3 || fields[0] != kRecordMagic || fields[1] != "from") return record;
        record.from = fields[2];
        const QByteArray folder = native(to);
        QSet<QByteArray> asides, renamed;
        for (qsizetype i = 3; i + 1 < fields.size(); i += 2) {
            const QByteArray& tag = fields[i];
            const QByteArray& value = fields[i + 1];
            if (tag == "aside" && !asides.contains(value) && inside(folder, value)) {
                asides.insert(value);
                record.asides << value;
            } else if (tag == "renamed" && !renamed.contains(value) && inside(folder, value)) {
                renamed.insert(value);
                record.renamed << value;
            } else if (tag == "place" && i + 2 < fields.size()) {
                if (inside(folder, fields[i + 2])) record.place(value, fields[i + 2]);
                ++i;
            }
        }
        record.keepLastPlaces();
        return record;
    }

    // Replaces any place of `was` once keepLastPlaces has run.
    void place(const QByteArray& was, const QByteArray& now) { places.append({was, now}); }
    // Each entry's last place only, in the order of those last places.
    void keepLastPlaces() {
        QSet<QByteArray> later;
        QList<QPair<QByteArray, QByteArray>> kept;
        for (auto it = places.crbegin(); it != places.crend(); ++it)
            if (!later.contains(it->first)) {
                later.insert(it->first);
                kept.append(*it);
            }
        std::reverse(kept.begin(), kept.end());
        places = std::move(kept);
    }
};

std::function<void()>& stepHook() {
    static std::function<void()> hook;
    return hook;
}
void passStep() {
    if (stepHook()) stepHook()();
}
// Each change the move makes to a folder passes here first.
template <typename Name> bool moveStep(const Name& from, const Name& to) {
    passStep();
    return moveWithoutReplacing(from, to);
}

class Mover {
public:
    Mover(QString from, QString to)
        : from_(std::move(from)), to_(std::move(to)), fromBytes_(native(from_)),
          toBytes_(native(to_)), record_(Unannounced::readFrom(to_)) {
        record_.from = fromBytes_;
        earlier_ = record_.places.size();
        for (const auto& [was, now] : record_.places)
            wentBefore_.insert(was, now);
    }
    ~Mover() {
        if (appendTo_ >= 0) ::close(appendTo_);
    }
    Mover(const Mover&) = delete;
    Mover& operator=(const Mover&) = delete;
    DataFolderMove result;

    // The result, naming what earlier stopped starts moved as well.
    DataFolderMove done() {
        // What was added to the record is on disk before anything names it.
        if (appended_) ::fdatasync(appendTo_);
        record_.keepLastPlaces();
        DataFolderMove out = result;
        out.moved += earlier_;
        for (const QByteArray& name : record_.asides)
            if (!out.databasesSetAside.contains(shown(name))) out.databasesSetAside << shown(name);
        for (const QByteArray& path : record_.renamed)
            out.renamed << shown(path);
        for (const auto& [was, now] : record_.places)
            out.places.append({was, joined(toBytes_, now)});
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

    // The old database in place of any the data folder has, which is kept beside it under a
    // numbered name. Each is settled first, so that it moves as one file with one rename; false,
    // with nothing moved, on failure.
    bool moveDatabase(const QString& database) {
        QString why;
        if (!settleDatabase(database, &why)) return fail(why);
        const QString name = QFileInfo(database).fileName();
        const QString present = existingDatabase(to_);
        // Linked in by a start stopped before the old name went: that name goes now.
        if (!present.isEmpty() && sameFile(native(database), native(present))) {
            if (!moveNoted(native(database), native(present), false, true))
                return fail(systemReason(errno));
            moveSpentSideFiles(database, present);
            return true;
        }
        QString aside;
        if (!present.isEmpty()) {
            if (!settleDatabase(present, &why)) return fail(why);
            const QString stem = QFileInfo(present).fileName();
            // Linked in under its numbered name by a start stopped before its own name went:
            // that name goes now.
            for (const QByteArray& earlier : record_.asides)
                if (sameFile(native(present), joined(toBytes_, earlier))) aside = shown(earlier);
            for (int n = 2; n <= kMaxNumber && aside.isEmpty(); ++n)
                if (groupFree(numberedName(stem, n))) aside = numberedName(stem, n);
            if (aside.isEmpty()) return fail(systemReason(EEXIST));
            record_.asides << native(aside);
            if (!note() || !moveStep(present, QDir(to_).filePath(aside))) {
                const int err = errno;
                record_.asides.removeLast();
                return fail(systemReason(err));
            }
            moveSpentSideFiles(present, QDir(to_).filePath(aside));
        }
        // A start stopped after it set the data folder's own aside (an earlier build's, which
        // kept no record): that one is named too, and recorded with the old one's move, after
        // which no start looks for it.
        if (present.isEmpty()) {
            const QString earlier = setAsideEarlier();
            if (!earlier.isEmpty() && !record_.asides.contains(native(earlier)))
                record_.asides << native(earlier);
        }
        const bool free = groupFree(name);
        const QString target = QDir(to_).filePath(name);
        if (!free || !moveNoted(native(database), native(target), false, true)) {
            const int err = free ? errno : EEXIST;
            if (!aside.isEmpty() && moveStep(QDir(to_).filePath(aside), present)) {
                record_.asides.removeAll(native(aside));
                note();
            }
            return fail(systemReason(err));
        }
        moveSpentSideFiles(database, target);
        return true;
    }

    // An entry into a folder: under its own name when that is free, merged into a folder of the
    // same name, else under a numbered name. A side file of the database goes only beside it.
    void move(const QByteArray& path, const QByteArray& into) {
        const QByteArray name = lastName(path);
        if (into == toBytes_ && !sideSuffix(shown(name)).isEmpty()) return moveSideFile(path);
        // Linked in where the record says it went, under whatever name, by a start stopped
        // before the old name went: that name goes now.
        if (const QByteArray went = wentBefore_.value(path.mid(fromBytes_.size() + 1));
            !went.isEmpty() && sameFile(path, joined(toBytes_, went))) {
            if (!moveNoted(path, joined(toBytes_, went))) leave(path, systemReason(errno));
            return;
        }
        QByteArray target = entryIgnoringCase(into, name);
        if (!exists(target)) {
            if (moveNoted(path, joined(into, name))) return;
            if (errno != EEXIST) return leave(path, systemReason(errno));
            listed_.remove(into);
            target = entryIgnoringCase(into, name);
        }
        // Linked in by a start stopped before the old name went: that name goes now.
        if (sameFile(path, target)) {
            if (!moveNoted(path, target)) leave(path, systemReason(errno));
            return;
        }
        if (isRealFolder(path) && isRealFolder(target)) {
            const qsizetype leftBefore = result.left.size();
            for (const QByteArray& entry : namesIn(path))
                move(joined(path, entry), target);
            // Emptied: everything in it is in the other folder now.
            passStep();
            if (::rmdir(path.constData()) != 0 && result.left.size() == leftBefore)
                leave(path, systemReason(errno));
            return;
        }
        for (int n = 2; n <= kMaxNumber; ++n) {
            const QByteArray other = numberedName(name, n);
            if (exists(entryIgnoringCase(into, other))) continue;
            if (moveNoted(path, joined(into, other), true)) return;
            if (errno != EEXIST) return leave(path, systemReason(errno));
            listed_.remove(into);
        }
        leave(path, systemReason(EEXIST));
    }

private:
    QString from_, to_;
    QByteArray fromBytes_, toBytes_;
    Unannounced record_;
    qsizetype earlier_ = 0; // places an earlier start's record holds
    int appendTo_ = -1;     // the record as this move wrote it, open for adding to its end
    bool appended_ = false;
    // The entries of the folders that entries move into, by their names folded for case: each
    // folder is listed once, and what moves in is added.
    QHash<QByteArray, QHash<QString, QByteArray>> listed_;
    QHash<QByteArray, QByteArray> wentBefore_; // those places: where each entry went

    bool fail(const QString& why) {
        result.keepUsingOld = true;
        result.why = why;
        return false;
    }
    // The record, written whole (and synced) before a rename it describes, then kept open to add
    // to. False, with errno set, when it cannot be written: then nothing moves.
    bool writeRecord() {
        if (appendTo_ >= 0) ::close(appendTo_);
        appendTo_ = -1;
        appended_ = false;
        Unannounced whole = record_;
        whole.keepLastPlaces();
        errno = 0;
        if (writeOwnFile(recordIn(to_), whole.bytes()) != SafeWrite::Written) {
            if (errno == 0 || errno == EEXIST) errno = EIO;
            return false;
        }
        appendTo_ =
            ::open(native(recordIn(to_)).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
        return true;
    }
    bool note() {
        passStep();
        return writeRecord();
    }
    // What an entry's rename adds, at the end of the record before the rename. A kill loses
    // nothing written; only a start's first entry waits for a sync (it writes the record whole).
    bool note(const QByteArray& added) {
        passStep();
        if (appendTo_ < 0 || !writeAll(appendTo_, added)) return writeRecord();
        appended_ = true;
        return true;
    }
    // Notes the entry's move (synced: with the record written whole), then moves it; false,
    // with errno set, when it did not move.
    bool moveNoted(const QByteArray& path, const QByteArray& destination, bool renamed = false,
                   bool synced = false) {
        const qsizetype places = record_.places.size(), renames = record_.renamed.size();
        const QByteArray was = path.mid(fromBytes_.size() + 1);
        const QByteArray now = destination.mid(toBytes_.size() + 1);
        record_.place(was, now);
        if (renamed) record_.renamed << now;
        const QByteArray added = Unannounced::placeBytes(was, now) +
                                 (renamed ? Unannounced::renamedBytes(now) : QByteArray());
        if ((synced ? note() : note(added)) && moveStep(path, destination)) {
            ++result.moved;
            cameIn(destination);
            return true;
        }
        const int err = errno;
        record_.places.resize(places);
        record_.renamed.resize(renames);
        // What the record said of it would name an entry that is there: say it no more.
        if (exists(destination)) note();
        errno = err;
        return false;
    }
    // The entry of folder named `name` ignoring case (a name that is not text: exactly), else
    // the path it would have.
    QByteArray entryIgnoringCase(const QByteArray& folder, const QByteArray& name) {
        const QByteArray exact = joined(folder, name);
        if (!readable(name)) return exact;
        auto listing = listed_.find(folder);
        if (listing == listed_.end()) {
            listing = listed_.insert(folder, {});
            for (const QByteArray& entry : namesIn(folder))
                if (readable(entry)) list(*listing, entry);
        }
        const auto found = listing->constFind(folded(name));
        if (found == listing->cend() || *found == name || exists(exact)) return exact;
        return joined(folder, *found);
    }
    // An entry a move put in place.
    void cameIn(const QByteArray& path) {
        const qsizetype slash = path.lastIndexOf('/');
        const auto listing = listed_.find(path.left(slash));
        const QByteArray name = path.mid(slash + 1);
        if (listing != listed_.end() && readable(name)) list(*listing, name);
    }
    // The first entry of a name ignoring case is the one found.
    static void list(QHash<QString, QByteArray>& listing, const QByteArray& name) {
        const QString key = folded(name);
        if (!listing.contains(key)) listing.insert(key, name);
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
        const QByteArray besideIt = native(database + sideSuffix(shown(lastName(path))));
        if (database.isEmpty() || (exists(besideIt) && !sameFile(path, besideIt)))
            return leave(path, QStringLiteral("no database of its own to go beside"));
        if (!moveStep(path, besideIt)) return leave(path, systemReason(errno));
        cameIn(besideIt);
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
        result.left << QStringLiteral("%1 (%2)").arg(shown(path.mid(fromBytes_.size() + 1)), why);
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
        mover.move(native(item), native(QDir::cleanPath(to)));
    return mover.done();
}

DataFolderMove unannouncedMove(const QString& to, QString* from) {
    const Unannounced record = Unannounced::readFrom(to);
    DataFolderMove move;
    *from = shown(record.from);
    if (record.isEmpty()) return move;
    move.moved = int(record.places.size());
    for (const QByteArray& name : record.asides)
        move.databasesSetAside << shown(name);
    for (const QByteArray& path : record.renamed)
        move.renamed << shown(path);
    for (const auto& [was, now] : record.places)
        move.places.append({was, joined(native(QDir::cleanPath(to)), now)});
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
    const QByteArray folder = resolvedPath(native(from)) + '/';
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
    removeStoppedWrites(recordIn(to));
}

void dataFolderNoticeShown() {
    const QString folder = std::exchange(pendingNotice().announces, QString());
    if (!folder.isEmpty()) QFile::remove(recordIn(folder));
}

} // namespace dy
