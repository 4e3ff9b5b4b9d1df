#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QThreadPool>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dy::test {

namespace {

QStringList threads() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

int threadCount() {
    return int(threads().size());
}

// The other threads' names and states ("(name) S"), for a report that says which thread was
// still there.
QByteArray threadNames() {
    QByteArray names;
    for (const QString& id : threads()) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(id));
        if (id.toLongLong() == ::getpid() || !stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        const qsizetype from = line.indexOf('('), to = line.lastIndexOf(')');
        if (from >= 0 && to > from) names += ' ' + line.mid(from, to - from + 3);
    }
    return names;
}

} // namespace

QByteArray inChildWithFileSizeLimit(rlim_t limit, const std::function<QByteArray()>& body,
                                    OverLimit overLimit) {
    // The child has only the thread that forked it. Qt's global thread pool keeps idle
    // threads for a while, and in the child it would hand work to them that no thread runs
    // (painting and image conversion then wait for ever): its threads are ended first, and a
    // child is made only from a process with no other thread.
    // A pool thread that was told to end may still be leaving the kernel for a moment.
    QThreadPool::globalInstance()->waitForDone();
    for (int waited = 0; threadCount() != 1 && waited < 5000; ++waited)
        ::usleep(1000);
    if (const int threads = threadCount(); threads != 1)
        return "threads at fork: " + QByteArray::number(threads) + threadNames();
    int channel[2];
    if (::pipe(channel) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(channel[0]);
        int status = 1;
        std::signal(SIGXFSZ, overLimit == OverLimit::Fails ? SIG_IGN : SIG_DFL);
        ::prctl(PR_SET_DUMPABLE, 0); // a child the limit ends leaves no core file
        const rlimit size{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size) == 0) {
            try {
                const QByteArray report = body();
                const char* p = report.constData();
                qsizetype left = report.size();
                while (left > 0) {
                    const ssize_t n = ::write(channel[1], p, std::size_t(left));
                    if (n < 0 && errno == EINTR) continue;
                    if (n <= 0) break;
                    p += n;
                    left -= n;
                }
                status = left == 0 ? 0 : 1;
            } catch (...) {
            }
        }
        ::close(channel[1]);
        ::_exit(status);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    bool ended = false;
    for (int waited = 0; !ended && waited < 600; ++waited) {
        pollfd readable{channel[0], POLLIN, 0};
        if (::poll(&readable, 1, 100) <= 0) continue;
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ended = true;
        else
            report.append(buffer, n);
    }
    ::close(channel[0]);
    int status = 0;
    if (!ended) ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    if (!ended) return "child failed";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
    return report;
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

} // namespace dy::test
