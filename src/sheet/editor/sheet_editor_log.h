#pragma once
// The folder's log category, "kest.sheet.editor" (platform/log.h), and the failures of the redraw's
// steps that go on after one fails.
#include <QLoggingCategory>
#include <string_view>

#include "platform/result.h"

namespace sheet_editor {

const QLoggingCategory& LogCategory();
void LogSheetEditorFailure(std::string_view what, const platform::Error& error);

}  // namespace sheet_editor
