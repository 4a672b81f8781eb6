#pragma once
// The folder's log category, "kest.launcher" (platform/log.h).
#include <QLoggingCategory>

namespace launcher {

const QLoggingCategory& LogCategory();

}  // namespace launcher
