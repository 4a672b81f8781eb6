/*
 * Defines the Qt category and hands it out through LogCategory.
 */
#include "elements/rooms/rooms_log.h"

namespace rooms {

Q_LOGGING_CATEGORY(RoomsLog, "kest.rooms")

const QLoggingCategory& LogCategory() {
    return RoomsLog();
}

}  // namespace rooms
