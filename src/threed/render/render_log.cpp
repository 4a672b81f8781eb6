/*
 * Defines the Qt logging category that LogCategory hands to callers.
 */
#include "threed/render/render_log.h"

namespace threed::render {

Q_LOGGING_CATEGORY(RenderLog, "kest.threed.render")

const QLoggingCategory& LogCategory() {
    return RenderLog();
}

}  // namespace threed::render
