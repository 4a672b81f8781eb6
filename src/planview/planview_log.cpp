/*
 * Defines the log category and hands it out by reference.
 */
#include "planview/planview_log.h"

namespace planview {

Q_LOGGING_CATEGORY(PlanviewLog, "kest.planview")

const QLoggingCategory& LogCategory() {
    return PlanviewLog();
}

}  // namespace planview
