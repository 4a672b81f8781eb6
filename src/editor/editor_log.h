#pragma once
// The folder's log category, "kest.editor" (platform/log.h).
#include <QLoggingCategory>

namespace editor {

const QLoggingCategory& LogCategory();

}  // namespace editor
