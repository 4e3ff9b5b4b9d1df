#pragma once
// File names whose bytes are not valid UTF-8 (handed over on the command line). A QString
// cannot hold such a name (decoding replaces the bad bytes), so the bytes are remembered
// beside the decoded name and the file is reached through them.
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

namespace dy {

// The absolute decoded name of a file named by bytes from outside the program (relative
// names are taken from the working folder). When the decoded name does not give the bytes
// back, the bytes are remembered for it.
QString fileNameFromNative(const QByteArray& bytes);

// The bytes that name the file on disk: remembered ones, else the encoded name.
QByteArray nativeFileName(const QString& path);

// Opens a regular file for reading by its native name (a folder, a pipe or a device is
// refused without blocking). False when it cannot be opened.
bool openForReading(QFile& file, const QString& path);

// Writes a file by its native name without touching it until the new content is whole: the
// bytes go into a temporary file beside it, which commit() flushes to disk and renames over
// it (a link is followed to the file it names). A name without remembered bytes goes through
// QSaveFile. Destroyed uncommitted, the temporary file is removed.
class NativeSaveFile {
public:
    explicit NativeSaveFile(const QString& path);
    ~NativeSaveFile();
    NativeSaveFile(const NativeSaveFile&) = delete;
    NativeSaveFile& operator=(const NativeSaveFile&) = delete;

    // False when the temporary file cannot be made or the file may not be written.
    bool open();
    QIODevice& device();
    // True when the file now holds what was written; else it is as it was.
    bool commit();
    void cancelWriting();

private:
    QByteArray target_; // the remembered bytes; empty for an ordinary name
    QByteArray temporary_;
    QFile native_;
    QSaveFile ordinary_;
};

} // namespace dy
