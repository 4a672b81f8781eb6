/*
 * Defines the folder's Qt logging category and hands out a reference to it.
 */
#include "editor/editor_log.h"

namespace editor {

Q_LOGGING_CATEGORY(EditorLog, "kest.editor")

const QLoggingCategory& LogCategory() {
    return EditorLog();
}

}  // namespace editor
