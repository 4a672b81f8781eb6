/*
 * Defines the log category used by the sheet editor and passes failures with their description to
 * the platform's refusal log.
 */
#include "sheet/editor/sheet_editor_log.h"

#include "platform/log.h"

namespace sheet_editor {

Q_LOGGING_CATEGORY(SheetEditorLog, "kest.sheet.editor")

const QLoggingCategory& LogCategory() {
    return SheetEditorLog();
}

void LogSheetEditorFailure(std::string_view what, const platform::Error& error) {
    platform::LogRefusal(LogCategory(), what, error);
}

}  // namespace sheet_editor
