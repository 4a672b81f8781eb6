/*
 * Defines the log category once and hands it out by function.
 */
#include "print/print_log.h"

namespace print {

Q_LOGGING_CATEGORY(PrintLog, "kest.print")

const QLoggingCategory& LogCategory() {
    return PrintLog();
}

}  // namespace print
