#include "windows/FeedbackSettings.h"

#include <QSettings>
#include <QStandardPaths>

#ifndef DRILLYARD_FEEDBACK_HOST
#define DRILLYARD_FEEDBACK_HOST ""
#endif
#ifndef DRILLYARD_FEEDBACK_DATABASE
#define DRILLYARD_FEEDBACK_DATABASE ""
#endif
#ifndef DRILLYARD_FEEDBACK_PASSWORD
#define DRILLYARD_FEEDBACK_PASSWORD ""
#endif

namespace dy {

QString feedbackSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Drillyard/Drillyard.conf");
}

MySqlSettings feedbackSettings() {
    MySqlSettings s;
    QSettings file(feedbackSettingsFile(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("feedback"));
    s.host = file.value(QStringLiteral("host"), QStringLiteral(DRILLYARD_FEEDBACK_HOST)).toString();
    s.port = file.value(QStringLiteral("port"), 3306).toInt();
    s.databaseName =
        file.value(QStringLiteral("database"), QStringLiteral(DRILLYARD_FEEDBACK_DATABASE))
            .toString();
    s.userName = file.value(QStringLiteral("user"), QStringLiteral("bugsender")).toString();
    s.password = file.value(QStringLiteral("password"), QStringLiteral(DRILLYARD_FEEDBACK_PASSWORD))
                     .toString();
    s.connectTimeoutSeconds = file.value(QStringLiteral("connect_timeout"), 10).toInt();
    if (s.connectTimeoutSeconds <= 0) s.connectTimeoutSeconds = 10;
    if (s.port <= 0 || s.port > 65535) s.port = 3306;
    return s;
}

} // namespace dy
