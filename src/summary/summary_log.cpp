/*
 * Defines the category object and hands it out to callers that log.
 */
#include "summary/summary_log.h"

namespace summary {

Q_LOGGING_CATEGORY(SummaryLog, "kest.summary")

const QLoggingCategory& LogCategory() {
    return SummaryLog();
}

}  // namespace summary
