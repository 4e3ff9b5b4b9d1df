#pragma once
// Where the feedback forms send their rows: group [feedback] of the user's settings file
// ($XDG_CONFIG_HOME/Drillyard/Drillyard.conf). Keys: host, port, database, user, password,
// connect_timeout (seconds). Missing keys take the build's defaults (CMake cache values
// DRILLYARD_FEEDBACK_HOST, _DATABASE, _PASSWORD; port 3306, user "bugsender", 10 s).
#include "platform/MySqlClient.h"

#include <QString>

namespace dy {

// The settings file's path.
QString feedbackSettingsFile();

// The connection settings as they stand now (read afresh on every call).
MySqlSettings feedbackSettings();

} // namespace dy
