#include "platform/MoveWithoutReplacing.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace dy {
namespace {

std::function<void()>& linkGap() {
    static std::function<void()> between;
    return between;
}

// `to` is taken: when it is `from` itself under a second name (not a folder), the name `from`
// goes and the move is done; else EEXIST.
bool dropSecondName(const char* from, const char* to) {
    struct stat a {
    }, b{};
    if (::lstat(from, &a) == 0 && ::lstat(to, &b) == 0 && !S_ISDIR(a.st_mode) &&
        a.st_dev == b.st_dev && a.st_ino == b.st_ino)
        return ::unlink(from) == 0;
    errno = EEXIST;
    return false;
}

} // namespace

bool moveWithoutReplacing(const QString& from, const QString& to) {
    return moveWithoutReplacing(QFile::encodeName(from), QFile::encodeName(to));
}

bool moveWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    const char* a = from.constData();
    const char* b = to.constData();
    const bool linking = bool(linkGap());
    if (!linking) {
        if (::renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_NOREPLACE) == 0) return true;
        if (errno == EEXIST) return dropSecondName(a, b);
        if (errno != EINVAL && errno != ENOSYS) return false;
    }
    struct stat st {};
    if (::lstat(a, &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        // A hard link fails on an existing name.
        if (::link(a, b) != 0) return errno == EEXIST && dropSecondName(a, b);
        if (linking) linkGap()();
        ::unlink(a);
        return true;
    }
    struct stat taken {};
    if (::lstat(b, &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(a, b) == 0;
}

void setLinkAndUnlinkHook(std::function<void()> between) {
    linkGap() = std::move(between);
}

bool entryExists(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace dy
