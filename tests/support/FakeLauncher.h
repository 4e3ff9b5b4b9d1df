#pragma once
// A stand-in for the desktop's launcher (xdg-open), to put first on PATH or to start directly.
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace dy::test {

// A launcher in a folder of its own: a shell script that notes its PID and its arguments,
// then runs `body`. Its "stop" file ends a launcher that waits for it.
class FakeLauncher {
public:
    explicit FakeLauncher(const QByteArray& body) {
        QFile script(path());
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\n"
                     "echo \"$@\" > \"$0.args\"\n"
                     "echo $$ > \"$0.pid.new\" && mv \"$0.pid.new\" \"$0.pid\"\n" +
                     body + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString folder() const { return dir_.path(); }
    QString path() const { return dir_.filePath(QStringLiteral("xdg-open")); }
    QByteArray arguments() const { return read(QStringLiteral(".args")).trimmed(); }
    bool started() const { return !read(QStringLiteral(".pid")).isEmpty(); }
    // True once it has ended and been reaped (a process not yet reaped still exists).
    bool reaped() const {
        const pid_t pid = read(QStringLiteral(".pid")).trimmed().toInt();
        return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
    }
    void stop() const {
        QFile stopFile(path() + QStringLiteral(".stop"));
        stopFile.open(QIODevice::WriteOnly);
    }

private:
    QByteArray read(const QString& suffix) const {
        QFile f(path() + suffix);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

constexpr const char* kWaitsForStop = "while [ ! -e \"$0.stop\" ]; do sleep 0.05; done";

} // namespace dy::test
