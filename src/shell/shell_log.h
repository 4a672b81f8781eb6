#pragma once
// The folder's log category, "kest.shell" (platform/log.h).
#include <QLoggingCategory>

namespace shell {

const QLoggingCategory& LogCategory();

}  // namespace shell
