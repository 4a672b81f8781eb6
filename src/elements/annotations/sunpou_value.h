#pragma once
// "寸法値変更": the value text of the selected dimension of the current floor, replaced by a number
// the user types.
#include "editor/plan_dialogs.h"
#include "model/plan.h"

namespace editor {
struct Editor;
}

namespace annotations {

// True when the dimension's text changed (the caller redraws); false with nothing selected or on
// cancel.
bool ChangeSunpouValue(model::Plan& plan, model::FloorIndex floor, editor::NumberDialog& dialog);
// The popup's item on the current floor, redrawn when the text changed.
void CmdChangeSunpouValue(editor::Editor& e);

}  // namespace annotations
