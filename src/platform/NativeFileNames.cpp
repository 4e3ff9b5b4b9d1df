#include "platform/NativeFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>

#include <cerrno>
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

// A new file beside target, made exclusively: owner-only when the target exists (its
// permissions are copied once made), else with the default permissions.
int makeTemporaryBeside(const QByteArray& target, QByteArray* name) {
    static constexpr char kChars[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = target + '.';
        for (int i = 0; i < 6; ++i)
            candidate += kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)];
        const int fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              exists ? 0600 : 0666);
        if (fd >= 0) {
            if (exists) ::fchmod(fd, existing.st_mode & 07777);
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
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

NativeSaveFile::NativeSaveFile(const QString& path) : ordinary_(path) {
    const QByteArray bytes = nativeFileName(path);
    if (bytes != QFile::encodeName(path)) target_ = bytes;
    ordinary_.setDirectWriteFallback(false);
}

NativeSaveFile::~NativeSaveFile() {
    cancelWriting();
}

bool NativeSaveFile::open() {
    if (target_.isEmpty()) return ordinary_.open(QIODevice::WriteOnly);
    const QByteArray target = followLinks(target_);
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0)
        return false;
    const int fd = makeTemporaryBeside(target, &temporary_);
    if (fd < 0) return false;
    if (!native_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(temporary_.constData());
        temporary_.clear();
        return false;
    }
    target_ = target;
    return true;
}

QIODevice& NativeSaveFile::device() {
    if (target_.isEmpty()) return ordinary_;
    return native_;
}

bool NativeSaveFile::commit() {
    if (target_.isEmpty()) return ordinary_.commit();
    if (temporary_.isEmpty()) return false;
    const bool written = native_.flush() && native_.error() == QFileDevice::NoError &&
                         ::fsync(native_.handle()) == 0;
    native_.close();
    if (written && ::rename(temporary_.constData(), target_.constData()) == 0) {
        temporary_.clear();
        return true;
    }
    cancelWriting();
    return false;
}

void NativeSaveFile::cancelWriting() {
    if (target_.isEmpty()) {
        if (ordinary_.isOpen()) ordinary_.cancelWriting();
        return;
    }
    native_.close();
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
    temporary_.clear();
}

} // namespace dy
