#include "app/MoveRecord.h"

#include "platform/NativeFileNames.h"
#include "platform/NativePaths.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace dy {
namespace {

const char kRecordName[] = "drillyard.moved";
const QByteArray kRecordMagic = "dy-moved1";
constexpr qint64 kMaxRecord = 64 << 20;

// Each field ends with a NUL: what follows the last NUL is a field whose writing was cut off.
void addField(QByteArray& out, const QByteArray& value) {
    out += value;
    out += '\0';
}

QByteArray placeEntry(const QByteArray& was, const QByteArray& now) {
    QByteArray out;
    addField(out, "place");
    addField(out, was);
    addField(out, now);
    return out;
}

QByteArray renamedEntry(const QByteArray& path) {
    QByteArray out;
    addField(out, "renamed");
    addField(out, path);
    return out;
}

// A path of the record names an entry inside the data folder: relative, of plain names, with
// a real folder (not a link) at each step on the way.
bool namesEntryInside(const QByteArray& folder, const QByteArray& path) {
    if (path.isEmpty() || path.startsWith('/')) return false;
    QByteArray at = folder;
    const QList<QByteArray> names = path.split('/');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty() || names[i] == "." || names[i] == "..") return false;
        at = joinedPath(at, names[i]);
        if (i + 1 < names.size() ? !isRealFolder(at) : !pathExists(at)) return false;
    }
    return true;
}

std::function<int(int)>& recordSyncHook() {
    static std::function<int(int)> hook;
    return hook;
}

} // namespace

QString MoveRecord::pathIn(const QString& to) {
    return QDir(to).filePath(QLatin1String(kRecordName));
}

MoveRecord::MoveRecord(const QString& to) : to_(to), toBytes_(nativePath(to)) {
    QFile file;
    if (!openForReading(file, pathIn(to)) || file.size() > kMaxRecord) return;
    QList<QByteArray> fields = file.readAll().split('\0');
    fields.removeLast(); // not ended by a NUL
    if (fields.size() < 3 || fields[0] != kRecordMagic || fields[1] != "from") return;
    from_ = fields[2];
    QSet<QByteArray> asides, renamed;
    for (qsizetype i = 3; i + 1 < fields.size(); i += 2) {
        const QByteArray& tag = fields[i];
        const QByteArray& value = fields[i + 1];
        if (tag == "aside" && !asides.contains(value) && namesEntryInside(toBytes_, value)) {
            asides.insert(value);
            asides_ << value;
        } else if (tag == "renamed" && !renamed.contains(value) &&
                   namesEntryInside(toBytes_, value)) {
            renamed.insert(value);
            renamed_ << value;
        } else if (tag == "place" && i + 2 < fields.size()) {
            if (namesEntryInside(toBytes_, fields[i + 2])) places_.append({value, fields[i + 2]});
            ++i;
        }
    }
    places_ = places();
}

MoveRecord::~MoveRecord() {
    close();
}

QList<QPair<QByteArray, QByteArray>> MoveRecord::places() const {
    QSet<QByteArray> later;
    QList<QPair<QByteArray, QByteArray>> kept;
    for (auto it = places_.crbegin(); it != places_.crend(); ++it)
        if (!later.contains(it->first)) {
            later.insert(it->first);
            kept.append(*it);
        }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

QByteArray MoveRecord::addPlace(const QByteArray& was, const QByteArray& now, Name name) {
    places_.append({was, now});
    if (name == Name::Own) return placeEntry(was, now);
    renamed_ << now;
    return placeEntry(was, now) + renamedEntry(now);
}

void MoveRecord::backTo(const Mark& mark) {
    asides_.resize(mark.asides);
    renamed_.resize(mark.renamed);
    places_.resize(mark.places);
}

QByteArray MoveRecord::bytes() const {
    QByteArray out;
    addField(out, kRecordMagic);
    addField(out, "from");
    addField(out, from_);
    for (const QByteArray& name : asides_) {
        addField(out, "aside");
        addField(out, name);
    }
    for (const QByteArray& path : renamed_)
        out += renamedEntry(path);
    for (const auto& [was, now] : places())
        out += placeEntry(was, now);
    return out;
}

bool MoveRecord::rewrite() {
    close();
    errno = 0;
    if (writeOwnFile(pathIn(to_), bytes()) != SafeWrite::Written) {
        if (errno == 0 || errno == EEXIST) errno = EIO;
        return false;
    }
    appendTo_ =
        ::open(nativePath(pathIn(to_)).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    return true;
}

bool MoveRecord::append(const QByteArray& entry) {
    if (appendTo_ < 0 || !writeAll(appendTo_, entry)) return rewrite();
    appended_ = true;
    return true;
}

bool MoveRecord::sync() {
    if (!appended_) return true;
    const int synced = recordSyncHook() ? recordSyncHook()(appendTo_) : ::fdatasync(appendTo_);
    if (synced != 0) return false;
    appended_ = false;
    return true;
}

void MoveRecord::close() {
    if (appendTo_ >= 0) ::close(appendTo_);
    appendTo_ = -1;
    appended_ = false;
}

void MoveRecord::nameIn(DataFolderMove& move) const {
    for (const QByteArray& name : asides_)
        if (!move.databasesSetAside.contains(shownPath(name)))
            move.databasesSetAside << shownPath(name);
    for (const QByteArray& path : renamed_)
        move.renamed << shownPath(path);
    for (const auto& [was, now] : places())
        move.places.append({was, joinedPath(toBytes_, now)});
}

void setRecordSyncHook(std::function<int(int fd)> sync) {
    recordSyncHook() = std::move(sync);
}

} // namespace dy
