#pragma once
// Running a piece of a test where files cannot grow past a size, as on a full disk, without
// root: a forked child with RLIMIT_FSIZE lowered and SIGXFSZ ignored, so that a write past
// the limit fails (EFBIG) instead of ending the child; or left in force, so that the write
// ends the child.
#include <QByteArray>
#include <QStringList>
#include <functional>
#include <sys/resource.h>

namespace dy::test {

// What a write past the limit does to the child.
enum class OverLimit {
    Fails, // the write fails (EFBIG) and the child goes on
    Kills, // SIGXFSZ ends the child at once, as a save killed mid-write
};

// Runs body in a forked child whose files may hold at most `limit` bytes and hands back
// what body returned (its report: messages, results). A child that crashed, was killed,
// threw or ran longer than a minute reports "child failed". The child ends without running
// destructors. The child is forked only from a process with one thread (Qt's global thread
// pool is emptied first); else the report is "threads at fork: n".
QByteArray inChildWithFileSizeLimit(rlim_t limit, const std::function<QByteArray()>& body,
                                    OverLimit overLimit = OverLimit::Fails);

// The names in a folder other than "." and "..", sorted.
QStringList entriesOf(const QString& folder);

} // namespace dy::test
