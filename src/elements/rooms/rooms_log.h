#pragma once
// The folder's log category, "kest.rooms" (platform/log.h).
#include <QLoggingCategory>

namespace rooms {

const QLoggingCategory& LogCategory();

}  // namespace rooms
