#pragma once
// Link mode: another program keeps the one plan zumen.jxz in a link folder named by link.ini of the
// program folder, and may ask for its image after every save. Decided once at start-up.
#include <string>
#include <string_view>

#include "shell/editor_run.h"
#include "shell/plan_window.h"

namespace shell {

// [Output] WithEMF: "True" or "False" in any case, or a number, non-zero being true; anything else is
// false.
bool LinkBoolean(std::string_view text);

// The link folder's plan, "" outside link mode or when link.ini names no folder.
std::string LinkPlanPath(const EditorRun& run);

// False when link.ini is missing. Else sets the link settings for the run, opens the link folder's plan
// (or starts a new one there) and takes the open and save-as commands away.
bool EnterLinkMode(EditorRun& run, PlanWindow& w);

}  // namespace shell
