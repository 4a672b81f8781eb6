#pragma once
// The folder's log category, "kest.sheet" (platform/log.h).
#include <QLoggingCategory>

namespace sheet {

const QLoggingCategory& LogCategory();

}  // namespace sheet
