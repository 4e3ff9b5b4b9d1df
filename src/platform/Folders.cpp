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

QString dataFolder() {
    return childIgnoringCase(applicationDataFolder(), QStringLiteral("Drillyard"));
}

QString resourcesFolder() {
    const QString env = qEnvironmentVariable("DRILLYARD_RESOURCES");
    if (!env.isEmpty()) return QDir::cleanPath(env);
    if (QCoreApplication::instance()) {
        const QString beside =
            QCoreApplication::applicationDirPath() + QStringLiteral("/Resources");
        if (folderExists(beside)) return beside;
    }
    return QStringLiteral(DRILLYARD_INSTALL_DATADIR "/Resources");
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
    return folderExists(path);
}

} // namespace dy
