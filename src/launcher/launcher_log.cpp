/*
 * Defines the one log category that the launcher's warnings share.
 */
#include "launcher/launcher_log.h"

namespace launcher {

Q_LOGGING_CATEGORY(LauncherLog, "kest.launcher")

const QLoggingCategory& LogCategory() {
    return LauncherLog();
}

}  // namespace launcher
