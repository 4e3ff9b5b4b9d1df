#include "platform/DesktopLaunch.h"

#include "platform/EventGuard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace dy {
namespace {

// One started launcher: its pidfd turns readable when it ends; then it is reaped, and an
// error within the answer time is told. Owned by the application, so a launcher still
// running when Drillyard ends is left running.
class LaunchWatch : public QObject {
public:
    LaunchWatch(pid_t pid, int pidfd, std::chrono::milliseconds answerTime,
                std::function<void()> failed)
        : QObject(QCoreApplication::instance()), pid_(pid), pidfd_(pidfd), answerTime_(answerTime),
          failed_(std::move(failed)), notifier_(pidfd, QSocketNotifier::Read) {
        started_.start();
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { ended(); });
    }
    ~LaunchWatch() override {
        notifier_.setEnabled(false);
        ::close(pidfd_);
    }

private:
    void ended() {
        notifier_.setEnabled(false);
        int status = 0;
        pid_t reaped = -1;
        do {
            reaped = ::waitpid(pid_, &status, 0);
        } while (reaped < 0 && errno == EINTR);
        const bool error = reaped == pid_ && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const bool answered = started_.elapsed() < answerTime_.count();
        std::function<void()> failed = std::move(failed_);
        deleteLater();
        if (error && answered && failed) guarded("launcher ended", failed);
    }

    pid_t pid_;
    int pidfd_;
    std::chrono::milliseconds answerTime_;
    std::function<void()> failed_;
    QElapsedTimer started_;
    QSocketNotifier notifier_;
};

} // namespace

bool startLauncher(const QString& program, const QStringList& arguments,
                   std::chrono::milliseconds answerTime, std::function<void()> failed) {
    std::vector<QByteArray> bytes{QFile::encodeName(program)};
    for (const QString& a : arguments)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The system call, not glibc's wrapper: glibc 2.36's header lacks C linkage for C++.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd < 0) return true; // a kernel before 5.3: started, not watched
    new LaunchWatch(pid, pidfd, answerTime, std::move(failed));
    return true;
}

} // namespace dy
