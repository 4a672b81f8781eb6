#pragma once
// The folder's log category, "kest.threed.render" (platform/log.h).
#include <QLoggingCategory>

namespace threed::render {

const QLoggingCategory& LogCategory();

}  // namespace threed::render
