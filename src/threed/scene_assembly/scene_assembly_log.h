#pragma once
// The folder's log category, "kest.threed.build" (platform/log.h), and the line of a build that stopped.
#include <QLoggingCategory>

#include "platform/result.h"

namespace threed::build {

const QLoggingCategory& LogCategory();

// "3-D build stopped: <reason>", the reason a failed step or row gave.
void LogStoppedBuild(const platform::Error& error);

}  // namespace threed::build
