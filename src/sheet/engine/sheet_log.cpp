/*
 * LogCategory hands its callers the one category object defined here.
 */
#include "sheet/engine/sheet_log.h"

namespace sheet {

Q_LOGGING_CATEGORY(SheetLog, "kest.sheet")

const QLoggingCategory& LogCategory() {
    return SheetLog();
}

}  // namespace sheet
