/*
 * Finds the Resources folder by checking an environment variable, then the application directory,
 * then an optional compiled-in install path.
 */
#include "assets/ResourceFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace dy {

QString localResourcesFolder() {
    const QString fromEnv = qEnvironmentVariable("DRILLYARD_RESOURCES");
    // A set but missing folder gives empty at once, without trying the later places.
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).exists() ? QDir(fromEnv).absolutePath() : QString();
    // applicationDirPath needs a running application object.
    if (QCoreApplication::instance()) {
        const QDir beside(QCoreApplication::applicationDirPath() + "/Resources");
        if (beside.exists()) return beside.absolutePath();
    }
#ifdef DRILLYARD_INSTALL_DATADIR
    const QDir installed(QStringLiteral(DRILLYARD_INSTALL_DATADIR "/Resources"));
    if (installed.exists()) return installed.absolutePath();
#endif
    return QString();
}

} // namespace dy
