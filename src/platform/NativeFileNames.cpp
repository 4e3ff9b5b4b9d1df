#include "platform/NativeFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dy {

namespace {

struct RememberedNames {
    QMutex lock;
    QHash<QString, QByteArray> bytes;
};

RememberedNames& remembered() {
    static RememberedNames names;
    return names;
}

// The file a link names, followed through at most 128 links (relative ones from the link's
// folder); the name itself when it is no link or the chain does not end.
QByteArray followLinks(QByteArray name) {
    for (int depth = 0; depth < 128; ++depth) {
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
        QByteArray target(qsizetype(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(name.constData(), target.data(), std::size_t(target.size()));
        if (n <= 0 || n >= target.size()) return name;
        target.truncate(n);
        if (!target.startsWith('/')) target = name.left(name.lastIndexOf('/') + 1) + target;
        name = target;
    }
    return name;
}

// The folder part of a file's name, with its trailing slash ("" for a bare name).
QByteArray folderPartOf(const QByteArray& file) {
    return file.left(file.lastIndexOf('/') + 1);
}

// The temporary files of writeFileSafely: ".drillyard-" and ten of these characters.
constexpr char kTemporaryPrefix[] = ".drillyard-";
constexpr char kTemporaryChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr qsizetype kTemporaryRandom = 10;

bool isTemporaryName(const QByteArray& name) {
    const qsizetype prefix = qsizetype(sizeof kTemporaryPrefix) - 1;
    if (name.size() != prefix + kTemporaryRandom || !name.startsWith(kTemporaryPrefix))
        return false;
    for (const char c : name.mid(prefix))
        if (std::strchr(kTemporaryChars, c) == nullptr) return false;
    return true;
}

// A new hidden file beside target, made exclusively: ".drillyard-" and ten random
// characters, so its name is as long whatever the target is called, and a temporary left
// by a save that was killed stays out of sight. Owner-only when the target exists: it then
// takes the target's owner and group where the system lets it (a refusal keeps the saver's)
// and, after that, the target's permissions; else the default permissions.
int makeTemporaryBeside(const QByteArray& target, QByteArray* name) {
    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = folderPartOf(target) + kTemporaryPrefix;
        for (int i = 0; i < kTemporaryRandom; ++i)
            candidate += kTemporaryChars[QRandomGenerator::global()->bounded(
                int(sizeof kTemporaryChars) - 1)];
        const int fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              exists ? 0600 : 0666);
        if (fd >= 0) {
            if (exists) {
                // A change of owner may clear the set-id bits, so the mode comes after it.
                [[maybe_unused]] const bool owned =
                    ::fchown(fd, existing.st_uid, existing.st_gid) == 0 ||
                    ::fchown(fd, uid_t(-1), existing.st_gid) == 0;
                ::fchmod(fd, existing.st_mode & 07777);
            }
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

} // namespace

// Every byte through write(2), so that a full disk or a size limit shows at the call that
// meets it (EINTR and short writes go on).
bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, std::size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

namespace {

// Makes a rename in the file's folder durable. The rename has happened either way, so a
// failure here is not reported.
void syncFolderOf(const QByteArray& file) {
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : file.left(qMax<qsizetype>(slash, 1));
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Puts the bytes into the temporary file open on fd, syncs and closes it, each step checked,
// and only then renames it over target (a link there is replaced, not followed). On any
// failure the temporary file is removed and target is as it was.
SafeWrite replaceWithTemporary(int fd, const QByteArray& temporary, const QByteArray& target,
                               const QByteArray& bytes) {
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0) written = false;
    if (written && ::rename(temporary.constData(), target.constData()) == 0) {
        syncFolderOf(target);
        return SafeWrite::Written;
    }
    ::unlink(temporary.constData());
    return SafeWrite::NotWritten;
}

// The temporary file writeOwnFile writes a file through: ".NAME.new" beside it.
QByteArray ownTemporaryOf(const QByteArray& file) {
    const qsizetype slash = file.lastIndexOf('/');
    return file.left(slash + 1) + '.' + file.mid(slash + 1) + ".new";
}

} // namespace

QString fileNameFromNative(const QByteArray& bytes) {
    const QString decoded = QFile::decodeName(bytes);
    if (QFile::encodeName(decoded) == bytes) return QFileInfo(decoded).absoluteFilePath();
    QByteArray absolute = bytes;
    if (!absolute.startsWith('/')) absolute = QFile::encodeName(QDir::currentPath()) + '/' + bytes;
    const QString name = QFile::decodeName(absolute);
    RememberedNames& r = remembered();
    const QMutexLocker locker(&r.lock);
    r.bytes.insert(name, absolute);
    return name;
}

QByteArray nativeFileName(const QString& path) {
    RememberedNames& r = remembered();
    const QMutexLocker locker(&r.lock);
    const auto it = r.bytes.constFind(path);
    return it != r.bytes.constEnd() ? *it : QFile::encodeName(path);
}

bool openForReading(QFile& file, const QString& path) {
    // Non-blocking, so that opening a pipe does not wait for a writer; regular files read
    // the same either way.
    const int fd = ::open(nativeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

SafeWrite writeFileSafely(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return SafeWrite::NotCreated;
    const QByteArray target = followLinks(nativeFileName(path));
    struct stat st {};
    if (::stat(target.constData(), &st) == 0 &&
        (!S_ISREG(st.st_mode) || ::access(target.constData(), W_OK) != 0))
        return SafeWrite::NotCreated;
    QByteArray temporary;
    const int fd = makeTemporaryBeside(target, &temporary);
    if (fd < 0) return SafeWrite::NotCreated;
    return replaceWithTemporary(fd, temporary, target, bytes);
}

SafeWrite writeOwnFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return SafeWrite::NotCreated;
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = ownTemporaryOf(target);
    // What is in the temporary file's place is a stopped write's or in the way: it goes, a
    // link as a link.
    if (::unlink(temporary.constData()) != 0 && errno != ENOENT) return SafeWrite::NotCreated;
    const int fd =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return SafeWrite::NotCreated;
    return replaceWithTemporary(fd, temporary, target, bytes);
}

void removeStoppedWrites(const QString& ownFile) {
    const QByteArray file = QFile::encodeName(ownFile);
    const QByteArray folder = folderPartOf(file);
    if (folder.isEmpty()) return;
    const QByteArray own = ownTemporaryOf(file);
    struct stat st {};
    if (::lstat(own.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(own.constData());
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray path = folder + entry->d_name;
        if (isTemporaryName(entry->d_name) && ::lstat(path.constData(), &st) == 0 &&
            S_ISREG(st.st_mode))
            ::unlink(path.constData());
    }
    ::closedir(dir);
}

} // namespace dy
