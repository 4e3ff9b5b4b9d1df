#pragma once
// File names whose bytes are not valid UTF-8 (handed over on the command line). A QString
// cannot hold such a name (decoding replaces the bad bytes), so the bytes are remembered
// beside the decoded name and the file is reached through them.
#include <QByteArray>
#include <QString>

class QFile;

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

} // namespace dy
