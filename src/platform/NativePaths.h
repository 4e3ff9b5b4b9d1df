#pragma once
// Paths as the file system's bytes: a name that is not valid UTF-8 has no QString that gives
// it back, so what moves files by name works on the bytes and decodes them only to show them.
#include <QByteArray>
#include <QList>
#include <QString>

namespace dy {

QByteArray nativePath(const QString& path);
QString shownPath(const QByteArray& path);
QByteArray joinedPath(const QByteArray& folder, const QByteArray& name);
QByteArray lastNameOf(const QByteArray& path);
// An entry at path, a link that leads nowhere included (never followed).
bool pathExists(const QByteArray& path);
// A folder at path, not a link to one.
bool isRealFolder(const QByteArray& path);
// Two names of one file (not a folder).
bool sameFile(const QByteArray& a, const QByteArray& b);
// The entries of a folder but "." and "..", sorted; none when it cannot be read.
QList<QByteArray> namesIn(const QByteArray& folder);

} // namespace dy
