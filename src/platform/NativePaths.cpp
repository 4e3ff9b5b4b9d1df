/*
 * Thin byte-level path helpers: names are converted through QFile's local encoding, and every test
 * uses lstat, so a link is judged as itself and never followed. namesIn returns a folder's entries
 * in byte order.
 */
#include "platform/NativePaths.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace dy {

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

QString shownPath(const QByteArray& path) {
    return QFile::decodeName(path);
}

QByteArray joinedPath(const QByteArray& folder, const QByteArray& name) {
    // A slash is always inserted, so a folder "/" and a name "x" give "//x".
    return folder + '/' + name;
}

QByteArray lastNameOf(const QByteArray& path) {
    // With no slash, lastIndexOf gives -1, so the whole path is returned.
    return path.mid(path.lastIndexOf('/') + 1);
}

bool pathExists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

bool isRealFolder(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool sameFile(const QByteArray& a, const QByteArray& b) {
    struct stat sa {
    }, sb{};
    return ::lstat(a.constData(), &sa) == 0 && ::lstat(b.constData(), &sb) == 0 &&
           !S_ISDIR(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QList<QByteArray> namesIn(const QByteArray& folder) {
    QList<QByteArray> names;
    if (DIR* dir = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..") names << name;
        }
        ::closedir(dir);
    }
    // Byte-wise order of QByteArray, so the listing does not depend on the order readdir gives.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace dy
