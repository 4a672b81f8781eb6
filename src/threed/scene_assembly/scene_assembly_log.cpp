/*
 * Defines the logging category for scene builds and writes the reason a build stopped to it as a
 * warning.
 */
#include "threed/scene_assembly/scene_assembly_log.h"

#include <string>

#include "platform/log.h"

namespace threed::build {

Q_LOGGING_CATEGORY(BuildLog, "kest.threed.build")

const QLoggingCategory& LogCategory() {
    return BuildLog();
}

void LogStoppedBuild(const platform::Error& error) {
    platform::Log(LogCategory(), platform::LogLevel::Warning, "3-D build stopped: " + error.message);
}

}  // namespace threed::build
