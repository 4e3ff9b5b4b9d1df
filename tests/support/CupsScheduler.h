#pragma once
// A CUPS scheduler of the test's own (Debian's cupsd): its configuration, spool, state and
// logs in a temporary folder, reached through its own socket only. While it lives, libcups's
// server for this thread and CUPS_SERVER (for the command-line tools) name that socket.
#include "support/EnvGuard.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>

namespace dy::test {

struct CupsJob {
    QString title;
    bool completed = false;
};

class CupsScheduler {
public:
    CupsScheduler();
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    // Starts cupsd and waits until it answers; empty when it does, else why not.
    QString start();
    // Ends cupsd by its PID and waits for it; its socket is gone after.
    void stop();
    bool running() const { return cupsd_.state() == QProcess::Running; }
    // Runs a CUPS tool of /usr/sbin (lpadmin, cupsreject...) against this scheduler; empty
    // when it succeeded, else why not: its output, or why it did not start.
    QString tool(const QString& program, const QStringList& arguments);
    // A raw queue printing into /dev/null, accepting jobs.
    QString addQueue(const QString& name);
    // The scheduler's answer to a job for the queue sent now, in this process's language (it
    // answers in the caller's): empty when it takes the job (cancelled again), else its words.
    QString answerToAJob(const QString& queue);
    // The queue's jobs, all of them, oldest first.
    QList<CupsJob> jobs(const QString& queue) const;
    // Waits, up to `limit`, until the queue has `count` completed jobs; returns its jobs then.
    QList<CupsJob> waitForCompleted(const QString& queue, int count,
                                    std::chrono::milliseconds limit);
    QString errorLog() const;
    QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }

private:
    QTemporaryDir dir_{QStringLiteral("/tmp/dy-cups-XXXXXX")}; // a socket's path fits 108 bytes
    QProcess cupsd_;
    EnvGuard server_{"CUPS_SERVER"};
};

} // namespace dy::test
