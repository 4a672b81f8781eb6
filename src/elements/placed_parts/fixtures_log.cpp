/*
 * Defines the Qt logging category kest.fixtures and its accessor.
 */
#include "elements/placed_parts/fixtures_log.h"

namespace fixtures {

Q_LOGGING_CATEGORY(FixturesLog, "kest.fixtures")

const QLoggingCategory& LogCategory() {
    return FixturesLog();
}

}  // namespace fixtures
