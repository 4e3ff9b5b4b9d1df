#pragma once
// A file that one process at a time holds, for as long as it keeps it (flock on a descriptor
// that children do not inherit; the kernel lets go when the process ends, however it ends).
// The holder keeps one line in it that the others read: where to reach the holder.
#include <QByteArray>
#include <QString>

namespace dy {

class GuardFile {
public:
    explicit GuardFile(QString path);
    ~GuardFile(); // lets go, leaving the file empty when it was held
    GuardFile(const GuardFile&) = delete;
    GuardFile& operator=(const GuardFile&) = delete;

    enum class Take {
        Taken,         // this object holds it now
        HeldElsewhere, // another holder has it
        Failed,        // the file cannot be made, opened or locked
    };
    Take take();
    bool held() const { return held_; }
    // After Take::Failed: the system's reason (an errno value).
    int error() const { return error_; }
    const QString& path() const { return path_; }

    // The holder's line (without its end); false while none is written whole.
    bool readLine(QByteArray* line) const;
    // The holder writes its line (no line end in it).
    bool writeLine(const QByteArray& line);

private:
    QString path_;
    int fd_ = -1;
    bool held_ = false;
    int error_ = 0;
};

} // namespace dy
