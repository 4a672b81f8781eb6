/*
 * Defines the model folder's logging category and hands it out.
 */
#include "model/model_log.h"

namespace model {

Q_LOGGING_CATEGORY(ModelLog, "kest.model")

const QLoggingCategory& LogCategory() {
    return ModelLog();
}

}  // namespace model
