#include "platform/NativeFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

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

} // namespace dy
