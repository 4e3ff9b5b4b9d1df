#pragma once
// Moving a file or folder to a name nobody has yet, so that nothing is ever overwritten.
#include <QString>

namespace dy {

// Moves `from` to `to` within one file system: renameat2 with RENAME_NOREPLACE; where the
// file system lacks it, a hard link (a file) or a rename after a look (a folder). False, with
// errno set, when nothing moved: EEXIST when `to` is taken, EXDEV across file systems.
bool moveWithoutReplacing(const QString& from, const QString& to);

// True when there is an entry at path, a link that leads nowhere included.
bool entryExists(const QString& path);

} // namespace dy
