#pragma once
// The folder's log category, "kest.model" (platform/log.h).
#include <QLoggingCategory>

namespace model {

const QLoggingCategory& LogCategory();

}  // namespace model
