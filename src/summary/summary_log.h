#pragma once
// The folder's log category, "kest.summary" (platform/log.h).
#include <QLoggingCategory>

namespace summary {

const QLoggingCategory& LogCategory();

}  // namespace summary
