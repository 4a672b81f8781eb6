#pragma once
// The folder's log category, "kest.print" (platform/log.h).
#include <QLoggingCategory>

namespace print {

const QLoggingCategory& LogCategory();

}  // namespace print
