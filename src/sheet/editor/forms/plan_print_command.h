#pragma once
// The plan window's printing: its 印刷 command opens the sheet window as the print preview of the
// book of floor plans, modally, and restarts the plan's undo history once it closes.
#include <cstdint>
#include <string_view>

#include "editor/command_keys.h"
#include "editor/editor.h"
#include "platform/result.h"

namespace sheet_editor {

inline constexpr std::string_view kPlanPrintKey = editor::keys::kPreview;
inline constexpr std::string_view kNoPrinterForPreview =
    "プリンタが存在しないので、プレビューを表示できません。";

void PlanPrint(editor::Editor& e);

class CADForm;
// The current command cancelled, the plan redrawn, the printer checked; then the window in the mode,
// shown modally. A failed printer check ends it with nothing shown; a failed mode comes back.
platform::Status CmdPreview(editor::Editor& e, CADForm& form, int16_t mode);

}  // namespace sheet_editor
