#pragma once
// Moving a file or folder to a name nobody has yet, so that nothing is ever overwritten.
#include <QByteArray>
#include <QString>
#include <functional>

namespace dy {

// Moves `from` to `to` within one file system: renameat2 with RENAME_NOREPLACE; where the
// file system lacks it, a hard link (a file) or a rename after a look (a folder). A `to`
// that is `from` under a second name (the same file: a move stopped between its link and
// its unlink) only loses the name `from`. False, with errno set, when nothing moved: EEXIST
// when `to` is taken, EXDEV across file systems.
bool moveWithoutReplacing(const QString& from, const QString& to);
// The same on the names as the file system's bytes.
bool moveWithoutReplacing(const QByteArray& from, const QByteArray& to);

// Tests: while set, moves go as on a file system without no-replace renames, and `between`
// is called between each link and its unlink (where a stop leaves a file under both names);
// null goes back to renameat2.
void setLinkAndUnlinkHook(std::function<void()> between);

// True when there is an entry at path, a link that leads nowhere included.
bool entryExists(const QString& path);

} // namespace dy
