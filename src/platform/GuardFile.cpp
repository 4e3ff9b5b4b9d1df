/*
 * Holds an exclusive, non-blocking flock on one file per object and keeps a single newline-ended
 * line at offset 0 that other processes read with pread. take() opens the file on first use and
 * keeps the descriptor across calls, so a later call retries the lock without reopening. readLine
 * accepts only one whole line within kMaxLine bytes. writeLine needs the lock held. The destructor
 * empties a held file before closing it.
 */
#include "platform/GuardFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace dy {
namespace {

// Longest content accepted, line end included: readLine reads one byte more to tell a file that is
// too long from one that fits, and writeLine refuses a line that with its end would pass this.
constexpr qsizetype kMaxLine = 8192;

} // namespace

GuardFile::GuardFile(QString path) : path_(std::move(path)) {}

GuardFile::~GuardFile() {
    if (fd_ < 0) return;
    if (held_) {
        // The next holder writes its own line; none is left to mislead a start meanwhile.
        const int cleared = ::ftruncate(fd_, 0);
        (void)cleared;
    }
    ::close(fd_); // the lock goes with the descriptor
}

GuardFile::Take GuardFile::take() {
    if (held_) return Take::Taken;
    if (fd_ < 0) {
        if (path_.isEmpty()) {
            error_ = ENOENT;
            return Take::Failed;
        }
        // O_NOFOLLOW refuses a symbolic link at the path; 0600 applies only when the file is
        // created here.
        fd_ = ::open(QFile::encodeName(path_).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) {
            error_ = errno;
            return Take::Failed;
        }
    }
    // Only EINTR repeats the attempt, and LOCK_NB makes a lock held elsewhere fail at once instead
    // of waiting.
    int status;
    do
        status = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (status != 0 && errno == EINTR);
    if (status == 0) {
        held_ = true;
        return Take::Taken;
    }
    // Contention is no error, so error_ keeps its earlier value.
    if (errno == EWOULDBLOCK) return Take::HeldElsewhere;
    error_ = errno;
    return Take::Failed;
}

bool GuardFile::readLine(QByteArray* line) const {
    if (fd_ < 0) return false;
    QByteArray bytes(kMaxLine + 1, Qt::Uninitialized);
    const ssize_t n = ::pread(fd_, bytes.data(), std::size_t(bytes.size()), 0);
    if (n <= 0 || n > kMaxLine) return false;
    bytes.truncate(qsizetype(n));
    // Whole: one line and its end, nothing after it.
    if (!bytes.endsWith('\n') || bytes.count('\n') != 1) return false;
    *line = bytes.chopped(1);
    return true;
}

bool GuardFile::writeLine(const QByteArray& line) {
    if (!held_ || line.contains('\n') || line.size() >= kMaxLine) return false;
    const QByteArray bytes = line + '\n';
    // Truncating first keeps a shorter line from leaving the tail of a longer old one; a reader
    // between the two calls sees an empty or partial file, which readLine rejects.
    if (::ftruncate(fd_, 0) != 0) return false;
    return ::pwrite(fd_, bytes.constData(), std::size_t(bytes.size()), 0) == bytes.size();
}

} // namespace dy
