#pragma once
// File names whose bytes are not valid UTF-8 (handed over on the command line). A QString
// cannot hold such a name (decoding replaces the bad bytes), so the bytes are remembered
// beside the decoded name and the file is reached through them. Also the program's ways of
// writing a file: the coach's (writeFileSafely) and its own (writeOwnFile).
#include <QByteArray>
#include <QFile>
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

// Every byte through write(2) to an open file, so that a full disk or a size limit shows at
// the call that meets it (EINTR and short writes go on). False, with errno set, at a failure.
bool writeAll(int fd, const QByteArray& bytes);

// How a safe write ended.
enum class SafeWrite {
    Written,    // the file now holds the bytes
    NotCreated, // no temporary file could be made beside it, or the file may not be written
    NotWritten, // writing, syncing or replacing failed; the file is as it was
};

// Writes bytes into the file at path without touching it until the new content is whole:
// an exclusive hidden temporary file beside it (a name of fixed length, so any name the
// folder takes can be saved; the file's owner and group copied where the system allows,
// and its permissions) takes every byte unbuffered, is synced to disk and closed, each step
// checked, and only then is renamed over the file (a link is followed to the file it
// names). On any failure the temporary file is removed and the file keeps its old bytes.
// A name with remembered bytes is reached through them.
SafeWrite writeFileSafely(const QString& path, const QByteArray& bytes);

// Writes a file of the program's own in a folder of its own whose guard it holds (the record
// of a move in the data folder) as writeFileSafely does, but in place: nothing is followed
// through a link. The temporary file is ".NAME.new" beside it, made exclusively and never
// through a link; what is in its place (a stopped write's, a link) is removed first. The
// temporary file is renamed over the file's name itself, so a link there is replaced and
// what it leads to stays as it was; a folder there is not replaced (NotWritten). Always
// written with the default permissions.
SafeWrite writeOwnFile(const QString& path, const QByteArray& bytes);

// Removes what writes stopped midway left in the folder of a file of the program's own:
// writeOwnFile's temporary file for it (whatever it is but a folder: the name is the
// program's) and writeFileSafely's temporary files there (regular files only), each removed
// in place, never followed. Only while no other copy writes in the folder (its guard is
// held).
void removeStoppedWrites(const QString& ownFile);

} // namespace dy
