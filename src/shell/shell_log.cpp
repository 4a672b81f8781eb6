/*
 * Defines the logging category that LogCategory hands to the rest of the shell.
 */
#include "shell/shell_log.h"

namespace shell {

Q_LOGGING_CATEGORY(ShellLog, "kest.shell")

const QLoggingCategory& LogCategory() {
    return ShellLog();
}

}  // namespace shell
