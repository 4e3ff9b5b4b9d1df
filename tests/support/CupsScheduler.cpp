/*
 * Runs a cupsd of the test's own in a temporary folder and drives it for tests. start writes the
 * two configuration files, launches cupsd in the foreground and points both libcups
 * (cupsSetServer) and CUPS_SERVER at the folder's socket, then polls that socket until it connects
 * or cupsd exits; stop and the destructor end the process. tool runs /usr/sbin programs with
 * CUPS_SERVER set to the socket. answerToAJob, jobs and waitForCompleted use libcups's default
 * connection, so they reach this scheduler only after start has set it. Every failure comes back
 * as a message, and an empty string means success.
 */
#include "support/CupsScheduler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cups/cups.h>

namespace dy::test {
namespace {

bool writeText(const QString& path, const QString& text) {
    QFile f(path);
    // True only when the file opens and every UTF-8 byte of the text is written.
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

CupsScheduler::CupsScheduler() {
    // Merged channels let the "cupsd ended" report read both stdout and stderr with one readAll.
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
}

CupsScheduler::~CupsScheduler() {
    stop();
    cupsSetServer(nullptr); // back to the default (CUPS_SERVER is put back by its guard)
}

QString CupsScheduler::start() {
    // An uncreated temporary folder fails before anything is written or started.
    if (!dir_.isValid()) return QStringLiteral("no temporary folder");
    const QDir d(dir_.path());
    // The spool, cache, state and log paths in cups-files.conf point into these subfolders.
    // mkpath's results are not checked, so a missing folder shows up later as a cupsd failure.
    for (const char* sub : {"spool", "cache", "state", "log"})
        d.mkpath(QLatin1String(sub));
    const QString root = dir_.path();
    // No browsing, no web pages; the socket is the only way in, and every request is allowed.
    const bool written =
        writeText(d.filePath(QStringLiteral("cupsd.conf")),
                  QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Location /admin>\n  Order allow,deny\n  Allow all\n"
                                 "</Location>\n<Policy default>\n  <Limit All>\n"
                                 "    Order deny,allow\n  </Limit>\n</Policy>\n")
                      .arg(socket())) &&
        writeText(d.filePath(QStringLiteral("cups-files.conf")),
                  QStringLiteral("FileDevice Yes\nServerRoot %1\nRequestRoot %1/spool\n"
                                 "TempDir %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                 "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                                 "PageLog %1/log/page_log\n")
                      .arg(root));
    if (!written) return QStringLiteral("could not write the configuration");
    // -f keeps cupsd in the foreground, so this QProcess tracks the daemon itself and stop can end
    // it. -c and -s name the two files just written.
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                 {QStringLiteral("-f"), QStringLiteral("-c"),
                  d.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                  d.filePath(QStringLiteral("cups-files.conf"))});
    // waitForStarted only means the program was launched, not that it listens yet; the loop below
    // waits for that.
    if (!cupsd_.waitForStarted(10000))
        return QStringLiteral("cupsd did not start (scripts/deps installs cups): ") +
               cupsd_.errorString();
    // CUPS_SERVER serves the command-line tools run by tool; cupsSetServer serves this thread's
    // libcups calls.
    server_.set(socket().toUtf8());
    cupsSetServer(socket().toUtf8().constData());
    // Tries to connect every 50 ms for up to 20 s, each attempt blocking for at most 1000 ms.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        // A cupsd that exits early, for example on a bad configuration, is reported at once with
        // its output and error log rather than waited on.
        if (cupsd_.state() != QProcess::Running)
            return QStringLiteral("cupsd ended: ") + QString::fromLocal8Bit(cupsd_.readAll()) +
                   errorLog();
        if (http_t* http =
                httpConnect2(socket().toUtf8().constData(), ippPort(), nullptr, AF_UNSPEC,
                             HTTP_ENCRYPTION_IF_REQUESTED, 1, 1000, nullptr)) {
            // The connection only proves the socket answers, so it is closed straight away.
            httpClose(http);
            return {};
        }
        QThread::msleep(50);
    }
    return QStringLiteral("cupsd does not answer: ") + errorLog();
}

void CupsScheduler::stop() {
    // A scheduler that never started, or already ended, needs nothing, so the destructor is
    // harmless after a failed start.
    if (cupsd_.state() == QProcess::NotRunning) return;
    cupsd_.terminate();
    // terminate asks cupsd to end; after 10 s it is killed and waited on for up to 5 s more.
    if (!cupsd_.waitForFinished(10000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }
}

QString CupsScheduler::tool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tool's environment names this scheduler's socket explicitly, whatever the process
    // environment holds.
    env.insert(QStringLiteral("CUPS_SERVER"), socket());
    p.setProcessEnvironment(env);
    // By its full path, as cupsd: /usr/sbin is not on a user's PATH.
    p.start(QStringLiteral("/usr/sbin/") + program, arguments);
    if (!p.waitForStarted(10000))
        return program + QStringLiteral(" did not start (scripts/deps installs cups): ") +
               p.errorString();
    if (!p.waitForFinished(20000)) return program + QStringLiteral(" did not end");
    // A crash or a non-zero exit returns the tool's merged output as the reason.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll());
    return {};
}

QString CupsScheduler::addQueue(const QString& name) {
    return tool(QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                 QStringLiteral("file:///dev/null"), QStringLiteral("-m"), QStringLiteral("raw")});
}

QString CupsScheduler::answerToAJob(const QString& queue) {
    const QByteArray name = queue.toUtf8();
    // A job created with no documents only asks whether the queue takes jobs. An id of 0 or below
    // is a refusal, and cupsLastErrorString carries the scheduler's words.
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), "answer", 0, nullptr);
    if (id <= 0) return QString::fromUtf8(cupsLastErrorString());
    // The last argument purges the accepted job, so it does not linger in the queue's job list.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), id, 1);
    return {};
}

QList<CupsJob> CupsScheduler::jobs(const QString& queue) const {
    QList<CupsJob> found;
    cups_job_t* list = nullptr;
    const int n =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < n; ++i)
        found.append({QString::fromUtf8(list[i].title), list[i].state == IPP_JSTATE_COMPLETED});
    cupsFreeJobs(n, list);
    return found;
}

QList<CupsJob> CupsScheduler::waitForCompleted(const QString& queue, int count,
                                               std::chrono::milliseconds limit) {
    // Checks once at once, then every 50 ms. The last list is returned even when the limit passes
    // first, so callers must count the completed jobs themselves.
    const QDeadlineTimer deadline(limit);
    QList<CupsJob> found = jobs(queue);
    while (std::count_if(found.begin(), found.end(), [](const CupsJob& j) { return j.completed; }) <
               count &&
           !deadline.hasExpired()) {
        QThread::msleep(50);
        found = jobs(queue);
    }
    return found;
}

QString CupsScheduler::errorLog() const {
    // The same path the ErrorLog line of cups-files.conf names; empty while cupsd has not written
    // it.
    QFile f(QDir(dir_.path()).filePath(QStringLiteral("log/error_log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace dy::test
