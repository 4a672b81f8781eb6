#pragma once
// The folder's log category, "kest.planview" (platform/log.h).
#include <QLoggingCategory>

namespace planview {

const QLoggingCategory& LogCategory();

}  // namespace planview
