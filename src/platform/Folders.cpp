/*
 * Derives the program's folders from the XDG data location, a run-wide choice, the executable's
 * place and a build-time prefix, and wraps the existence checks made on them. dataFolder prefers
 * the choice stored by setDataFolder; resourcesFolder tries the environment variable, then each
 * candidate in order. An empty path always counts as absent.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef DRILLYARD_INSTALL_DATADIR
#define DRILLYARD_INSTALL_DATADIR "/usr/local/share/drillyard"
#endif

namespace dy {

QString applicationDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

namespace {
QString& chosenDataFolder() {
    static QString folder;
    return folder;
}
} // namespace

QString standardDataFolder() {
    const QString home = applicationDataFolder();
    return home.isEmpty() ? QString() : QDir(home).filePath(QStringLiteral("Drillyard"));
}

QString dataFolder() {
    const QString& chosen = chosenDataFolder();
    return chosen.isEmpty() ? standardDataFolder() : chosen;
}

void setDataFolder(const QString& folder) {
    chosenDataFolder() = folder;
}

QStringList resourcesFolderCandidates() {
    return resourcesFolderCandidates(
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

QStringList resourcesFolderCandidates(const QString& exe) {
    QStringList out;
    if (!exe.isEmpty()) {
        out << exe + QStringLiteral("/Resources")
            << QDir::cleanPath(exe + QStringLiteral("/../share/drillyard/Resources"));
    }
    const QString configured = QStringLiteral(DRILLYARD_INSTALL_DATADIR "/Resources");
    // An executable in /usr/local/bin yields /usr/local/share/drillyard/Resources, which equals
    // the default configured entry, so that entry is not listed twice.
    if (!out.contains(configured)) out << configured;
    return out;
}

QString resourcesFolder() {
    const QString env = qEnvironmentVariable("DRILLYARD_RESOURCES");
    if (!env.isEmpty()) return QDir::cleanPath(env);
    const QStringList candidates = resourcesFolderCandidates();
    for (const QString& c : candidates)
        if (folderExists(c)) return c;
    // When none is present, the last candidate is still returned, and resourcesFolderFound then
    // reports false.
    return candidates.last();
}

bool resourcesFolderFound() {
    return folderExists(resourcesFolder());
}

QString childIgnoringCase(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) ||
        name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo::exists(exact)) return exact;
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    // No entry matched: the exact spelling is returned so that the caller can create it.
    return exact;
}

bool folderExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool fileExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool createFolder(const QString& path, bool withParents) {
    if (path.isEmpty()) return false;
    if (!folderExists(path)) {
        if (withParents)
            QDir().mkpath(path);
        else
            QDir().mkdir(path);
    }
    // Success is judged by checking again, so a path that exists as a file gives false.
    return folderExists(path);
}

} // namespace dy
