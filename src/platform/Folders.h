#pragma once
// Folders the program uses, as paths. Names inside them are matched ignoring case.
#include <QString>
#include <QStringList>

namespace dy {

// The per-user application data folder ($XDG_DATA_HOME, by default ~/.local/share);
// empty when the platform names none.
QString applicationDataFolder();

// The folder the program keeps the coach's files in: exactly "Drillyard" in the application
// data folder (a folder spelled otherwise, such as an install's share/drillyard, is another
// folder); empty when there is no application data folder.
QString standardDataFolder();

// The data folder of this run: the one start-up chose (setDataFolder), else
// standardDataFolder().
QString dataFolder();
// Start-up's choice for the run; empty goes back to standardDataFolder().
void setDataFolder(const QString& folder);

// The Resources folder (pictures, sound, help text, cursors): $DRILLYARD_RESOURCES when
// set; else the first of resourcesFolderCandidates() that exists; else the last of them.
QString resourcesFolder();

// Where the Resources folder is looked for, in order: <folder of the executable>/Resources
// (the build tree), <folder of the executable>/../share/drillyard/Resources (an install to
// any prefix), then the prefix the build was configured with.
QStringList resourcesFolderCandidates();
QStringList resourcesFolderCandidates(const QString& executableFolder);

// True when resourcesFolder() names an existing folder.
bool resourcesFolderFound();

// The item `name` inside `folder`: an existing entry whose name matches ignoring case
// (an exact match first), else folder/name, which need not exist. Empty when folder is
// empty or name is empty or holds a path separator.
QString childIgnoringCase(const QString& folder, const QString& name);

bool folderExists(const QString& path);
bool fileExists(const QString& path);

// Creates a folder when it does not exist (its parent must exist, unless withParents);
// true when it exists as a folder afterwards.
bool createFolder(const QString& path, bool withParents = false);

} // namespace dy
